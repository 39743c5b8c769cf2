/*
 * Registers the widgets of level screens: the progress strip's parts, the number texts, the money
 * handler and the parts switched by tags. The abstract LevelInfoUiInfoBase and
 * LevelNumberUiElementBase are not added, only classes derived from them.
 */
#include "framework/levels/widgets/level_widget_types.h"

#include "engine/assets/type_registry.h"
#include "framework/levels/widgets/common_add_money_ui_handler.h"
#include "framework/levels/widgets/common_location_progress_ui_controller.h"
#include "framework/levels/widgets/level_info_ui.h"
#include "framework/ui/widgets/animated_number_info_ui_element.h"
#include "framework/ui/widgets/switchable_ui_element_base.h"

namespace framework {

void RegisterLevelWidgetTypes(TypeRegistry& types) {
    types.Add<CommonLocationProgressUiController, CommonLocationProgressUiElement, CommonLocationImageUiElement,
              CommonLocationUiSideLevelNumber>();
    // The number texts' header arrives through the progress strip's headers.
    types.Add<CompletedLevelsNumberUiElement, LevelIndexUiElement, CommonAddMoneyUiHandler>();
    types.Add<CommonLevelInfoUiController, LevelGameModeUiInfo, LevelTutorialInfoUiInfo, LevelTypeUiInfo,
              CommonLevelTutorualUiComponent>();
}

} // namespace framework
