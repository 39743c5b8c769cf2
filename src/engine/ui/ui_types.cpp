#include "engine/ui/ui_types.h"

#include "engine/animation/animated_property.h"
#include "engine/assets/type_registry.h"
#include "engine/core/context.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_groups.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& types) {
    types.Add<RectTransform, Canvas, CanvasGroup, Mask, Image, Label, Font, EventSystem>();
    types.Add<Button, Toggle, InputField, Dropdown>();
    types.Add<LayoutElement, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup>();

    AnimatedProperties& properties = Service<AnimatedProperties>();
    properties.Add({"alpha", AnimatedProperty::Mode::Multiply, &AnimatedProperty::FindComponent<CanvasGroup>,
                    [](Object& group) { return static_cast<CanvasGroup&>(group).Alpha(); },
                    [](Object& group, float alpha) { static_cast<CanvasGroup&>(group).SetAlpha(alpha); }});
    properties.AddColor<Graphic>();
}

} // namespace engine
