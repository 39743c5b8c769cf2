/*
 * Credits a currency reward through its handler while the shown balance stays as it was, then asks
 * the bar to fly coins from the reward's image. Two callbacks finish the work: the first landing
 * refreshes the balance, and the end of the animation completes the task that CollectTask
 * returned.
 */
#include "framework/ui/currency/currency_reward_ui_ext.h"

#include "framework/ui/currency/common_universal_screen.h"
#include "framework/ui/currency/currency_animation_controller_base.h"
#include "framework/ui/screens/screens_manager.h"

namespace framework {

void CurrencyRewardUiExt::InitializeImpl() {
    _currencyReward = RewardUIElement()->Reward().As<ICurrencyReward>();
    _rewardEntity = RewardUIElement()->RewardEntity();
}

Task CurrencyRewardUiExt::CollectTask() {
    if (!_currencyReward)
        return {};

    // Reached for currency rewards alone, so for other rewards the flag keeps the value the view
    // gave it.
    RewardUIElement()->SetShouldCollectReward(false);
    const Ref<ICurrencyHandler> handler = _currencyReward->GetCurrencyHandler();
    if (_rewardEntity)
        handler->CollectWithoutUpdateBalance(_rewardEntity->Value);
    else
        handler->CollectWithoutUpdateBalance(_currencyReward.As<RewardSO>());

    const auto bar = ScreensManager::Instance()->GetUniversalScreen<CommonUniversalScreen>();
    if (!bar) {
        // Without a bar no coin will land to trigger the refresh, so it has to happen here.
        handler->RefreshBalance();
        return {};
    }
    const CompletionSource landed;
    bar->PlayCurrencyAnimation(
        _currencyReward->RewardType(),
        {.SpawnPosition = RewardUIElement()->ImageTransform()->Position(), .ControllerKey = _currencyAnimationKey},
        [landed] { landed.Complete(); }, [handler] { handler->RefreshBalance(); });
    return landed.GetTask();
}

} // namespace framework
