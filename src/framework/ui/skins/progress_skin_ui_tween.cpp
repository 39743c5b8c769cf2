/*
 * Carries a skin's progress bar from the press for a video to the finished reward. A successful
 * video plays the bar's UI animation, whose Build adds one step, tweens the image from the old
 * fill to the new one and ends in CompleteFilling. Refresh then redraws from the reward's values
 * and, on a full bar, schedules the implementation's StartComplete. The implementation lets the
 * player answer by buttons or a popup, or finishes at once in the base. Initialize has to supply a
 * reward before anything can fill.
 */
#include "framework/ui/skins/progress_skin_ui_tween.h"

#include "engine/tween/tweens.h"
#include "framework/runtime/delay_manager.h"
#include "framework/services/ads/advertisement_manager.h"
#include "framework/shell/haptics/taptic_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "framework/ui/skins/common_progress_skin_screen.h"
#include "framework/ui/widgets/image_universal.h"
#include "framework/ui/widgets/switchable_ui_element_base.h"
#include "framework/ui/widgets/text_universal.h"

namespace framework {

void ProgressSkinUiImplementationWithButtons::Show() {
    // Removing first keeps a repeated Show, with no Hide between, from adding each click handler
    // twice.
    Hide();
    _addSkinButton->OnClick.Add(this, &ProgressSkinUiImplementationWithButtons::AddSkinClicked);
    _skipButton->OnClick.Add(this, &ProgressSkinUiImplementationWithButtons::SkipClicked);
}

void ProgressSkinUiImplementationWithButtons::Hide() {
    _addSkinButton->OnClick.Remove(this, &ProgressSkinUiImplementationWithButtons::AddSkinClicked);
    _skipButton->OnClick.Remove(this, &ProgressSkinUiImplementationWithButtons::SkipClicked);
}

// Stores the action without running it, whatever the flag says. A stored action is what arms the
// two buttons, and a later call replaces it.
void ProgressSkinUiImplementationWithButtons::StartComplete(Action action, bool) {
    _completeCallback = std::move(action);
}

void ProgressSkinUiImplementationWithButtons::Complete() {
    if (_completeCallback)
        _completeCallback();
}

// Until the bar is full there is no completion to answer, and each press answers the one it finds.
void ProgressSkinUiImplementationWithButtons::AddSkinClicked() {
    if (!_completeCallback)
        return;
    // The callback is tested again because a skip or an earlier success may have used it up while
    // the video was playing; the reward would otherwise be collected after it had been answered.
    const auto done = [this](bool isSuccess) {
        if (!isSuccess || !_completeCallback)
            return;
        Controller()->CollectReward();
        std::exchange(_completeCallback, {})();
    };
    AdvertisementManager::Instance()->ShowVideo({this, done}, Controller()->AddSkinAdPlacement());
}

void ProgressSkinUiImplementationWithButtons::SkipClicked() {
    if (!_completeCallback)
        return;
    // Taken out before SkipReward, which raises OnSkipEvent: a handler that leads back to either
    // button then finds nothing left to answer.
    Action callback = std::exchange(_completeCallback, {});
    Controller()->SkipReward();
    callback();
}

void ProgressSkinUiImplementationWithScreen::StartComplete(Action action, bool) {
    auto info = std::make_shared<CommonProgressSkinScreenInfo>();
    // The lambdas capture this local Ref by value, so the popup's answers go to the controller
    // without touching this implementation.
    const Ref<ProgressSkinUiTweenController> controller = Controller();
    info->SkinReward = controller->Reward();
    info->CompleteCallback = std::move(action);
    info->CollectCallback = {controller, [controller] { controller->CollectReward(); }};
    info->SkipCallback = {controller, [controller] { controller->SkipReward(); }};
    ScreensManager::Instance()->ShowPopup(_progressSkinScreen, info);
}

void ProgressSkinUiTweenController::Create() {
    _hasInverseProgressImage = static_cast<bool>(_inverseProgressImage);
    _hasAddProgressButton = static_cast<bool>(_addProgressButton);
    _completeDynamicUiElementSequence.Create();
    _stopFillingDynamicUiElementSequence.Create();
    _noRewardDynamicUiElementSequence.Create();
    // The controller is handed over before Create, so an implementation may already use
    // Controller() there.
    _tweenImplementation->SetController(this);
    _tweenImplementation->Create();
}

const CurrentSkinScreenSettings& ProgressSkinUiTweenController::CurrentSkinScreenSetting() {
    // Chosen on first use and kept until Hide clears it, so the step size, text format and ad
    // placements of one showing come from the same entry.
    if (!_currentSkinSettings)
        _currentSkinSettings = &CurrentSkinScreenSettings::Choose(_infoSkinScreenSettings);
    return *_currentSkinSettings;
}

void ProgressSkinUiTweenController::Initialize(const ShowInfoPtr& info) {
    // An info of another kind changes nothing: the controller keeps the reward and state it had.
    const auto skinInfo = std::dynamic_pointer_cast<IUiProgressSkinInfo>(info);
    if (!skinInfo)
        return;
    _isCompleted = false;
    _reward = skinInfo->Reward();
    _hasReward = static_cast<bool>(_reward);
    _hasRewardSwitcher.SwitchFullActivity(true);
    _hasRewardSwitcher.SwitchActivity(_hasReward, false);
    _completeDynamicUiElementSequence.ForceHide();
    _stopFillingDynamicUiElementSequence.ForceHide();
    _noRewardDynamicUiElementSequence.ForceHide();
    if (!_hasReward) {
        if (_completedProgressSwitchableUiElement)
            _completedProgressSwitchableUiElement->SwitchActivity(false);
        _noRewardDynamicUiElementSequence.ForceShow();
        return;
    }
    // This also covers a bar that is already full on opening: its completion is scheduled with no
    // new video.
    Refresh();
    for (const ProgressSkinInfo& entry : _skinInfos)
        entry.ApplyData(_reward->SkinType(), _skinInfoText, _rewardImage);
    // Zero or a negative count, such as the default -1, means practically no limit. A count of 3
    // allows three successful videos; the third brings the counter to 0 and hides the button.
    _availableAddProgress = _addProgressCount > 0 ? _addProgressCount : std::numeric_limits<int>::max();
    if (_hasAddProgressButton)
        SwitchAddProgressButtonActivity(true);
}

void ProgressSkinUiTweenController::Show() {
    if (_hasAddProgressButton) {
        _addProgressButton->OnClick.Remove(this, &ProgressSkinUiTweenController::AddProgressClicked);
        _addProgressButton->OnClick.Add(this, &ProgressSkinUiTweenController::AddProgressClicked);
    }
    _tweenImplementation->Show();
}

void ProgressSkinUiTweenController::Hide() {
    _currentSkinSettings = nullptr;
    if (_hasAddProgressButton)
        _addProgressButton->OnClick.Remove(this, &ProgressSkinUiTweenController::AddProgressClicked);
    _tweenImplementation->Hide();
    // A completion still waiting would open over whatever comes next, for progress that is reset here.
    _pendingComplete.Stop();
    // A full bar is emptied even if the player closed it without an answer. The flag can't be set
    // without a reward, since Initialize clears it before storing an empty one.
    if (_isCompleted)
        _reward->ResetProgressSkin();
    _completeDynamicUiElementSequence.Close();
    _stopFillingDynamicUiElementSequence.Close();
    _noRewardDynamicUiElementSequence.Close();
}

void ProgressSkinUiTweenController::Refresh() {
    SetValue(CurrentFillAmount());
    const bool isCompleted = CurrentValue() >= TargetValue();
    if (_completedProgressSwitchableUiElement)
        _completedProgressSwitchableUiElement->SwitchActivity(isCompleted);
    _isCompleted = isCompleted;
    if (!isCompleted)
        return;
    const auto complete = [this] {
        OnFinishFillingEvent.Raise();
        _tweenImplementation->StartComplete({this, [this] { FinishCompletely(); }}, true);
    };
    // Refresh may run again while a completion is waiting; replacing the old one restarts the
    // delay and keeps the completion from starting twice.
    _pendingComplete.Stop();
    _pendingComplete = DelayManager::Instance()->ExecuteInTimeUnscaled(_completeFillingDelay, {this, complete});
}

void ProgressSkinUiTweenController::SetValue(float value) {
    const float v = Clamp01(value);
    _progressImage->SetFillAmount(v);
    if (_hasInverseProgressImage)
        _inverseProgressImage->SetFillAmount(1 - v);
    // The reward test guards TargetValue, which dereferences it. The number shown follows the
    // animated fill and is cut, not rounded: 0.457 of a target of 100 shows 45.
    if (_progressText && _hasReward)
        _progressText->SetText(FormatText(CurrentSkinScreenSetting().SkinSettings->ProgressTextFormat,
                                          static_cast<int>(v * static_cast<float>(std::max(TargetValue(), 0)))),
                               false);
}

void ProgressSkinUiTweenController::StartFilling() {
    if (_fillingSwitcher)
        _fillingSwitcher->SwitchActivity(true);
    AddProgress();
}

void ProgressSkinUiTweenController::AddProgress() {
    _reward->AddSkinProgressValue(CurrentSkinScreenSetting().SkinSettings->ProgressForAdd);
}

void ProgressSkinUiTweenController::CompleteFilling() {
    TapticManager::Instance()->Impact(_completeSkinProgressImpact);
    if (_fillingSwitcher)
        _fillingSwitcher->SwitchActivity(false);
    // Refresh has to come first: it sets _isCompleted, which picks the sequence to show on the
    // next line.
    Refresh();
    (_isCompleted ? _completeDynamicUiElementSequence : _stopFillingDynamicUiElementSequence).Show({}, false);
    OnStopFillingEvent.Raise();
}

// _isCompleted stays set here, so AddProgressClicked goes on refusing presses, whereas SkipReward
// clears it.
void ProgressSkinUiTweenController::CollectReward() {
    _reward->Collect();
    _reward->Use();
    _reward->ResetProgressSkin();
    OnCollectEvent.Raise();
}

void ProgressSkinUiTweenController::SkipReward() {
    _isCompleted = false;
    _reward->ResetProgressSkin();
    OnSkipEvent.Raise();
}

void ProgressSkinUiTweenController::FinishCompletely() {
    OnFinishCompletelyEvent.RaiseOnce();
}

void ProgressSkinUiTweenController::SwitchAddProgressButtonActivity(bool isActive) {
    if (_hasAddProgressButton)
        _addProgressButton->GetSceneObject().SetActive(isActive);
}

void ProgressSkinUiTweenController::AddProgressClicked() {
    // A full bar takes no more videos: the progress would pass its target and start a second completion.
    if (!_hasReward || _isCompleted)
        return;
    const auto done = [this](bool isSuccess) {
        if (!isSuccess || _isCompleted)
            return;
        if (--_availableAddProgress <= 0)
            SwitchAddProgressButtonActivity(false);
        // No progress is added here directly. Playing the element towards its target is expected
        // to reach ProgressSkinUiTweenSettings::Build, which calls StartFilling, so the element's
        // animation needs that step.
        _progressSkinDynamicElement->Animate(AnimationTargetValueType::Target);
        OnAddNewProgressEvent.Raise();
    };
    AdvertisementManager::Instance()->ShowVideo({this, done},
                                                CurrentSkinScreenSetting().SkinSettings->AddProgressAdPlacement);
}

Tween ProgressSkinUiTweenSettings::Build(const Ref<ProgressSkinUiTweenController>& controller,
                                         AnimationTargetValueType direction) {
    // Playing back towards the start yields an empty tween and takes no progress away; so does a
    // controller without a reward.
    if (direction == AnimationTargetValueType::Start || !controller->CanAnimate())
        return {};
    // Has to be read before StartFilling changes the value. With 40 of 100 reached and a step of
    // 20, start is taken at 40 and end at 60; read afterwards, both would be 60 and the bar
    // wouldn't move.
    const float start = controller->CurrentFillAmount();
    controller->StartFilling();
    const float end = controller->CurrentFillAmount();
    return Tweens::FromTo(controller, start, end, GetDuration(direction),
                          Callback<float>(controller, [controller](float value) { controller->SetValue(value); }))
        .OnComplete({controller, [controller] { controller->CompleteFilling(); }});
}

void ProgressSkinUiTweenSettings::Force(ProgressSkinUiTweenController& controller, AnimationTargetValueType) {
    // Redraws the present value and adds no step, so forcing the animation to its end grants no
    // progress.
    if (controller.CanAnimate())
        controller.Refresh();
}

} // namespace framework
