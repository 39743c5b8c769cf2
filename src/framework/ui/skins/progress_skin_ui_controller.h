// The panel that fills a skin's percentage bar one step at a time, and presents the finished skin, itself or through
// the preview popup.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "framework/scene_kit/feedback/impact_feedback.h"
#include "framework/scene_kit/game_objects_switcher.h"
#include "framework/scene_kit/screen_component.h"
#include "framework/ui/skins/progress_skin_settings.h"

namespace framework {

// A declaration is enough here because the panel holds only a ClassRef to the popup; code that
// opens it needs the full header.
class CommonProgressSkinScreen;

class ProgressSkinUiController : public Component, public IScreenComponent {
public:
    Event<> OnShowProgressScreen;
    /// Forgets its handlers after each raise.
    Event<> OnProgressScreenCompleted;
    Event<> OnCompleteFilling;

    void Create() override;
    void Initialize(const ShowInfoPtr& info) override;
    void Show() override;
    void Hide() override;
    virtual void ShowProgress(Action callback);
    /// Saves one step and animates the bar to it; the skin is not obtained here.
    virtual void AddProgress();
    /// With a popup, first runs the callback that ShowProgress stored.
    virtual void InvokeCompleteEvent();
    virtual void InvokeShowEvent();
    virtual void Refresh();

    // Neither this nor IsNextFillIsFinal is const, so const members such as IsTargetCompleted
    // can't call them.
    const CurrentSkinScreenSettings& CurrentSkinScreenSetting();
    bool IsTargetCompleted() const;
    bool IsNextFillIsFinal();
    void StopAll();
    void RefreshWithAnimation();
    void SetFillAmount(float value);
    void SetText(int value);
    void CollectReward();
    void SkipReward();

    // Hands out the panel's own handle by reference, so a caller that must keep the reward beyond
    // a later change of _reward should copy the Ref.
    const Ref<ISkinReward>& Reward() const { return _reward; }
    // Completed and collected are stored as two separate flags; neither getter works its answer
    // out from the reward's saved value.
    bool IsCompleted() const { return _isCompleted; }
    bool IsCollected() const { return _isCollected; }
    float TargetFillAmount() const { return _targetFillAmount; }

private:
    void WhenLoaded() override { CurrentSkinScreenSettings::Validate(_infoSkinScreenSettings); }

    // Both value getters dereference _reward unchecked, so a reward must be set before either is
    // called. They read different records of the same kind: the skin info gives the target, the
    // progress info gives what has been reached.
    int TargetValue() const { return _reward->GetSkinInfo(SkinGetType::PercentProgress).Value; }
    int CurrentValue() const { return _reward->GetSkinProgressInfo(SkinGetType::PercentProgress).Value; }
    void AddProgressButtonClicked();
    void AddSkinButtonClicked();
    void SkipButtonClicked();
    void BindButtons(bool isBound);

    Required<Image> _progressImage;
    Ref<Image> _inverseProgressImage;
    Ref<Image> _rewardImage;
    Ref<TextUniversal> _progressText;
    Ref<TextUniversal> _newSkinText;
    Ref<ImageUniversal> _illustrationImage;
    ImpactFeedback _completeSkinProgressImpact = ImpactFeedback::Medium;
    GameObjectsSwitcher _completedProgressSwitcher;
    Ref<SwitchableUiElementBase> _completedProgressSwitchableUiElement;
    Ref<Button> _addProgressButton, _addSkinButton, _skipButton;
    bool _isAutomaticControl = false;
    float _animationDelayToFill = 1;
    float _animationFillTime = 1;
    GameObjectsSwitcher _emptyRewardSwitcher;
    /// The preview popup, by class; none presents the skin on the panel itself.
    ClassRef<CommonProgressSkinScreen> _progressSkinScreen;
    std::vector<CurrentSkinScreenSettings> _infoSkinScreenSettings;
    std::vector<ProgressSkinInfo> _infos;

    Ref<ISkinReward> _reward;
    // Non-owning. If it points into _infoSkinScreenSettings, resizing that vector leaves it
    // dangling, so clear it first.
    const CurrentSkinScreenSettings* _currentSkinSettings = nullptr;
    bool _isCompleted = false;
    // Held apart from _fillTween, so code that cancels a fill has two handles to deal with: a
    // routine not yet run and a tween already playing.
    RoutineHandle _pendingFill;
    Tween _fillTween;
    Action _showCallback;
    bool _hasInverseProgressImage = false;
    bool _isCollected = false;
    float _targetFillAmount = 0;

    // Only the members named here are visible to description-based reflection. The run-time state
    // from _reward down is left out, and a new configurable field has to be both declared above
    // and added to this list.
    BOOST_DESCRIBE_CLASS(ProgressSkinUiController, (Component), (), (),
                         (_progressImage, _inverseProgressImage, _rewardImage, _progressText, _newSkinText,
                          _illustrationImage, _completeSkinProgressImpact, _completedProgressSwitcher,
                          _completedProgressSwitchableUiElement, _addProgressButton, _addSkinButton, _skipButton,
                          _isAutomaticControl, _animationDelayToFill, _animationFillTime, _emptyRewardSwitcher,
                          _progressSkinScreen, _infoSkinScreenSettings, _infos))
};

} // namespace framework
