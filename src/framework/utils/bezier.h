// Three-point curves, for flights.
#pragma once

#include "framework/framework.h"

namespace framework {

enum class BezierMiddlePointHeightType { None, AddUp, AddYToStart, AddYToEnd, ResetY };
BOOST_DESCRIBE_ENUM(BezierMiddlePointHeightType, None, AddUp, AddYToStart, AddYToEnd, ResetY)

struct BezierDataHeightInfo {
    static const BezierDataHeightInfo Default;

    BezierMiddlePointHeightType Type = BezierMiddlePointHeightType::None;
    float Height = 0;

    BOOST_DESCRIBE_CLASS(BezierDataHeightInfo, (), (Type, Height), (), ())
};

/// Start, control point and end, and the number of samples over the whole path.
struct BezierDataInfo {
    Vector3 Point1, Point2, Point3;
    int Amount = 0;

    /// Moves the control point.
    void ApplyHeight(BezierDataHeightInfo info);
};

/// A path through the present positions of three objects.
struct BezierData {
    Ref<SceneObject> Point1, Point2, Point3;
    int Amount = 0;

    BezierDataInfo Info() const { return {Point1->Position(), Point2->Position(), Point3->Position(), Amount}; }
    operator BezierDataInfo() const { return Info(); }

    BOOST_DESCRIBE_CLASS(BezierData, (), (Point1, Point2, Point3, Amount), (), ())
};

namespace BezierUtils {

Vector3 GetPoint(Vector3 point1, Vector3 point2, Vector3 point3, float t);
Vector3 GetPoint(const BezierDataInfo& data, float t);
/// Samples that share of the path. They begin just after the start, and the last one is the share's end.
std::vector<Vector3> GetBezierPoints(Vector3 point1, Vector3 point2, Vector3 point3, int amount, float percentage = 1);
std::vector<Vector3> GetBezierPoints(const BezierDataInfo& data, float percentage = 1);
inline std::vector<Vector3> GetPoints(const BezierDataInfo& data, float percentage = 1) {
    return GetBezierPoints(data, percentage);
}
/// The straight distance from the first point to the last.
float GetMagnitude(const std::vector<Vector3>& points);

} // namespace BezierUtils

} // namespace framework
