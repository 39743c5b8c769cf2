// The animated skin progress bar: each video adds one step to a skin's percentage, which a step of a UI animation
// fills; a full bar then runs a completion flow, on its own, with buttons on the bar, or through the preview popup.
#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "framework/scene_kit/feedback/impact_feedback.h"
#include "framework/scene_kit/game_objects_switcher.h"
#include "framework/scene_kit/screen_component.h"
#include "framework/ui/animation/dynamic_show_hide_ui_elements_sequence.h"
#include "framework/ui/animation/dynamic_ui_element.h"
#include "framework/ui/skins/progress_skin_settings.h"

namespace framework {

class CommonProgressSkinScreen;
class ProgressSkinUiTweenController;

/// What happens once the bar is full. This base finishes at once.
class ProgressSkinUiTweenImplementation : public Component {
public:
    const Ref<ProgressSkinUiTweenController>& Controller() const { return _controller; }
    void SetController(Ref<ProgressSkinUiTweenController> controller) { _controller = std::move(controller); }

    virtual void Create() {}
    virtual void Show() {}
    virtual void Hide() {}
    virtual void StartComplete(Action action, bool isInvoke) {
        if (action && isInvoke)
            action();
    }

private:
    Ref<ProgressSkinUiTweenController> _controller;

    BOOST_DESCRIBE_CLASS(ProgressSkinUiTweenImplementation, (Component), (), (), ())
};

/// The player takes the skin for a video, or skips it. Both buttons wait until the bar is full.
class ProgressSkinUiImplementationWithButtons : public ProgressSkinUiTweenImplementation {
public:
    void Show() override;
    void Hide() override;
    void StartComplete(Action action, bool isInvoke) override;
    void Complete();

private:
    void AddSkinClicked();
    void SkipClicked();

    Required<Button> _addSkinButton, _skipButton;
    Action _completeCallback;

    BOOST_DESCRIBE_CLASS(ProgressSkinUiImplementationWithButtons, (ProgressSkinUiTweenImplementation), (), (),
                         (_addSkinButton, _skipButton))
};

/// Opens the preview popup, which collects or skips and then completes.
class ProgressSkinUiImplementationWithScreen : public ProgressSkinUiTweenImplementation {
public:
    void StartComplete(Action action, bool isInvoke) override;

private:
    ClassRef<CommonProgressSkinScreen> _progressSkinScreen;

    BOOST_DESCRIBE_CLASS(ProgressSkinUiImplementationWithScreen, (ProgressSkinUiTweenImplementation), (), (),
                         (_progressSkinScreen))
};

class ProgressSkinUiTweenController : public Component, public IScreenComponent {
public:
    Event<> OnStopFillingEvent, OnFinishFillingEvent;
    /// Forgets its handlers once it has been raised.
    Event<> OnFinishCompletelyEvent;
    Event<> OnAddNewProgressEvent, OnSkipEvent, OnCollectEvent;

    void Create() override;
    void Initialize(const ShowInfoPtr& info) override;
    void Show() override;
    void Hide() override;
    virtual void AddProgress();

    void Refresh();
    void SetValue(float value);
    void StartFilling();
    void CompleteFilling();
    void CollectReward();
    void SkipReward();
    void FinishCompletely();
    void SwitchAddProgressButtonActivity(bool isActive);

    int TargetValue() const { return _reward->GetSkinInfo(SkinGetType::PercentProgress).Value; }
    int CurrentValue() const { return _reward->ProgressSkinValue(); }
    float CurrentFillAmount() const { return ProgressFill(CurrentValue(), TargetValue()); }
    bool CanAnimate() const { return _hasReward; }
    const Ref<ISkinReward>& Reward() const { return _reward; }
    bool IsCompleted() const { return _isCompleted; }
    const CurrentSkinScreenSettings& CurrentSkinScreenSetting();
    bool IsNextFillIsFinal() const { return _hasReward && CurrentValue() >= TargetValue(); }
    const std::string& AddSkinAdPlacement() { return CurrentSkinScreenSetting().SkinSettings->AddSkinAdPlacement; }

private:
    void WhenLoaded() override { CurrentSkinScreenSettings::Validate(_infoSkinScreenSettings); }
    void AddProgressClicked();

    Required<ProgressSkinUiTweenImplementation> _tweenImplementation;
    Required<DynamicUiElement> _progressSkinDynamicElement;
    std::vector<CurrentSkinScreenSettings> _infoSkinScreenSettings;
    std::vector<ProgressSkinInfo> _skinInfos;
    Ref<SwitchableUiElementBase> _fillingSwitcher;
    Required<Image> _progressImage;
    Ref<Image> _inverseProgressImage;
    Ref<ImageUniversal> _rewardImage;
    Ref<TextUniversal> _skinInfoText;
    Ref<TextUniversal> _progressText;
    GameObjectsSwitcher _hasRewardSwitcher;
    DynamicShowHideUiElementsSequence _noRewardDynamicUiElementSequence, _stopFillingDynamicUiElementSequence;
    float _completeFillingDelay = 0;
    ImpactFeedback _completeSkinProgressImpact = ImpactFeedback::Medium;
    Ref<SwitchableUiElementBase> _completedProgressSwitchableUiElement;
    DynamicShowHideUiElementsSequence _completeDynamicUiElementSequence;
    int _addProgressCount = -1;
    Ref<Button> _addProgressButton;

    Ref<ISkinReward> _reward;
    const CurrentSkinScreenSettings* _currentSkinSettings = nullptr;
    bool _hasReward = false, _hasAddProgressButton = false, _hasInverseProgressImage = false, _isCompleted = false;
    int _availableAddProgress = 0;
    /// The completion that a full bar waits for; a hide stops it.
    RoutineHandle _pendingComplete;

    BOOST_DESCRIBE_CLASS(ProgressSkinUiTweenController, (Component), (), (),
                         (_tweenImplementation, _progressSkinDynamicElement, _infoSkinScreenSettings, _skinInfos,
                          _fillingSwitcher, _progressImage, _inverseProgressImage, _rewardImage, _skinInfoText,
                          _progressText, _hasRewardSwitcher, _noRewardDynamicUiElementSequence,
                          _stopFillingDynamicUiElementSequence, _completeFillingDelay, _completeSkinProgressImpact,
                          _completedProgressSwitchableUiElement, _completeDynamicUiElementSequence, _addProgressCount,
                          _addProgressButton))
};

/// The step of a UI animation that adds one step of progress and fills the bar of the controller on its target.
class ProgressSkinUiTweenSettings : public UiTweenKind<ProgressSkinUiTweenSettings, ProgressSkinUiTweenController> {
public:
    Tween Build(const Ref<ProgressSkinUiTweenController>& controller, AnimationTargetValueType direction) override;
    void Force(ProgressSkinUiTweenController& controller, AnimationTargetValueType direction) override;

    BOOST_DESCRIBE_CLASS(ProgressSkinUiTweenSettings, (UiTweenSettings), (), (), ())
};

/// The step kind that the settings play.
using ProgressSkinUiAnimationTween = UiAnimationTween<ProgressSkinUiTweenSettings>;

} // namespace framework
