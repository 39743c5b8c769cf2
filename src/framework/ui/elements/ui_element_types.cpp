/*
 * Passes this folder's concrete types to the given registry in two batches: the condition element
 * with its size-tween settings, then the input-switchable elements with their two implementations.
 */
#include "framework/ui/elements/ui_element_types.h"

#include "engine/assets/type_registry.h"
#include "framework/ui/elements/condition_ui_element.h"
#include "framework/ui/elements/size_delta_step.h"
#include "framework/ui/elements/switchable_by_input.h"

namespace framework {

void RegisterUiElementTypes(TypeRegistry& types) {
    types.Add<ConditionUiElement, SizeDeltaUiTweenSettings>();
    types.Add<SwitchableByInputUiElement, ComplexSwitchableByInputUiElement, ImageColorComplexSwitchableByInputImpl,
              SwitcherComplexSwitchableByInputImpl>();
}

} // namespace framework
