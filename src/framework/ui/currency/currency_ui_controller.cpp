/*
 * Keeps a counter in step with its currency handler between Show and Hide. Each balance update
 * goes through Refresh, which either sets the value at once or runs a tween, and both ways end in
 * ApplyNewBalance, where the last value is stored and passed to the extensions. The text counter
 * extends ApplyNewBalance and so follows every step of the count, while the key row extends
 * Refresh and sees just the final balance. Create must come before animations are requested,
 * because it fills the map that FindController searches.
 */
#include "framework/ui/currency/currency_ui_controller.h"

#include "engine/tween/tweens.h"
#include "framework/scene_kit/mono_behaviour_utils.h"

namespace framework {

void CurrencyUiController::Create() {
    _controllers[DefaultKey] = _animationController;
    // These are written after the main controller, so an entry whose key is "default" replaces it.
    for (const AnimationControllerInfo& info : _additionalControllers)
        _controllers[info.Key] = info.Controller;
}

void CurrencyUiController::Show() {
    const Ref<ICurrencyHandler> handler = _infoReward->GetCurrencyHandler();
    // Showing twice without a Hide between must not leave two subscriptions.
    _balanceChanges.Cancel();
    _balanceChanges = handler->UpdateBalance.Add(this, [this](CurrencyUpdateData data) { Refresh(data.newBalance); });
    // The current balance appears without counting, and it reaches the extensions before their own
    // Show.
    Refresh(handler->Balance(), false);
    for (const Owned<CurrencyUiExt>& ext : _exts)
        ext->Show();
}

void CurrencyUiController::Hide() {
    _balanceChanges.Cancel();
    // A count stopped here leaves _lastBalance between two balances; the next Show sets it anew
    // from the handler.
    _changeBalanceTween.Kill();
    for (const Owned<CurrencyUiExt>& ext : _exts)
        ext->Hide();
}

void CurrencyUiController::Refresh(double balance, bool isAnimate) {
    // The old count has to end first, or its later steps would overwrite the new balance.
    _changeBalanceTween.Kill();
    if (!isAnimate || _durationOfAccrual <= 0)
        return ApplyNewBalance(balance);
    // The start is the value now on display, so a count can be redirected without a jump: one from
    // 100 to 200 that is interrupted at 150 by a balance of 300 goes on from 150 to 300. Unscaled
    // time keeps it running while the game's time scale is zero.
    _changeBalanceTween =
        Tweens::FromTo(this, _lastBalance, balance, _durationOfAccrual, {this, &CurrencyUiController::ApplyNewBalance})
            .SetUnscaled();
}

void CurrencyUiController::PlayCurrencyAnimation(const CurrencyAnimationSpawnInfo& spawnInfo, Action animationCallback,
                                                 Action firstCollideCallback) {
    if (const Ref<CurrencyAnimationControllerBase> controller = FindController(spawnInfo.ControllerKey))
        controller->Play(spawnInfo, std::move(animationCallback), std::move(firstCollideCallback));
}

void CurrencyUiController::Bounce(Ref<SceneObject> point, const std::string& key) {
    if (const Ref<CurrencyAnimationControllerBase> controller = FindController(key))
        controller->BounceTargetPoint(std::move(point));
}

void CurrencyUiController::ApplyNewBalance(double balance) {
    _lastBalance = balance;
    for (const Owned<CurrencyUiExt>& ext : _exts)
        ext->ApplyNewBalance(balance);
}

Ref<CurrencyAnimationControllerBase> CurrencyUiController::FindController(const std::string& key) const {
    const auto found = _controllers.find(key.empty() ? DefaultKey : key);
    // A key can be present with a null controller, since the main one is optional; that counts as
    // not found.
    if (found != _controllers.end() && found->second)
        return found->second;
    LogError("{} has no animation controller \"{}\"", DebugName(), key);
    return {};
}

void CurrencyTextualUiController::ApplyNewBalance(double balance) {
    // The base call records the value and informs the extensions, which this override would
    // otherwise cut off.
    CurrencyUiController::ApplyNewBalance(balance);
    // Adding zero turns the -0 that is left of a small debt into 0.
    _currencyText->SetText(_shouldSimplifyText ? StringUtils::BigNumberToString(balance, _currencyAmountNumbers)
                                               : fmt::format("{:.0f}", std::trunc(balance) + 0.0),
                           false);
}

void CurrencyKeysUiController::Create() {
    CurrencyUiController::Create();
    MonoBehaviourUtils::CheckCreated(_keysCount, _createdElements, _elementPrefab, _createRoot);
}

void CurrencyKeysUiController::Refresh(double balance, bool isAnimate) {
    // The slots below take the new balance at once, while the base may still be counting towards
    // it. With five slots and a balance of 3.7, keys is 3: slots one to three are on, four and
    // five are off, and the third bounces if the change is animated. A balance below one or above
    // the number of slots matches no slot, so nothing bounces.
    CurrencyUiController::Refresh(balance, isAnimate);
    const double keys = std::trunc(balance);
    int number = 0;
    for (const Ref<SwitchableUiElementBase>& element : _createdElements) {
        if (++number == keys && isAnimate)
            Bounce(&element->GetSceneObject());
        element->SwitchActivity(number <= keys);
    }
}

} // namespace framework
