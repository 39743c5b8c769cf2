// A popup that opens reward chests one after another: each drops in, waits to be opened (or opened for a video, or
// skipped), and lets its rewards spring out and fly off. Winning a chest's best reward ends the row.
#pragma once

#include "engine/core/ease.h"
#include "engine/ui/controls.h"
#include "framework/economy/rewards/chest_reward.h"
#include "framework/scene_kit/game_objects_switcher.h"
#include "framework/ui/screens/popup_base.h"
#include "framework/ui/screens/screen_infos.h"

namespace framework {

enum class ChestPopupState { None = 0, Closed = 1, Opening = 2, Rewarding = 4, ClosedRepeat = 8, Finish = 16 };
BOOST_DESCRIBE_ENUM(ChestPopupState, None, Closed, Opening, Rewarding, ClosedRepeat, Finish)

class ChestPopupShowInfo : public ScreenBaseShowInfo {
public:
    /// Opened in this order.
    std::vector<Ref<ChestReward>> ChestRewards;
    /// Runs when the popup is done; closing it is the caller's business.
    Action Callback;
};

/// Shown exactly in the states of its mask.
class ChestPopupElementCommon : public Component {
public:
    void ApplyNewState(ChestPopupState state);

private:
    int _activeState = 0;

    BOOST_DESCRIBE_CLASS(ChestPopupElementCommon, (Component), (), (), (_activeState))
};

/// Lines the reward views up, collects them and hides them, then calls back.
class ChestPopupRewardsAnimator : public Component {
public:
    virtual void Play(std::vector<Ref<RewardUIElementBase>> rewards, Action callback);
    virtual void CollectReward();
    void RewardCollected(Ref<RewardUIElementBase> view);
    void InvokeCallback();

protected:
    std::vector<Ref<RewardUIElementBase>> _rewards;

private:
    Action _callback;
    int _leftCollectedRewardsCount = 0;

    BOOST_DESCRIBE_CLASS(ChestPopupRewardsAnimator, (Component), (), (), ())
};

class ChestPopupRewardsAnimatorDefault : public ChestPopupRewardsAnimator {
public:
    void Play(std::vector<Ref<RewardUIElementBase>> rewards, Action callback) override;

    /// Where view `index` of `count` stands on a line as wide as `width`, from the line's middle.
    static float LinePosition(float width, int count, int index);

private:
    Routine Animate();
    Routine MoveToLine(const Ref<RectTransform>& root, float duration, const Curve& curve, float delay);

    float _delayBeforeStartMove = 0;
    Required<RectTransform> _rewardsStartRoot;
    float _rewardsStartMoveDuration = 0.3f;
    Curve _rewardsStartMoveCurve;
    float _rewardsStartMoveDelay = 0;
    float _delayBeforeFinalMove = 0.5f;
    Required<RectTransform> _rewardsFinalRoot;
    float _rewardsFinalMoveDuration = 0.3f;
    Curve _rewardsFinalMoveCurve;
    float _rewardFinalMoveDelay = 0;
    float _collectDelay = 0.3f;
    float _hideRewardsDelay = 0.3f;

    RoutineHandle _routine;

    BOOST_DESCRIBE_CLASS(ChestPopupRewardsAnimatorDefault, (ChestPopupRewardsAnimator), (), (),
                         (_delayBeforeStartMove, _rewardsStartRoot, _rewardsStartMoveDuration, _rewardsStartMoveCurve,
                          _rewardsStartMoveDelay, _delayBeforeFinalMove, _rewardsFinalRoot, _rewardsFinalMoveDuration,
                          _rewardsFinalMoveCurve, _rewardFinalMoveDelay, _collectDelay, _hideRewardsDelay))
};

class ChestPopupCommon : public PopupBase {
public:
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;

    virtual void BestRewardCollected();
    virtual void FinishCollect();

    ChestPopupState GetChestPopupState() const { return _chestPopupState; }
    void SetChestPopupState(ChestPopupState state);
    const Ref<RewardChestModel>& CurrentChest() const { return _currentChest; }
    const Ref<ChestReward>& CurrentChestReward() const { return _currentChestReward; }
    const std::vector<Ref<RewardUIElementBase>>& CreatedRewards() const { return _createdRewards; }

protected:
    void Hide() override;

private:
    void CreateChest();
    void DestroyChest();
    void OpenClicked();
    void OpenForAdClicked();
    void SkipClicked();
    void Open();
    void ChestOpened();
    void RewardsCollected();
    void RunCallback();

    GameObjectsSwitcher _bestRewardSwitcher;
    Required<SceneObject> _modelRoot;
    Required<SceneObject> _rewardsSpawnRoot;
    Required<SceneObject> _bestRewardUiRoot;
    Required<Button> _skipButton;
    Required<Button> _openButton;
    Ref<Button> _openForAdButton;
    std::vector<Required<ChestPopupElementCommon>> _chestPopupElements;
    Required<ChestPopupRewardsAnimator> _rewardsAnimator;
    float _chestShowDelay = 0;
    float _delayToCreateNewChest = 1;
    float _closeDelay = 0;

    Ref<ChestReward> _currentChestReward;
    /// Its place in the list, so that a chest listed twice is opened twice.
    int _currentChestIndex = -1;
    Ref<RewardChestModel> _currentChest;
    ChestPopupState _chestPopupState = ChestPopupState::None;
    std::shared_ptr<ChestPopupShowInfo> _showInfo;
    std::vector<Ref<RewardUIElementBase>> _createdRewards;
    RoutineHandle _finishDelay;
    RoutineHandle _createDelay;
    Ref<RewardUIElementBase> _bestRewardUiElement;
    bool _isChestCreated = false;
    bool _isFinished = false;
    bool _hasBest = false;

    BOOST_DESCRIBE_CLASS(ChestPopupCommon, (PopupBase), (), (),
                         (_bestRewardSwitcher, _modelRoot, _rewardsSpawnRoot, _bestRewardUiRoot, _skipButton,
                          _openButton, _openForAdButton, _chestPopupElements, _rewardsAnimator, _chestShowDelay,
                          _delayToCreateNewChest, _closeDelay))
};

} // namespace framework
