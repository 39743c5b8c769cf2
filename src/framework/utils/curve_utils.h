#pragma once

#include "engine/core/curve.h"
#include "framework/framework.h"

namespace framework::CurveUtils {

float LastTime(const Curve& curve);
int LastTimeInt(const Curve& curve);
/// The curve from value to time, sampled every `delta`.
Curve Inverse(const Curve& source, float delta = 0.01f);
/// The same with one key for each of the source's.
Curve InverseCurveLinear(const Curve& source);

} // namespace framework::CurveUtils
