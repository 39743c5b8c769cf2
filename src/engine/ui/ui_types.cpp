/*
 * Makes the UI components known to the type registry, and registers the properties of them that
 * can be animated by name. Each property finds its component on an object, then reads and writes
 * it through a pair of functions.
 */
#include "engine/ui/ui_types.h"

#include "engine/animation/animated_property.h"
#include "engine/assets/type_registry.h"
#include "engine/core/context.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/scrollbar.h"

namespace engine {

namespace {

// The value is the size delta, not the size: with full anchors in a parent 400 wide, a "width" of
// -20 shows as 380. The casts hold because FindComponent looks for a RectTransform.
template <int Axis>
AnimatedProperty SizeAxis(std::string name) {
    return {std::move(name), AnimatedProperty::Mode::Add, &AnimatedProperty::FindComponent<RectTransform>,
            [](Object& rect) { return static_cast<RectTransform&>(rect).SizeDelta()[Axis]; },
            [](Object& holder, float value) {
                auto& rect = static_cast<RectTransform&>(holder);
                // Reads both axes and replaces one, so that width and height can be animated
                // apart.
                Vector2 sizeDelta = rect.SizeDelta();
                sizeDelta[Axis] = value;
                rect.SetSizeDelta(sizeDelta);
            }};
}

} // namespace

void RegisterUiTypes(TypeRegistry& types) {
    types.Add<RectTransform, Canvas, CanvasGroup, Mask, Image, Label, Font, EventSystem>();
    types.Add<Button, Toggle, InputField, Dropdown, Scrollbar>();
    // LayoutGroup and LinearLayoutGroup are absent because their pure virtual methods keep them
    // from being created.
    types.Add<LayoutElement, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup>();

    AnimatedProperties& properties = Service<AnimatedProperties>();
    properties.Add({"alpha", AnimatedProperty::Mode::Multiply, &AnimatedProperty::FindComponent<CanvasGroup>,
                    [](Object& group) { return static_cast<CanvasGroup&>(group).Alpha(); },
                    [](Object& group, float alpha) { static_cast<CanvasGroup&>(group).SetAlpha(alpha); }});
    properties.AddColor<Graphic>();
    properties.Add({"fill", AnimatedProperty::Mode::Replace, &AnimatedProperty::FindComponent<Image>,
                    [](Object& image) { return static_cast<Image&>(image).FillAmount(); },
                    [](Object& image, float amount) { static_cast<Image&>(image).SetFillAmount(amount); }});
    properties.Add(SizeAxis<0>("width"));
    properties.Add(SizeAxis<1>("height"));
}

} // namespace engine
