/*
 * Fills the kill counter and the reward list of a result screen from its show info. Rewards pass
 * from an unmerged list, through one entry for each class, to pooled views, and the currencies
 * among them are credited when the merged list is emptied. The spawn routine, a save on exit,
 * collecting and hiding can each bring that about. The lists are emptied as they are taken, so
 * whichever comes later finds nothing left to pay.
 */
#include "game/results/result_widgets.h"

#include <typeindex>

#include "framework/economy/currencies/currency_rewards.h"
#include "framework/pool/default_pool.h"
#include "framework/save/tolmira_save.h"

namespace game {

namespace {

void AnnounceBalance(const Ref<RewardSO>& reward) {
    if (const auto currency = reward.As<ICurrencyReward>())
        currency->GetCurrencyHandler()->RefreshBalance();
}

// For a polymorphic object behind a reference, typeid gives the real class, so different
// subclasses of reward stay apart.
std::type_index ClassOf(const RewardSO& reward) {
    return typeid(reward);
}

} // namespace

void ResultKillsUiController::Initialize(const ShowInfoPtr& data) {
    if (const auto result = std::dynamic_pointer_cast<ResultScreenShowInfo>(data))
        _killCountText->SetText(_killCountTextFormat, FormatArgs{result->KillsCount});
}

void ResultRewardUiController::Initialize(const ShowInfoPtr& data) {
    if (const auto result = std::dynamic_pointer_cast<ResultScreenShowInfo>(data)) {
        _unmergedRewards = result->Rewards;
        _spawnRoutine = StartRoutine(SpawnRewards());
        TolmiraSave::Instance()->OnExitSavingEvent.Add(this, &ResultRewardUiController::SpawnAtOnce);
    }
}

void ResultRewardUiController::Hide() {
    TolmiraSave::Instance()->OnExitSavingEvent.Remove(this, &ResultRewardUiController::SpawnAtOnce);
    // Has to run while _createdRewards is still full, because it counts the views to find the
    // currencies that have none.
    CutSpawnShort();
    _collectCallback = {};
    for (const Ref<RewardUIElementBase>& view : std::exchange(_createdRewards, {})) {
        AnnounceBalance(view->Reward());
        view->Dispose();
        PoolUtils::ReturnObject(view);
    }
}

void ResultRewardUiController::Collect(Action callback) {
    CutSpawnShort();
    _collectCallback = std::move(callback);
    // Set before the first Collect, since a view may report back inside that call.
    _targetCollectCount = static_cast<int>(_createdRewards.size());
    if (_createdRewards.empty())
        return CollectFinish();
    // A copy, because the last view may finish inside the call, and have the screen hidden.
    for (const Ref<RewardUIElementBase>& view : std::vector(_createdRewards))
        view->Collect(true, {this, &ResultRewardUiController::CollectFinish});
}

void ResultRewardUiController::CollectFinish() {
    // With no views the count goes from 0 to -1, which still runs the callback.
    if (--_targetCollectCount <= 0)
        std::exchange(_collectCallback, {})();
}

Routine ResultRewardUiController::SpawnRewards() {
    co_await Wait::Seconds(_startSpawnAnimationDelay);
    MergeRewards();
    for (const Ref<RewardSO>& reward : _rewardsToShow) {
        SpawnView(reward);
        co_await Wait::Seconds(_rewardsSpawnDelay);
    }
    CreditRewards();
}

void ResultRewardUiController::SpawnView(const Ref<RewardSO>& reward) {
    _createdRewards.push_back(PoolUtils::GetFromPool(reward->UiElement(), _spawnRoot));
    _createdRewards.back()->Initialize(reward);
}

void ResultRewardUiController::SpawnAtOnce() {
    // The game may be closed while it is paused, and a win that the screen shows must not lose what it pays.
    _spawnRoutine.Stop();
    MergeRewards();
    // Goes on after the views already there: with one of three shown, it adds indices 1 and 2.
    // Once the rewards are credited the list is empty, and nothing is added.
    for (size_t next = _createdRewards.size(); next < _rewardsToShow.size(); ++next)
        SpawnView(_rewardsToShow[next]);
    CreditRewards();
}

// Adds the multipliers up in the first reward of a class, changing that object itself: 1 and 2
// become one reward with 3.
void ResultRewardUiController::MergeRewards() {
    for (const Ref<RewardSO>& reward : std::exchange(_unmergedRewards, {})) {
        const auto alike =
            std::ranges::find(_rewardsToShow, ClassOf(*reward), [](const auto& shown) { return ClassOf(*shown); });
        if (alike == _rewardsToShow.end())
            _rewardsToShow.push_back(reward);
        else
            (*alike)->SetRewardMultiplier((*alike)->RewardMultiplier() + reward->RewardMultiplier());
    }
}

void ResultRewardUiController::CreditRewards() {
    for (const Ref<RewardSO>& reward : std::exchange(_rewardsToShow, {})) {
        if (const auto currency = reward.As<ICurrencyReward>()) {
            currency->SetAdditionalAmount(0);
            currency->GetCurrencyHandler()->CollectWithoutUpdateBalance(reward);
            // Its view collects it once more, which must then add nothing.
            reward->SetRewardMultiplier(0);
        }
    }
}

void ResultRewardUiController::CutSpawnShort() {
    _spawnRoutine.Stop();
    // The routine may have been stopped in its first delay, before it merged anything.
    MergeRewards();
    const std::vector<Ref<RewardSO>> credited = _rewardsToShow;
    CreditRewards();
    // Crediting leaves the counters alone, so a currency without a view is announced here.
    for (size_t unseen = _createdRewards.size(); unseen < credited.size(); ++unseen)
        AnnounceBalance(credited[unseen]);
}

} // namespace game
