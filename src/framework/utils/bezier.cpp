/*
 * Evaluates curves given by a start, a middle and an end point, samples them into lists of points,
 * and sets the height of the middle point. The overloads that take a data record unpack it and
 * forward to the plain ones.
 */
#include "framework/utils/bezier.h"

namespace framework {

const BezierDataHeightInfo BezierDataHeightInfo::Default{BezierMiddlePointHeightType::ResetY, 1};

// Changes only y of the middle point. With a start at y = 2 and a height of 1, AddYToStart gives 3
// and ResetY gives 1. AddUp builds on the middle point itself, so repeated calls add up.
void BezierDataInfo::ApplyHeight(BezierDataHeightInfo info) {
    using enum BezierMiddlePointHeightType;
    if (info.Type == None)
        return;
    const Vector3 base = info.Type == AddUp         ? Point2
                         : info.Type == AddYToStart ? Point1
                         : info.Type == AddYToEnd   ? Point3
                                                    : Vector3();
    Point2.y = base.y + info.Height;
}

namespace BezierUtils {

// Interpolates along both legs, then between the results. For heights 0, 2, 0 at t = 0.5 the legs
// give 1 and 1, so the curve passes at 1, below the middle point.
Vector3 GetPoint(Vector3 point1, Vector3 point2, Vector3 point3, float t) {
    return Lerp(Lerp(point1, point2, t), Lerp(point2, point3, t), t);
}

Vector3 GetPoint(const BezierDataInfo& data, float t) {
    return GetPoint(data.Point1, data.Point2, data.Point3, t);
}

std::vector<Vector3> GetBezierPoints(Vector3 point1, Vector3 point2, Vector3 point3, int amount, float percentage) {
    // An amount of 20 at 0.5 gives 10 points. An amount of 0 gives none, and the division in the
    // loop is not reached.
    const int count = FloorToInt(Clamp01(percentage) * static_cast<float>(amount));
    std::vector<Vector3> points;
    // Ends by the number of points, not by t, so rounding in the sum cannot add or lose one.
    for (float t = 0.01f; std::ssize(points) < count; t += 1 / static_cast<float>(amount))
        points.push_back(GetPoint(point1, point2, point3, std::ssize(points) + 1 < count ? t : percentage + 0.011f));
    return points;
}

std::vector<Vector3> GetBezierPoints(const BezierDataInfo& data, float percentage) {
    return GetBezierPoints(data.Point1, data.Point2, data.Point3, data.Amount, percentage);
}

// The straight distance between the first and the last point, not the length along the curve; a
// single point gives 0.
float GetMagnitude(const std::vector<Vector3>& points) {
    return points.empty() ? 0 : glm::distance(points.front(), points.back());
}

} // namespace BezierUtils

} // namespace framework
