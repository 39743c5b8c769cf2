// A scroll view 1000 x 400 design pixels in the middle of the screen, moving a content inside its viewport.
#pragma once

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "framework/ui/scroll/scroll_content_controller.h"
#include "support/framework_test.h"

namespace framework {

class ScrollTest : public FrameworkTest {
protected:
    ~ScrollTest() override { Time::SetScale(1); }

    /// Design pixels from the middle of the screen, in screen pixels.
    static Vector2 Point(float x, float y = 0) {
        return Vector2(Screen::Size()) / 2.0f + Vector2(x, y) * Canvas::ScaleFactor();
    }
    static ScrollPointerEvent At(float x, float y = 0, int pointerId = 0) {
        return {.pointerId = pointerId, .position = Point(x, y)};
    }

    /// By default the content is 3000 x 300 and begins at the viewport's left edge, and only x scrolls. Extra fields
    /// of the view and of the content, and other components of the view's object, go in as they are.
    Ref<CustomScrollRect>
    ShowView(std::string_view viewFields = "",
             std::string_view contentFields = R"("RectTransform": {"anchor": "Left", "size": [3000, 300]})",
             std::string_view children = "", std::string_view siblings = "", std::string_view components = "") {
        std::string text = "{";
        if (!components.empty())
            text.append(components).append(", ");
        text.append(R"("RectTransform": [1000, 400], "Image": {"raycastTarget": true},
            "CustomScrollRect": {"content": "@View/Content", "viewport": "@View")");
        if (viewFields.find(R"("vertical")") == std::string_view::npos)
            text.append(R"(, "vertical": false)");
        if (!viewFields.empty())
            text.append(", ").append(viewFields);
        text.append(R"(}, "children": {"View": {"RectTransform": {}, "Mask": {}, "children": {"Content": {)");
        text.append(contentFields).append(R"(, "children": {)").append(children).append("}}}}");
        if (!siblings.empty())
            text.append(", ").append(siblings);
        Ref<SceneObject> object = Spawn(text + "}}", canvas);
        Step();
        view = object->GetComponent<CustomScrollRect>();
        return view;
    }

    float ContentX() const { return view->Content()->AnchoredPosition().x; }

    Ref<SceneObject> canvas = Spawn(R"({"Canvas": {}, "EventSystem": {}})");
    Ref<CustomScrollRect> view;
};

} // namespace framework
