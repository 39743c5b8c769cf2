/*
 * Takes a reward's view from set-up to collection. Initialize fills in text and picture, starts
 * the appearing sequence and the delayed sound, and then hands the view to its extensions. Collect
 * waits for those extensions before it grants the reward and reports it. Refreshing and granting
 * both use the reward that Initialize sets and Dispose drops, so they belong between those two
 * calls.
 */
#include "framework/economy/rewards/reward_ui_element_base.h"

#include "framework/economy/rewards/reward_so.h"
#include "framework/runtime/delay_manager.h"
#include "framework/utils/string_utils.h"

namespace framework {

void RewardUiExt::Initialize(Ref<RewardUIElementBase> uiElement) {
    _rewardUiElement = std::move(uiElement);
    InitializeImpl();
}

void RewardUIElementBase::Initialize(const CommonRewardEntity& entity, Action showCallback) {
    // Stored before the other overload runs, because its Refresh reads the entity's value for the
    // text.
    _rewardEntity = entity;
    Initialize(entity.Reward, std::move(showCallback));
}

void RewardUIElementBase::Initialize(Ref<RewardSO> info, Action showCallback) {
    _reward = std::move(info);
    Refresh();
    _collectSwitcher.SwitchActivity(true);
    _isComplete = false;
    _showCallback = std::move(showCallback);

    _sequence.Create();
    if (_sequence.IsValid())
        _sequence.Show({this, &RewardUIElementBase::FinishShow}, false);

    const auto playSpawnSound = [this] {
        if (_spawnSound)
            _spawnSound->PlayAsEffect();
    };
    _delay = DelayManager::Instance()->ExecuteInTime(_spawnSoundDelay, {this, playSpawnSound});

    for (const Owned<RewardUiExt>& ext : _exts)
        ext->Initialize(this);
}

void RewardUIElementBase::Dispose() {
    for (const Owned<RewardUiExt>& ext : _exts)
        ext->Dispose();
    _delay.Stop();
    _sequence.Close();
    _reward = nullptr;
    _rewardEntity.reset();
}

Task RewardUIElementBase::Collect(bool shouldCollectReward, Action callback) {
    if (_collectSwitch == CollectSwitchType::Before)
        _collectSwitcher.SwitchActivity(false);

    // Set before the extensions start and read again after all have finished, so an extension that
    // clears it meanwhile keeps the reward from being granted a second time.
    _shouldCollectReward = shouldCollectReward;
    std::vector<Task> tasks;
    tasks.reserve(_exts.size());
    for (const Owned<RewardUiExt>& ext : _exts)
        tasks.push_back(ext->Collect(_shouldCollectReward));
    co_await WhenAll(std::move(tasks));

    if (_collectSwitch == CollectSwitchType::After)
        _collectSwitcher.SwitchActivity(false);
    if (_shouldCollectReward)
        _reward->Collect();
    OnCollected.Raise(this);
    callback();
}

void RewardUIElementBase::Hide() {
    if (_sequence.IsValid())
        _sequence.Hide({}, false);
}

void RewardUIElementBase::Refresh() {
    if (_rewardText) {
        // A value of 0 or less counts as none: 250 is shown as a formatted number, 0 gives way to
        // the reward's own text.
        const bool hasOwnValue = _rewardEntity && _rewardEntity->Value > 0;
        const std::string amount = hasOwnValue ? StringUtils::BigNumberToString(_rewardEntity->Value) : _reward->Text();
        if (_rewardTextFormat.empty())
            _rewardText->SetText(amount);
        else
            _rewardText->SetText(_rewardTextFormat, FormatArgs{amount});
    }
    _rewardImage->SetSprite(_reward->GetSprite());
}

void RewardUIElementBase::ForceSkip() {
    _sequence.ForceShow();
    FinishShow();
}

void RewardUIElementBase::FinishShow() {
    // The member is emptied before the callback runs, so a ForceSkip after the sequence has ended
    // does not run it again. The callback still sees IsComplete as false.
    std::exchange(_showCallback, {})();
    _isComplete = true;
}

} // namespace framework
