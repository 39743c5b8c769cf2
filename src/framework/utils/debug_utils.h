// Lines that show a shape while it is being made: a box's edges, a curve and its frame. Nothing in the game draws
// them; a debug view takes them from `GizmoLines` and draws them over its scene.
#pragma once

#include <span>
#include <vector>

#include "framework/framework.h"
#include "framework/utils/bezier.h"

namespace framework {

struct GizmoLine {
    Vector3 from, to;
    Color color;
    /// Seconds that the line stays; 0 is for the frame in which it was asked for.
    float duration = 0;

    bool operator==(const GizmoLine&) const = default;
};

/// The lines asked for since the last `Take`, on the thread that asks. Only a view that draws them opens the list, so
/// that lines asked for with nobody to draw them are dropped and never pile up.
class GizmoLines {
public:
    static void SetCollecting(bool isCollecting);
    static bool IsCollecting();
    static void Add(const GizmoLine& line);
    static std::span<const GizmoLine> Pending();
    /// Hands over what was asked for and starts an empty list.
    static std::vector<GizmoLine> Take();
};

namespace DebugUtils {

/// The twelve edges of the box.
void DrawGizmos(const Bounds& bounds, Color color);
/// These show only in an editor's view, which a running game has not: they do nothing.
inline void DrawPoint(Vector3 /*point*/, Color /*color*/ = Color::White(), float /*size*/ = 1) {}
inline void DrawRuntimeSphere(Vector3 /*center*/, float /*radius*/, Color /*color*/ = Color::White()) {}
inline void DrawWireCapsule(Vector3 /*from*/, Vector3 /*to*/, float /*radius*/, Color /*color*/ = Color::White()) {}
inline void DrawWireSphere(Vector3 /*center*/, float /*radius*/, Color /*color*/ = Color::White()) {}

} // namespace DebugUtils

namespace EditorUtils {

/// Marks an asset as changed for an editor to write back; a running game writes no assets, so it does nothing.
inline void SetAssetDirty(const Object* /*asset*/) {}

} // namespace EditorUtils

namespace BezierUtils {

/// The curve's frame: green from the start to the control point, cyan from there to the end, and red lines between
/// the two sides at `amount` even steps, which wrap the curve.
void DrawGizmos(Vector3 point1, Vector3 point2, Vector3 point3, int amount);
void DrawGizmos(const BezierDataInfo& data);
inline void DrawGizmosForInfo(const BezierDataInfo& data) {
    DrawGizmos(data);
}
/// The same lines, kept for `duration` seconds.
void DrawDebugLines(Vector3 point1, Vector3 point2, Vector3 point3, int amount, float duration = 10);
void DrawDebugLines(const BezierDataInfo& data, float duration = 10);

} // namespace BezierUtils

} // namespace framework
