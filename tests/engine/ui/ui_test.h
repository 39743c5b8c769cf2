/*
 * Gives UI tests a canvas built from JSON and ways to look at it: by path, pixel, raycast and
 * rectangle. Show has to run, or _canvas be set, before Get or ExpectRect, since both search below
 * _canvas. Places are in design units, so a test can keep its numbers when the screen size
 * changes.
 */
#pragma once

#include "../render/render_test.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"

namespace engine {

MATCHER_P(IsNear, expected, "") {
    *result_listener << fmt::format("it is ({}, {})", arg.x, arg.y);
    return glm::distance(Vector2(arg), expected) < 0.05f;
}

/// Places are design pixels from the middle of the screen.
class UiTest : public RenderTest {
protected:
    UiTest() { Spawn(R"({"EventSystem": {}})"); }

    /// Replaces the canvas by one with these children.
    void Show(std::string_view children) {
        if (_canvas)
            _canvas->GetSceneObject().DestroyNow();
        _canvas = Spawn(fmt::format(R"({{"Canvas": {{}}, "children": {{{}}}}})", children))->GetComponent<Canvas>();
        // Lets the layout run, so that rectangles are settled when Show returns.
        Step();
    }

    template <class T = RectTransform>
    Ref<T> Get(std::string_view path) const {
        return _canvas->GetSceneObject().Find(path)->GetComponent<T>();
    }

    static Vector2 Point(float x, float y) {
        // At 540 by 960 the scale is 0.5, so (200, -80) becomes (370, 440).
        return Vector2(Screen::Size()) / 2.0f + Vector2(x, y) * Canvas::ScaleFactor();
    }

    Pixel Seen(float x, float y) const { return _frame.At(FloorToInt(Point(x, y).x), FloorToInt(Point(x, y).y)); }

    std::string HitAt(float x, float y) const {
        const Ref<Graphic> hit = EventSystem::Raycast(Point(x, y));
        return hit ? hit->Name() : "";
    }

    void ExpectRect(std::string_view path, Vector2 min, Vector2 max) const {
        const std::array<Vector3, 4> corners = Get(path)->WorldCorners();
        // Corner 0 is the lower left and corner 2 the upper right.
        EXPECT_THAT(_canvas->GetSceneObject().InverseTransformPoint(corners[0]), IsNear(min)) << path;
        EXPECT_THAT(_canvas->GetSceneObject().InverseTransformPoint(corners[2]), IsNear(max)) << path;
    }

    Ref<Canvas> _canvas;
};

} // namespace engine
