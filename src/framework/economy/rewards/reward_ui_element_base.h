// The view of one reward, wherever rewards are handed out.
#pragma once

#include "engine/ui/image.h"
#include "framework/scene_kit/feedback/game_impact_info.h"
#include "framework/scene_kit/game_objects_switcher.h"
#include "framework/ui/animation/dynamic_show_hide_ui_elements_sequence.h"
#include "framework/ui/widgets/text_universal.h"

namespace framework {

class RewardSO;
class RewardUIElementBase;

/// A reward with a value of its own.
struct CommonRewardEntity {
    double Value = 0;
    Ref<RewardSO> Reward;

    /// Takes the value as the reward's multiplier.
    void Collect() const;

    BOOST_DESCRIBE_CLASS(CommonRewardEntity, (), (Value, Reward), (), ())
};

/// Something more that a view does when it is collected.
class RewardUiExt : public Object {
public:
    const Ref<RewardUIElementBase>& RewardUIElement() const { return _rewardUiElement; }

    void Initialize(Ref<RewardUIElementBase> uiElement);
    void Dispose() { DisposeImpl(); }
    Task Collect(bool shouldCollectReward) { return shouldCollectReward ? CollectTask() : Task(); }

protected:
    virtual Task CollectTask() { return {}; }
    virtual void InitializeImpl() {}
    virtual void DisposeImpl() {}

private:
    Ref<RewardUIElementBase> _rewardUiElement;

    BOOST_DESCRIBE_CLASS(RewardUiExt, (), (), (), ())
};

/// Its owner initialises it, collects it, and disposes it before destroying or pooling it.
class RewardUIElementBase : public Component {
public:
    enum class CollectSwitchType { None, Before, After };
    BOOST_DESCRIBE_NESTED_ENUM(CollectSwitchType, None, Before, After)

    Event<Ref<RewardUIElementBase>> OnCollected;

    /// `showCallback` runs once the view has appeared; without a sequence, only through ForceSkip.
    virtual void Initialize(const CommonRewardEntity& entity, Action showCallback = {});
    virtual void Initialize(Ref<RewardSO> info, Action showCallback = {});
    virtual void Dispose();
    virtual Task Collect(bool shouldCollectReward, Action callback = {});
    virtual void Hide();
    virtual void Refresh();
    void ForceSkip();

    Ref<SceneObject> ImageTransform() const { return &_rewardImage->GetSceneObject(); }
    Ref<Sprite> GetSprite() const { return _rewardImage->GetSprite(); }
    const Ref<RewardSO>& Reward() const { return _reward; }
    const std::optional<CommonRewardEntity>& RewardEntity() const { return _rewardEntity; }
    /// Whether it has finished appearing.
    bool IsComplete() const { return _isComplete; }
    /// An extension that grants the reward by itself clears this.
    bool ShouldCollectReward() const { return _shouldCollectReward; }
    void SetShouldCollectReward(bool shouldCollect) { _shouldCollectReward = shouldCollect; }

private:
    void FinishShow();

    Ref<TextUniversal> _rewardText;
    /// A term with the amount as {0}; when empty, the amount stands alone.
    std::string _rewardTextFormat;
    Required<Image> _rewardImage;
    /// On until the reward is collected.
    GameObjectsSwitcher _collectSwitcher;
    CollectSwitchType _collectSwitch = CollectSwitchType::After;
    DynamicShowHideUiElementsSequence _sequence;
    float _spawnSoundDelay = 0;
    Ref<ISoundUnit> _spawnSound;
    std::vector<Owned<RewardUiExt>> _exts;

    Ref<RewardSO> _reward;
    std::optional<CommonRewardEntity> _rewardEntity;
    Action _showCallback;
    RoutineHandle _delay;
    bool _isComplete = false;
    bool _shouldCollectReward = false;

    BOOST_DESCRIBE_CLASS(RewardUIElementBase, (Component), (), (),
                         (_rewardText, _rewardTextFormat, _rewardImage, _collectSwitcher, _collectSwitch, _sequence,
                          _spawnSoundDelay, _spawnSound, _exts))
};

} // namespace framework
