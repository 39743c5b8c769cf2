/*
 * Runs a screen of currency panels and forwards requests to the panel registered under a type
 * string. Show subscribes to game state changes and Hide drops that subscription. The panel calls
 * look the type up first; bouncing or switching an unknown type does nothing, while an animation
 * request still answers its callbacks.
 */
#include "framework/ui/currency/common_universal_screen.h"

#include "framework/ui/currency/currency_ui_controller.h"
#include "framework/ui/screens/screens_manager.h"

namespace framework {

void CommonUniversalScreen::Show() {
    Initialize(ShowData());
    ScreenBase::Show();
    const Ref<GameStateManager> states = GameStateManager::Instance();
    // Drops the subscription of an earlier Show, so showing twice without hiding does not deliver
    // each change twice.
    _stateChanges.Cancel();
    _stateChanges = states->OnGameStateChanged.Add(this, &CommonUniversalScreen::GameStateChanged);
    // The event reports only later changes, so the handler is given the present state by hand.
    GameStateChanged(states->GetGameState());
}

void CommonUniversalScreen::Hide() {
    _stateChanges.Cancel();
}

const CustomCurrencyAnimateInfo* CommonUniversalScreen::TryGetCurrency(std::string_view type) const {
    // If two panels share a type, the first in the list is used.
    const auto info = std::ranges::find(_currencyInfos, type, &CustomCurrencyAnimateInfo::Type);
    return info == _currencyInfos.end() ? nullptr : &*info;
}

void CommonUniversalScreen::PlayCurrencyAnimation(std::string_view type, const CurrencyAnimationSpawnInfo& spawnInfo,
                                                  Action animationCallback, Action firstCollideCallback) {
    ScreensManager::Instance()->RefreshSiblingIndexes();
    if (const CustomCurrencyAnimateInfo* panel = TryGetCurrency(type)) {
        panel->UiController->PlayCurrencyAnimation(spawnInfo, std::move(animationCallback),
                                                   std::move(firstCollideCallback));
    } else {
        // The same order as in a real flight: first landing, then the end.
        firstCollideCallback();
        animationCallback();
    }
}

void CommonUniversalScreen::BounceCurrency(std::string_view type) {
    if (const CustomCurrencyAnimateInfo* panel = TryGetCurrency(type))
        panel->UiController->Bounce();
}

void CommonUniversalScreen::SwitchPanelActivity(std::string_view type, bool isActive) {
    if (const CustomCurrencyAnimateInfo* panel = TryGetCurrency(type))
        panel->UiController->SwitchActivity(isActive);
}

} // namespace framework
