/*
 * Drives a row of chests through a state machine, from Closed over Opening and Rewarding to
 * ClosedRepeat for the next chest, or to Finish. Initialize comes before Show and schedules the
 * first chest; a click then opens the model, whose OnChestOpened leads to ChestOpened, which makes
 * the reward views and hands them to the animator. The animator moves and collects them and calls
 * back into RewardsCollected, which picks the next chest or ends the row. Skipping and the end of
 * the row both go through FinishCollect, which runs the caller's callback after a delay, or
 * earlier if the popup is hidden.
 */
#include "framework/economy/chests/chest_popup.h"

#include "engine/assets/content.h"
#include "engine/tween/tweens.h"
#include "framework/runtime/delay_manager.h"
#include "framework/services/ads/advertisement_manager.h"

namespace framework {

void ChestPopupElementCommon::ApplyNewState(ChestPopupState state) {
    // The states are single bits, so a mask of 9 shows the element in Closed (1) and ClosedRepeat
    // (8); a mask of 0 never shows it.
    GetSceneObject().SetActive((static_cast<int>(state) & _activeState) != 0);
}

void ChestPopupRewardsAnimator::Play(std::vector<Ref<RewardUIElementBase>> rewards, Action callback) {
    // Only stores both; nothing runs until CollectReward is called, by a subclass's animation or
    // by the popup.
    _rewards = std::move(rewards);
    _callback = std::move(callback);
}

void ChestPopupRewardsAnimator::CollectReward() {
    // Set before the loop, because a view may report from within Collect and the count has to
    // cover them all by then.
    _leftCollectedRewardsCount = static_cast<int>(_rewards.size());
    // A chest that drew nothing is done at once.
    if (_leftCollectedRewardsCount == 0)
        return InvokeCallback();
    for (const Ref<RewardUIElementBase>& view : std::vector(_rewards)) {
        view->OnCollected.Add(this, &ChestPopupRewardsAnimator::RewardCollected);
        view->Collect(true);
    }
}

void ChestPopupRewardsAnimator::RewardCollected(Ref<RewardUIElementBase> view) {
    // Unsubscribing makes a view count once, even if it reports again.
    if (view)
        view->OnCollected.RemoveAll(this);
    if (--_leftCollectedRewardsCount == 0)
        InvokeCallback();
}

void ChestPopupRewardsAnimator::InvokeCallback() {
    // The callback is moved out before it runs, so it runs at most once for each Play and may
    // itself call Play with a new one.
    std::exchange(_callback, {})();
}

float ChestPopupRewardsAnimatorDefault::LinePosition(float width, int count, int index) {
    // Each view gets an equal slot and stands in its middle: a width of 300 and 3 views give steps
    // of 100 and positions -100, 0 and 100; a single view stands at 0.
    const float step = width / static_cast<float>(count);
    return step * 0.5f + step * static_cast<float>(index) - width * 0.5f;
}

void ChestPopupRewardsAnimatorDefault::Play(std::vector<Ref<RewardUIElementBase>> rewards, Action callback) {
    // The base stores the rewards first, since the routine reads them; an older run is stopped so
    // that two don't move and collect at once.
    ChestPopupRewardsAnimator::Play(std::move(rewards), std::move(callback));
    _routine.Stop();
    _routine = StartRoutine(Animate());
}

Routine ChestPopupRewardsAnimatorDefault::MoveToLine(const Ref<RectTransform>& root, float duration, const Curve& curve,
                                                     float delay) {
    const float width = root->GetRect().width;
    const int count = static_cast<int>(_rewards.size());
    for (int i = 0; i < count; ++i) {
        // An empty entry keeps its slot, so the others don't close up.
        if (!_rewards[i])
            continue;
        const Vector3 target = root->GetSceneObject().LocalPosition() + Vector3(LinePosition(width, count, i), 0, 0);
        const Tween move = Tweens::LocalMove(&_rewards[i]->GetSceneObject(), target, duration);
        if (!curve.Keys().empty())
            move.SetEase(curve);
        // The move isn't awaited, only this stagger: 3 views at 0.1 start at 0, 0.1 and 0.2, and
        // the routine ends at 0.3, however long the moves take.
        if (delay > 0)
            co_await Wait::Seconds(delay);
    }
}

Routine ChestPopupRewardsAnimatorDefault::Animate() {
    co_await Wait::Seconds(_delayBeforeStartMove);
    co_await Wait::For(StartRoutine(
        MoveToLine(_rewardsStartRoot, _rewardsStartMoveDuration, _rewardsStartMoveCurve, _rewardsStartMoveDelay)));
    // Counted from the end of the stagger, not of the moves: by default, 0.5 against a move of 0.3
    // leaves the views 0.2 at rest on the first line.
    co_await Wait::Seconds(_delayBeforeFinalMove);
    co_await Wait::For(StartRoutine(
        MoveToLine(_rewardsFinalRoot, _rewardsFinalMoveDuration, _rewardsFinalMoveCurve, _rewardFinalMoveDelay)));
    co_await Wait::Seconds(_collectDelay);
    const std::vector<Ref<RewardUIElementBase>> views = _rewards;
    CollectReward();
    co_await Wait::Seconds(_hideRewardsDelay);
    for (const Ref<RewardUIElementBase>& view : views)
        if (view)
            view->Hide();
}

void ChestPopupCommon::Initialize(const ShowInfoPtr& data) {
    PopupBase::Initialize(data);
    auto info = std::dynamic_pointer_cast<ChestPopupShowInfo>(data);
    if (!info)
        return;
    DestroyChest();
    _showInfo = std::move(info);
    _isChestCreated = false;
    _isFinished = false;
    _createDelay.Stop();
    if (_showInfo->ChestRewards.empty()) {
        _currentChestReward = nullptr;
        _currentChestIndex = -1;
        return;
    }
    _currentChestIndex = 0;
    _currentChestReward = _showInfo->ChestRewards[0];
    // Open does nothing until this delay has run and CreateChest has set its flag.
    _createDelay = DelayManager::Instance()->ExecuteInTimeUnscaled(_chestShowDelay, {this, [this] { CreateChest(); }});
}

void ChestPopupCommon::Show() {
    PopupBase::Show();
    // FinishCollect works once until this is cleared, and the empty row below relies on it.
    _isFinished = false;
    for (const Ref<RewardUIElementBase>& view : _createdRewards)
        if (view)
            view->GetSceneObject().Destroy();
    _createdRewards.clear();
    _openButton->OnClick.Add(this, &ChestPopupCommon::OpenClicked);
    if (_openForAdButton)
        _openForAdButton->OnClick.Add(this, &ChestPopupCommon::OpenForAdClicked);
    _skipButton->OnClick.Add(this, &ChestPopupCommon::SkipClicked);
    if (!_currentChestReward) {
        // Nothing to open: the popup is done at once.
        SetChestPopupState(ChestPopupState::Finish);
        return;
    }
    const bool hasPreview = _currentChestReward->BestReward().Reward && _currentChestReward->BestUiElement();
    _bestRewardSwitcher.SwitchActivity(hasPreview, true);
    SetChestPopupState(ChestPopupState::Closed);
}

void ChestPopupCommon::Hide() {
    PopupBase::Hide();
    _openButton->OnClick.RemoveAll(this);
    if (_openForAdButton)
        _openForAdButton->OnClick.RemoveAll(this);
    _skipButton->OnClick.RemoveAll(this);
    _bestRewardSwitcher.SwitchFullActivity(false);
    // A finish that was still waiting is not lost with the popup.
    if (_finishDelay.IsRunning()) {
        _finishDelay.Stop();
        RunCallback();
    }
}

void ChestPopupCommon::DestroyChest() {
    if (_currentChest) {
        _currentChest->OnChestOpened.RemoveAll(this);
        _currentChest->GetSceneObject().Destroy();
        _currentChest = nullptr;
    }
    if (_bestRewardUiElement) {
        _bestRewardUiElement->GetSceneObject().Destroy();
        _bestRewardUiElement = nullptr;
    }
}

void ChestPopupCommon::CreateChest() {
    DestroyChest();
    // Set even when there is no model; Open then passes straight to ChestOpened.
    _isChestCreated = true;
    if (!_currentChestReward)
        return;
    if (const Ref<RewardChestModel>& model = _currentChestReward->ChestModel()) {
        _currentChest = Instantiate(model, _modelRoot);
        _currentChest->OnChestOpened.Add(this, &ChestPopupCommon::ChestOpened);
    }
    if (const Ref<RewardUIElementBase>& preview = _currentChestReward->BestUiElement()) {
        _bestRewardUiElement = Instantiate(preview, _bestRewardUiRoot);
        _bestRewardUiElement->Initialize(Ref<RewardSO>(_currentChestReward));
    }
}

void ChestPopupCommon::OpenClicked() {
    Open();
}

void ChestPopupCommon::Open() {
    const bool isWaiting =
        _chestPopupState == ChestPopupState::Closed || _chestPopupState == ChestPopupState::ClosedRepeat;
    if (!isWaiting || !_isChestCreated || _isFinished)
        return;
    // Set before the chest is told to open, because ChestOpened ignores a call in any other state;
    // it also turns away a second click.
    SetChestPopupState(ChestPopupState::Opening);
    if (_currentChest)
        _currentChest->Open();
    else
        ChestOpened();
}

void ChestPopupCommon::OpenForAdClicked() {
    const bool isWaiting =
        _chestPopupState == ChestPopupState::Closed || _chestPopupState == ChestPopupState::ClosedRepeat;
    if (!isWaiting || !_isChestCreated || _isFinished)
        return;
    AdvertisementManager::Instance()->ShowVideo({this,
                                                 [this](bool isWatched) {
                                                     // Open checks the state again, as it may have
                                                     // changed during the video, for instance by a skip.
                                                     if (isWatched)
                                                         Open();
                                                 }},
                                                SnakeCaseScreenName());
}

void ChestPopupCommon::SkipClicked() {
    if (_isFinished || !_showInfo)
        return;
    const auto& chests = _showInfo->ChestRewards;
    // Runs from the chest in hand to the end of the row: at index 1 of 3, chests 1 and 2 get the
    // increase. The index is -1 for an empty row.
    for (int i = std::max(_currentChestIndex, 0); i < std::ssize(chests); ++i)
        chests[i]->IncreaseChance();
    FinishCollect();
}

void ChestPopupCommon::ChestOpened() {
    if (_chestPopupState != ChestPopupState::Opening)
        return;
    SetChestPopupState(ChestPopupState::Rewarding);
    const std::vector<Ref<RewardSO>> rewards = _currentChestReward->Rewards();
    const Ref<RewardSO> best = _currentChestReward->BestReward().Reward;
    _hasBest = best && std::ranges::find(rewards, best) != rewards.end();
    const Ref<SceneObject> spawnPoint = _currentChest ? _currentChest->RewardsSpawnPoint() : nullptr;
    for (const Ref<RewardSO>& reward : rewards) {
        if (!reward)
            continue;
        const Ref<RewardUIElementBase> view = reward->UiElement();
        if (!view) {
            // Nothing to show it with: it is granted at once.
            reward->Collect();
            continue;
        }
        const Ref<RewardUIElementBase> created = Instantiate(view, _rewardsSpawnRoot);
        if (spawnPoint)
            created->GetSceneObject().SetPosition(spawnPoint->Position());
        created->Initialize(reward);
        _createdRewards.push_back(created);
    }
    // Play comes first because it stores the callback; with no views, CollectReward then calls it
    // at once rather than after the animation.
    _rewardsAnimator->Play(_createdRewards, {this, &ChestPopupCommon::RewardsCollected});
    if (_createdRewards.empty())
        _rewardsAnimator->CollectReward();
}

void ChestPopupCommon::RewardsCollected() {
    if (_currentChest)
        _currentChest->Close();
    for (const Ref<RewardUIElementBase>& view : _createdRewards)
        if (view)
            view->GetSceneObject().Destroy();
    _createdRewards.clear();
    if (_hasBest)
        BestRewardCollected();
    _currentChestReward->Collected(_hasBest);
    const int next = _currentChestIndex + 1;
    if (next >= std::ssize(_showInfo->ChestRewards) || _hasBest) {
        _currentChestReward = nullptr;
        SetChestPopupState(ChestPopupState::Finish);
        return;
    }
    _createDelay.Stop();
    // The state stays Rewarding during this wait, so open clicks do nothing, and the old model
    // stays until CreateChest replaces it.
    _createDelay = DelayManager::Instance()->ExecuteInTime(_delayToCreateNewChest,
                                                           {this, [this, next] {
                                                                _currentChestIndex = next;
                                                                _currentChestReward = _showInfo->ChestRewards[next];
                                                                CreateChest();
                                                                SetChestPopupState(ChestPopupState::ClosedRepeat);
                                                            }});
}

void ChestPopupCommon::BestRewardCollected() {
    // Covers the whole row, also chests that were not opened.
    for (const Ref<ChestReward>& chest : _showInfo->ChestRewards)
        chest->Collected(true);
}

void ChestPopupCommon::FinishCollect() {
    // The first call wins; later ones do nothing until Initialize or Show resets the flag.
    if (std::exchange(_isFinished, true))
        return;
    _finishDelay.Stop();
    _finishDelay = DelayManager::Instance()->ExecuteInTimeUnscaled(_closeDelay, {this, [this] {
                                                                                     // Cleared before the callback: if that hides the
                                                                                     // popup, Hide must not find a running delay and call
                                                                                     // back again.
                                                                                     _finishDelay = {};
                                                                                     RunCallback();
                                                                                 }});
}

void ChestPopupCommon::RunCallback() {
    if (_showInfo && _showInfo->Callback)
        _showInfo->Callback();
}

void ChestPopupCommon::SetChestPopupState(ChestPopupState state) {
    _chestPopupState = state;
    if (state == ChestPopupState::Finish)
        FinishCollect();
    for (const Required<ChestPopupElementCommon>& element : _chestPopupElements)
        element->ApplyNewState(state);
}

} // namespace framework
