/*
 * Switches parts of a screen by the current level's tags, each time the screen is shown. The
 * controller refreshes its conditions one by one, and each passes its own comparison to the shared
 * Apply. Tutorial hints are chosen by type instead.
 */
#include "framework/levels/widgets/level_info_ui.h"

#include "framework/levels/common_levels_manager.h"
#include "framework/ui/widgets/switchable_ui_element_base.h"

namespace framework {

namespace {

const CommonLevel& CurrentLevel() {
    return *CommonLevelsManager::Instance()->CurrentLevel();
}

} // namespace

void LevelInfoUiInfoBase::Apply(bool result) const {
    // Inversion flips the result: a match with IsInvert set switches the element off.
    SwitchableUiElement->SwitchActivity(result != IsInvert);
}

void LevelGameModeUiInfo::Refresh() {
    Apply(CurrentLevel().LevelGameMode() == GameMode);
}

void LevelTutorialInfoUiInfo::Refresh() {
    Apply(CurrentLevel().TutorialType() == TutorialType);
}

void LevelTypeUiInfo::Refresh() {
    const auto& level = CommonLevelsManager::Instance()->CurrentLevelInfo();
    // Without level info nothing matches, so an inverted element switches on.
    Apply(level && level->Type == LevelType);
}

void CommonLevelInfoUiController::Show() {
    for (const auto& info : _infos)
        info->Refresh();
}

void CommonTutorualUiComponentBase::ApplyTutorial(std::string_view type) const {
    // Several hints may share a type and show together; an unlisted type hides them all.
    for (const LevelTutorialInfo& info : _levelTutorialInfos)
        info.Tutorial->SetActive(info.Type == type);
}

void CommonLevelTutorualUiComponent::Show() {
    ApplyTutorial(CurrentLevel().TutorialType());
}

} // namespace framework
