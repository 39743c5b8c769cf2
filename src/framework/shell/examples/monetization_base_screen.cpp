/*
 * Gives the example screens their way back to the hub, and the hub its buttons to the examples.
 * The close button is bound while a screen is shown and released when it is hidden; the hub binds
 * its own buttons once, in Create.
 */
#include "framework/shell/examples/monetization_base_screen.h"

#include "framework/shell/examples/monetization_controller.h"
#include "framework/ui/screens/screens_manager.h"

namespace framework {

namespace {

/// A button whose example is not there would open nothing.
void ShowIfListed(Button& button, std::string_view screenName) {
    // Asked only when the hub is created, so a screen that is listed later does not bring its
    // button back.
    button.GetSceneObject().SetActive(ScreensManager::Instance()->HasAsset(std::string(screenName)));
}

} // namespace

void MonetizationBaseScreen::Show() {
    ScreenBase::Show();
    // Removed first, so that a second Show without a Hide leaves one subscription, and one click
    // opens the hub once.
    _closeButton->OnClick.Remove(this, &MonetizationBaseScreen::ShowHub);
    _closeButton->OnClick.Add(this, &MonetizationBaseScreen::ShowHub);
}

void MonetizationBaseScreen::Hide() {
    ScreenBase::Hide();
    _closeButton->OnClick.Remove(this, &MonetizationBaseScreen::ShowHub);
}

void MonetizationBaseScreen::ShowHub() {
    ScreensManager::Instance()->ShowScreen<MonetizationUiScreen>();
}

void MonetizationUiScreen::Create() {
    ScreenBase::Create();
    _idleButton->OnClick.Add(this, [] { MonetizationController::Instance()->ShowIdleScreen(); });
    _chestRoomButton->OnClick.Add(this, [] { MonetizationController::Instance()->ShowChestRoom(); });
    ShowIfListed(*_idleButton, MonetizationController::IdleScreenName);
    ShowIfListed(*_chestRoomButton, MonetizationController::ChestRoomScreenName);
    // These buttons get no handler here, so they are hidden.
    for (Button* unbound : {&*_dailyMissionsButton, &*_chooseRewardButton, &*_progressButton, &*_rewardsButton})
        unbound->GetSceneObject().SetActive(false);
}

} // namespace framework
