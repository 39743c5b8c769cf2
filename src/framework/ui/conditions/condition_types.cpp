/*
 * Adds the concrete condition classes, and the two components that evaluate lists of them, to a
 * type registry. CommonConditionBase is abstract, so it is not in the list.
 */
#include "framework/ui/conditions/condition_types.h"

#include "engine/assets/type_registry.h"
#include "framework/ui/conditions/condition_components.h"
#include "framework/ui/screens/canvas_visual_base.h"
#include "framework/ui/widgets/switchable_ui_element_base.h"

namespace framework {

void RegisterConditionTypes(TypeRegistry& types) {
    types.Add<CommonConditionManualComponent, CommonConditionUiComponent>();
    types.Add<AdsDisabledCondition, BattlesCountCondition, CompletedLevelsCondition, CurrentScreenCondition,
              GameStateCondition, LevelStartedCondition, NestingIndexCondition>();
}

} // namespace framework
