/*
 * Reads a curve's end time and builds inverse curves, either by even sampling or key by key.
 */
#include "framework/utils/curve_utils.h"

namespace framework::CurveUtils {

float LastTime(const Curve& curve) {
    return curve.LastKey().time;
}

int LastTimeInt(const Curve& curve) {
    return RoundToInt(LastTime(curve));
}

Curve Inverse(const Curve& source, float delta) {
    Curve inverse;
    // A delta of zero or less gives an empty curve, not an endless loop.
    for (float time = 0; delta > 0 && time < LastTime(source); time += delta)
        inverse.AddKey(source.Evaluate(time), time);
    return inverse;
}

Curve InverseCurveLinear(const Curve& source) {
    Curve inverse;
    for (Keyframe key : source.Keys()) {
        if (key.inTangent < 0)
            std::swap(key.inTangent, key.outTangent);
        // Swapping the axes turns a slope into its reciprocal: 2 becomes 0.5.
        inverse.AddKey({key.value, key.time, 1 / key.inTangent, 1 / key.outTangent});
    }
    return inverse;
}

} // namespace framework::CurveUtils
