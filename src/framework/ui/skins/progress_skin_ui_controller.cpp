/*
 * Fills a skin bar step by step and hands out the skin once it is full. Initialize takes the
 * reward, Show draws its progress and may add a step, and a step stores the progress first and
 * animates towards it after. When the fill ends, OnCompleteFilling tells listeners, and
 * ShowProgress can then open the skin popup if one is set. Hide stops the animation and drops the
 * reward, so Initialize has to run again before the next Show.
 */
#include "framework/ui/skins/progress_skin_ui_controller.h"

#include "engine/core/math.h"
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

void ProgressSkinUiController::Create() {
    _hasInverseProgressImage = static_cast<bool>(_inverseProgressImage);
}

void ProgressSkinUiController::Initialize(const ShowInfoPtr& info) {
    const auto skinInfo = std::dynamic_pointer_cast<IUiProgressSkinInfo>(info);
    if (!skinInfo)
        return;
    _reward = skinInfo->Reward();
    _emptyRewardSwitcher.SwitchFullActivity(false);
    _emptyRewardSwitcher.SwitchActivity(!_reward);
}

// Chosen on first use and kept until Hide, so a change of the opened count meanwhile does not swap
// the settings. The pointer leads into _infoSkinScreenSettings, which must not be resized while it
// is held.
const CurrentSkinScreenSettings& ProgressSkinUiController::CurrentSkinScreenSetting() {
    if (!_currentSkinSettings)
        _currentSkinSettings = &CurrentSkinScreenSettings::Choose(_infoSkinScreenSettings);
    return *_currentSkinSettings;
}

void ProgressSkinUiController::BindButtons(bool isBound) {
    const std::pair<Ref<Button>, void (ProgressSkinUiController::*)()> buttons[] = {
        {_addProgressButton, &ProgressSkinUiController::AddProgressButtonClicked},
        {_addSkinButton, &ProgressSkinUiController::AddSkinButtonClicked},
        {_skipButton, &ProgressSkinUiController::SkipButtonClicked},
    };
    for (const auto& [button, handler] : buttons) {
        if (!button)
            continue;
        // Removing first leaves one subscription per button however often Show runs; when
        // unbinding, the removal is all that happens.
        button->OnClick.Remove(this, handler);
        if (isBound)
            button->OnClick.Add(this, handler);
    }
}

void ProgressSkinUiController::Show() {
    _isCompleted = false;
    if (!_reward)
        return;
    BindButtons(true);
    Refresh();
    // Both branches rely on Refresh having run: the automatic step animates from the fill it drew,
    // and the other branch takes back the _isCollected it set.
    if (_isAutomaticControl)
        AddProgress();
    else
        _isCollected = false;
    for (const ProgressSkinInfo& info : _infos)
        info.ApplyData(_reward->SkinType(), _newSkinText, _illustrationImage);
}

void ProgressSkinUiController::Refresh() {
    const int target = TargetValue(), progress = CurrentValue();
    SetFillAmount(ProgressFill(progress, target));
    // The label stays within the target: 120 of 100 reads as 100, and a target below zero reads as
    // 0.
    SetText(std::clamp(progress, 0, std::max(target, 0)));
    const bool isComplete = _reward->IsProgressCompleted(SkinGetType::PercentProgress);
    _completedProgressSwitcher.SwitchActivity(isComplete);
    if (_completedProgressSwitchableUiElement)
        _completedProgressSwitchableUiElement->SwitchActivity(isComplete);
    if (_rewardImage)
        _rewardImage->SetSprite(isComplete ? _reward->GetSprite() : _reward->InactiveSprite());
    // Hide reads _isCompleted to decide on a reset. _isCollected is cleared when a step starts and
    // set again here when its fill ends.
    _isCompleted = isComplete;
    _isCollected = true;
}

void ProgressSkinUiController::SetFillAmount(float value) {
    _progressImage->SetFillAmount(value);
    if (_hasInverseProgressImage)
        _inverseProgressImage->SetFillAmount(1 - value);
}

void ProgressSkinUiController::SetText(int value) {
    if (_progressText)
        _progressText->SetText(FormatText(CurrentSkinScreenSetting().SkinSettings->ProgressTextFormat, value), false);
}

