/*
 * Ties the open button to the chest popup. The click handler is attached in Show and dropped in
 * Hide, and a click hands the popup its chests together with the callback that closes it.
 */
#include "examples/chests/chest_example_screen.h"

#include "framework/ui/screens/screens_manager.h"

namespace examples {

void ChestExampleScreen::Show() {
    MonetizationBaseScreen::Show();
    _openButton->OnClick.Add(this, &ChestExampleScreen::OpenChests);
}

void ChestExampleScreen::Hide() {
    MonetizationBaseScreen::Hide();
    // Pairs with the Add in Show, so that coming back to the screen does not stack a second
    // handler.
    _openButton->OnClick.RemoveAll(this);
}

void ChestExampleScreen::OpenChests() {
    auto info = std::make_shared<ChestPopupShowInfo>();
    info->ChestRewards.assign(_chests.begin(), _chests.end());
    info->Callback = {this, &ChestExampleScreen::ChestsDone};
    ScreensManager::Instance()->ShowPopup<ChestPopupCommon>(info);
}

void ChestExampleScreen::ChestsDone() {
    ScreensManager::Instance()->HidePopup<ChestPopupCommon>();
}

} // namespace examples
