/*
 * Writes a level number into a text when the screen is shown, with each subclass supplying only
 * the index.
 */
#include "framework/levels/widgets/level_number_ui_elements.h"

#include "framework/levels/common_levels_manager.h"
#include "framework/state/game_container.h"

namespace framework {

void LevelNumberUiElementBase::Show() {
    // The offset turns an index from 0 into a number from 1: with 4 levels completed and an offset
    // of 1, the text gets 5.
    _levelText->SetText(_shouldUseCustomFormat ? _customFormat
                                               : GameContainer::Instance()->GetTextsSettings()->LevelFormat,
                        FormatArgs{Index() + _offset});
}

int CompletedLevelsNumberUiElement::Index() const {
    return CommonStatisticsManagerData::CompletedLevelsCount->Value();
}

int LevelIndexUiElement::Index() const {
    return CommonLevelsManager::Instance()->CurrentLevel()->LevelIndex();
}

} // namespace framework