bool ProgressSkinUiController::IsTargetCompleted() const {
    const float a = _targetFillAmount, b = 1;
    return std::abs(a - b) <
           std::max(0.000001f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

bool ProgressSkinUiController::IsNextFillIsFinal() {
    if (!_reward)
        return false;
    // Looks ahead without adding: with a step of 20 and a target of 100, progress 80 gives true
    // and 70 gives false.
    return CurrentValue() + CurrentSkinScreenSetting().SkinSettings->ProgressForAdd >= TargetValue();
}

void ProgressSkinUiController::AddProgress() {
    // A target fill of 0 makes IsTargetCompleted false, so nobody waits for a skin that does not
    // exist.
    if (!_reward) {
        _isCollected = true;
        _targetFillAmount = 0;
        return;
    }
    _isCollected = false;
    // Stored before the animation, so stopping the tween loses no progress.
    _reward->Collect(SkinValue(CurrentSkinScreenSetting().SkinSettings->ProgressForAdd, SkinGetType::PercentProgress,
                               AnalyticsKeys::Skins::UnlockSkinTypes::PercentProgress, false),
                     false);
    RefreshWithAnimation();
}

// Both stages need stopping: the delay may still be about to start a tween, or the tween may
// already be running, and either would compete with a new fill.
void ProgressSkinUiController::StopAll() {
    _pendingFill.Stop();
    _fillTween.Kill();
}

void ProgressSkinUiController::RefreshWithAnimation() {
    StopAll();
    const int target = TargetValue();
    const float targetFill = Clamp01(ProgressFill(CurrentValue(), target));
    _targetFillAmount = targetFill;
    const float from = _progressImage->FillAmount();
    // A bar already in place gets a duration of 0 but still takes the same route through the delay
    // and the tween.
    const float fillTime = std::abs(from - targetFill) < 0.00001f ? 0 : _animationFillTime;
    const auto start = [this, from, targetFill, fillTime, target] {
        const auto step = [this, target](float value) {
            SetFillAmount(value);
            // The cast drops the fraction, so a fill of 0.456 with a target of 100 shows 45;
            // Refresh sets the stored value at the end.
            SetText(static_cast<int>(static_cast<float>(std::max(target, 0)) * value));
        };
        const auto finish = [this] {
            TapticManager::Instance()->Impact(_completeSkinProgressImpact);
            // Comes before the event so that listeners find the final picture and flags.
            Refresh();
            OnCompleteFilling.Raise();
        };
        _fillTween = Tweens::FromTo(this, from, targetFill, fillTime, Callback<float>(this, step))
                         .SetUnscaled()
                         .OnComplete({this, finish});
    };
    _pendingFill = DelayManager::Instance()->ExecuteInTimeUnscaled(_animationDelayToFill, {this, start});
}

// With a popup the callback is held until the popup completes; without one it runs at once, after
// OnShowProgressScreen.
void ProgressSkinUiController::ShowProgress(Action callback) {
    _showCallback = std::move(callback);
    if (!_progressSkinScreen) {
        OnShowProgressScreen.Raise();
        InvokeShowEvent();
        return;
    }
    auto info = std::make_shared<CommonProgressSkinScreenInfo>();
    info->SkinReward = _reward;
    info->CompleteCallback = {this, [this] { InvokeCompleteEvent(); }};
    info->CollectCallback = {this, [this] { CollectReward(); }};
    info->SkipCallback = {this, [this] { SkipReward(); }};
    ScreensManager::Instance()->ShowPopup(_progressSkinScreen, info);
    OnShowProgressScreen.Raise();
}

void ProgressSkinUiController::InvokeCompleteEvent() {
    // The callback is taken out of the field before it is called, so it runs once and may itself
    // store a new one. Without a popup ShowProgress has already called it.
    if (_progressSkinScreen)
        if (Action callback = std::exchange(_showCallback, {}))
            callback();
    OnProgressScreenCompleted.RaiseOnce();
}

void ProgressSkinUiController::InvokeShowEvent() {
    if (_showCallback)
        _showCallback();
}

void ProgressSkinUiController::CollectReward() {
    _reward->Collect();
    _reward->Use();
    _reward->ResetProgressSkin();
}

void ProgressSkinUiController::SkipReward() {
    _reward->ResetProgressSkin();
}

void ProgressSkinUiController::AddProgressButtonClicked() {
    const auto done = [this](bool isSuccess) {
        if (isSuccess)
            AddProgress();
    };
    AdvertisementManager::Instance()->ShowVideo({this, done},
                                                CurrentSkinScreenSetting().SkinSettings->AddProgressAdPlacement);
}

void ProgressSkinUiController::AddSkinButtonClicked() {
    const auto done = [this](bool isSuccess) {
        if (!isSuccess)
            return;
        // CollectReward resets the progress itself, so clearing the flag keeps Hide from doing it
        // again.
        _isCompleted = false;
        CollectReward();
        InvokeCompleteEvent();
    };
    AdvertisementManager::Instance()->ShowVideo({this, done},
                                                CurrentSkinScreenSetting().SkinSettings->AddSkinAdPlacement);
}

void ProgressSkinUiController::SkipButtonClicked() {
    ScreensManager::Instance()->BlockUi(ScreenBlockType::Default);
    SkipReward();
    InvokeCompleteEvent();
}

void ProgressSkinUiController::Hide() {
    _currentSkinSettings = nullptr;
    BindButtons(false);
    // A full bar starts over here only when no popup is set; otherwise the popup's collect and
    // skip callbacks do the reset. It must happen before the reward is dropped below.
    if (_isCompleted && !_progressSkinScreen && _reward)
        _reward->ResetProgressSkin();
    StopAll();
    _reward = {};
}

} // namespace framework
