/*
 * Folds the settings panel out and in, and wires its buttons to the audio, vibration and purchase
 * singletons. Requests go through SetOpen() to SwitchOpening(), which first stops any fold under
 * way, then either jumps to the end values or starts Fold() as a routine. Running tweens and the
 * delayed hide are kept in members so that the next request can cancel them.
 */
#include "framework/shell/widgets/animated_settings_component.h"

#include "engine/ui/ui_tweens.h"
#include "framework/runtime/delay_manager.h"
#include "framework/services/purchases/in_app_manager.h"
#include "framework/shell/audio/audio_system.h"
#include "framework/shell/haptics/taptic_manager.h"
#include "framework/shell/haptics/taptic_manager_save_data.h"

namespace framework {

namespace {

template <class System>
void WireAudioButton(SwitchableUiImage& button) {
    button.Initialize([] { System::Instance()->SwitchAudioAvailability(); },
                      [] { return System::Instance()->IsAudioEnabled(); });
}

} // namespace

void AnimatedSettingsComponent::SetOpen(bool isOpen) {
    _isOpen = isOpen;
    SwitchOpening(_isCreated);
}

void AnimatedSettingsComponent::Create() {
    if (_isCreated)
        return;
    // Comes before _isCreated is set, so the default state appears without animation.
    SetOpen(_isDefaultOpen);
    _isCreated = true;
}

void AnimatedSettingsComponent::Initialize(const std::shared_ptr<ScreenBaseShowInfo>&) {
    WireAudioButton<MusicAudioSystem>(*_trackButton);
    WireAudioButton<SfxAudioSystem>(*_sfxButton);
    _tapticButton->Initialize([] { TapticManager::Instance()->SwitchTapticAvailability(); },
                              [] { return *TapticManagerSaveData::IsEnabled; });
    // Restoring has no on/off state, so its button gets an empty state getter.
    if (_restoreButton)
        _restoreButton->Initialize([] { InAppManager::Instance()->RestorePurchase(); }, {});
    for (const auto& button : _settingsButtons)
        button->Initialize({this, &AnimatedSettingsComponent::SwitchSettingsAvailability},
                           [panel = Ref(this)] { return panel && panel->IsOpen(); });
}

void AnimatedSettingsComponent::SwitchOpening(bool isAnimated) {
    StopFolding();
    // Follows the target state at once, so a panel that is folding in already lets go of raycasts.
    _background->SetRaycastTarget(_isOpen);
    _backgroundMask->SetRaycastTarget(_isOpen);
    // An inactive panel skips the routine and takes its end values directly below.
    if (isAnimated && IsActiveAndEnabled()) {
        _folding = StartRoutine(Fold());
        return;
    }
    _buttonsRoot->SetActive(_isOpen);
    _backgroundMask->SetFillAmount(_isOpen ? 1 : 0);
    SetButtonsScale(_isOpen ? 1 : 0);
}

Routine AnimatedSettingsComponent::Fold() {
    // Zero when SwitchOpening() is called directly before Create().
    const float duration = _isCreated ? _scalingDuration : 0;
    const float end = _isOpen ? 1 : 0;
    // With a delay of 0.1, three buttons start opening at 0, 0.1 and 0.2 seconds. Folding in, they
    // start together, so they are done when the pending hide is due.
    const bool isStaggered = _isCreated && _isOpen && _delayBetweenShowButtons > 0;

    _buttonsRoot->SetActive(true);
    // Starts from the opposite end: opening scales from 0 to 1, closing from 1 to 0.
    SetButtonsScale(1 - end);
    _tweens.push_back(UiTweens::FillAmount(_backgroundMask, end, duration).SetEase(_openCurve));
    // The root stays active until the scaling has had its time, or the buttons would vanish at
    // once.
    if (!_isOpen)
        _pendingHide =
            DelayManager::Instance()->ExecuteInTime(duration, {this, [this] { _buttonsRoot->SetActive(false); }});
    for (const auto& button : _animatedShowButtons) {
        _tweens.push_back(Tweens::Scale(&button->GetSceneObject(), end, duration).SetEase(_openCurve));
        if (isStaggered)
            co_await Wait::Seconds(_delayBetweenShowButtons);
    }
}

// The pending hide must go too: with a duration of 0.3, a panel reopened 0.1 seconds into closing
// would otherwise lose its buttons 0.2 seconds later.
void AnimatedSettingsComponent::StopFolding() {
    _folding.Stop();
    _pendingHide.Stop();
    for (const Tween& tween : std::exchange(_tweens, {}))
        tween.Kill();
}

void AnimatedSettingsComponent::SetButtonsScale(float scale) const {
    for (const auto& button : _animatedShowButtons)
        button->GetSceneObject().SetLocalScale(Vector3(scale));
}

} // namespace framework
