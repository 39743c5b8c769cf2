/*
 * Collects coloured lines for boxes and three-point curves until a view takes them. The drawing
 * functions end in GizmoLines::Add, which keeps a line only while collecting is on. The flag and
 * the list belong to the calling thread, so collecting and taking must happen on the thread that
 * draws the shapes.
 */
#include "framework/utils/debug_utils.h"

namespace framework {
namespace {

std::vector<GizmoLine>& Lines() {
    thread_local std::vector<GizmoLine> lines;
    return lines;
}

bool& Collecting() {
    thread_local bool isCollecting = false;
    return isCollecting;
}

void CurveFrame(Vector3 point1, Vector3 point2, Vector3 point3, int amount, float duration) {
    GizmoLines::Add({point1, point2, {0, 1, 0, 1}, duration});
    GizmoLines::Add({point2, point3, {0, 1, 1, 1}, duration});
    for (int step = 0; amount > 0; ++step) {
        // Takes the middle of each step: an amount of 4 gives 0.125, 0.375, 0.625 and 0.875, and
        // the next value, 1.125, ends the loop.
        const float d = (step + 0.5f) / static_cast<float>(amount);
        if (d >= 1)
            break;
        // Joining equal shares of both sides gives the tangent of the quadratic curve at that
        // share.
        GizmoLines::Add({point1 + (point2 - point1) * d, point2 + (point3 - point2) * d, {1, 0, 0, 1}, duration});
    }
}

} // namespace

void GizmoLines::SetCollecting(bool isCollecting) {
    Collecting() = isCollecting;
    if (!isCollecting)
        Lines().clear();
}

bool GizmoLines::IsCollecting() {
    return Collecting();
}

void GizmoLines::Add(const GizmoLine& line) {
    if (Collecting())
        Lines().push_back(line);
}

std::span<const GizmoLine> GizmoLines::Pending() {
    // The span views the live list, so a later Add, Take or switch-off can invalidate it.
    return Lines();
}

std::vector<GizmoLine> GizmoLines::Take() {
    return std::exchange(Lines(), {});
}

void DebugUtils::DrawGizmos(const Bounds& bounds, Color color) {
    const Vector3 low = bounds.Min(), high = bounds.Max();
    // Bits 1, 2 and 4 choose the high x, y and z: corner(5) is high x, low y, high z.
    const auto corner = [&](int bits) {
        return Vector3(bits & 1 ? high.x : low.x, bits & 2 ? high.y : low.y, bits & 4 ? high.z : low.z);
    };
    // Each edge joins two corners that differ in one axis.
    for (int bits = 0; bits < 8; ++bits)
        for (int axis = 1; axis < 8; axis <<= 1)
            if (!(bits & axis))
                GizmoLines::Add({corner(bits), corner(bits | axis), color, 0});
}

void BezierUtils::DrawGizmos(Vector3 point1, Vector3 point2, Vector3 point3, int amount) {
    CurveFrame(point1, point2, point3, amount, 0);
}

void BezierUtils::DrawGizmos(const BezierDataInfo& data) {
    DrawGizmos(data.Point1, data.Point2, data.Point3, data.Amount);
}

void BezierUtils::DrawDebugLines(Vector3 point1, Vector3 point2, Vector3 point3, int amount, float duration) {
    CurveFrame(point1, point2, point3, amount, duration);
}

void BezierUtils::DrawDebugLines(const BezierDataInfo& data, float duration) {
    DrawDebugLines(data.Point1, data.Point2, data.Point3, data.Amount, duration);
}

} // namespace framework
