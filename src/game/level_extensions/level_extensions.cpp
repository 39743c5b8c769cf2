/*
 * Notes both balances when a level starts, and forgets or restores them when it ends; a HUD flag
 * is set on the way into a non-tutorial level. The notes sit in the static save data, which lets a
 * rollback still happen at the next start-up.
 */
#include "game/level_extensions/level_extensions.h"

#include "framework/economy/currencies/currency_handlers.h"

namespace game {

namespace {

using Saved = LevelExtensionSaveData;

void ForgetBalances() {
    *Saved::ShouldResetCurrency = false;
    *Saved::LevelMainCurrencyValue = *Saved::LevelBuildCurrencyValue = 0;
}

void RollBack() {
    // Without this check, the zeros left by ForgetBalances would wipe the player's money at a
    // start-up with no level pending.
    if (*Saved::ShouldResetCurrency) {
        MainMoneyHandler::Instance()->SetResource(*Saved::LevelMainCurrencyValue);
        BuildingCurrencyHandler::Instance()->SetResource(*Saved::LevelBuildCurrencyValue);
    }
    ForgetBalances();
}

} // namespace

void CurrenciesLevelExtension::Create() {
    // A flag still set at start-up means that the last level never got to FinishImpl.
    RollBack();
}

void CurrenciesLevelExtension::InitializeImpl() {
    *Saved::ShouldResetCurrency = true;
    *Saved::LevelMainCurrencyValue = MainMoneyHandler::Instance()->Balance();
    *Saved::LevelBuildCurrencyValue = BuildingCurrencyHandler::Instance()->Balance();
}

void CurrenciesLevelExtension::FinishImpl(bool isWin) {
    if (isWin)
        ForgetBalances();
    else
        RollBack();
}

void HudUnlockExtension::InitializeImpl() {
    if (!Flag().Value() && !Main<CommonLevel>()->IsTutorial())
        Flag().SetValue(true);
}

} // namespace game
