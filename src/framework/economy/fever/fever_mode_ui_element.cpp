/*
 * Keeps the view in step with a fever model through the model's events. Initialize subscribes and
 * paints the state as it stands; after that each handler changes the parts that its event
 * concerns, and Dispose takes the subscriptions back. The countdown is drawn by a separate object
 * that follows the fever's timer, and the screen variant takes its model from the show info.
 */
#include "framework/economy/fever/fever_mode_ui_element.h"

#include "framework/ui/screens/screen_infos.h"

namespace framework {

void FeverModeActivationUiImpl::Initialize(Ref<TimerBase> timer) {
    // Lets go of the earlier timer first, so that its ticks no longer refresh this view.
    Dispose();
    _timer = std::move(timer);
    if (_timer)
        _timer->OnTick.Add(this, &FeverModeActivationUiImpl::OnTick);
}

void FeverModeActivationUiImpl::Dispose() {
    if (_timer)
        _timer->OnTick.Remove(this, &FeverModeActivationUiImpl::OnTick);
    _timer = {};
}

float FeverModeActivationUiImpl::ElapsedShare() const {
    // At 2.5 of 10 seconds this is 0.25. The timer is not checked here, so a caller must have one.
    return _timer->EndValue() > 0 ? _timer->CurrentValue() / _timer->EndValue() : 1;
}

void FeverModeActivationUiBar::Refresh() {
    if (!_timer)
        return;
    const float share = ElapsedShare();
    // A share of 0.25 is drawn as a bar three quarters full, or one quarter full with _from1To0
    // off.
    _barImage->SetFillAmount(_from1To0 ? 1 - share : share);
}

void FeverModeActivationUiTimeLeft::Refresh() {
    if (!_timer)
        return;
    const float left = _timer->EndValue() - _timer->CurrentValue();
    _text->SetText(_textFormat, FormatArgs{ToText(left, _numberFormat)});
}

void FeverModeUiElement::CreateSetup() {
    // One animation without the other counts as none, and both ends of a fever then use the plain
    // switch.
    _hasActivationDynamic = _activateDynamic && _activateHideDynamic;
    if (_hasActivationDynamic) {
        _activateDynamic->Setup();
        _activateHideDynamic->Setup();
    }
}

void FeverModeUiElement::Initialize(Ref<FeverModeInfo> info) {
    // Comes before the null check, so passing no model simply detaches the view, and a repeated
    // call does not subscribe the handlers twice.
    Dispose();
    _info = std::move(info);
    if (!_info)
        return;
    _info->OnProgressUpdated.Add(this, &FeverModeUiElement::OnProgressUpdated);
    _info->OnReadyToActivate.Add(this, &FeverModeUiElement::OnReadyToActivate);
    _info->OnActivated.Add(this, &FeverModeUiElement::OnActivated);
    _info->OnFinished.Add(this, &FeverModeUiElement::OnFinished);
    _info->OnActivationCountEmptied.Add(this, &FeverModeUiElement::OnActivationCountEmptied);
    if (_activateButton)
        _activateButton->OnClick.Add(this, &FeverModeUiElement::ActivateClicked);

    // A model that is already under way is shown as it stands, not as a fresh one.
    ShowProgress();
    _readyActivateSwitchable->SwitchActivity(_info->AllowActivation() && !_info->IsActive());
    _activateSwitchable->SwitchActivity(_info->IsActive());
    // The countdown may still follow an earlier model's timer, so it is released whether or not a
    // fever runs now.
    _activationImpl->Dispose();
    // A model can be active without a timer, after Disable or SetIsActive; the active look is then
    // shown with no countdown.
    if (_info->IsActive() && _info->ActivationTimer()) {
        _activationImpl->Initialize(_info->ActivationTimer());
        _activationImpl->Refresh();
    }
    _emptySwitchable->SwitchActivity(_info->ActivationCountLeft() <= 0);
}

void FeverModeUiElement::Dispose() {
    if (_info) {
        _info->OnProgressUpdated.Remove(this, &FeverModeUiElement::OnProgressUpdated);
        _info->OnReadyToActivate.Remove(this, &FeverModeUiElement::OnReadyToActivate);
        _info->OnActivated.Remove(this, &FeverModeUiElement::OnActivated);
        _info->OnFinished.Remove(this, &FeverModeUiElement::OnFinished);
        _info->OnActivationCountEmptied.Remove(this, &FeverModeUiElement::OnActivationCountEmptied);
    }
    _info = {};
    if (_activateButton)
        _activateButton->OnClick.Remove(this, &FeverModeUiElement::ActivateClicked);
}

void FeverModeUiElement::ShowProgress() {
    _progressImage->SetFillAmount(_info->RelativeValue());
}

void FeverModeUiElement::OnProgressUpdated() {
    ShowProgress();
}

void FeverModeUiElement::OnReadyToActivate() {
    _readyActivateSwitchable->SwitchActivity(true);
}

void FeverModeUiElement::ActivateClicked() {
    if (_info && !_info->IsActive() && _info->CanActivate())
        _info->Activate();
}

void FeverModeUiElement::OnActivated() {
    // Each fever has a new timer, so the countdown binds again every time. The Refresh after it
    // draws the first value without waiting for a tick.
    _activationImpl->Initialize(_info->ActivationTimer());
    _activationImpl->Refresh();
    _readyActivateSwitchable->SwitchActivity(false);
    _activateSwitchable->SwitchActivity(true);
    if (_hasActivationDynamic)
        _activateDynamic->StartAnimation(AnimationTargetValueType::Start, AnimationTargetValueType::Target);
}

void FeverModeUiElement::OnFinished() {
    _activationImpl->Dispose();
    _readyActivateSwitchable->SwitchActivity(false);
    if (!_hasActivationDynamic) {
        _activateSwitchable->SwitchActivity(false);
        return;
    }
    // The active look stays on while the hiding animation plays, and the callback switches it off
    // at the end. Switching it off here would cut the animation short.
    _activateHideDynamic->StartAnimation(AnimationTargetValueType::Start, AnimationTargetValueType::Target,
                                         {this, [this] { _activateSwitchable->SwitchActivity(false); }});
}

void FeverModeUiElement::OnActivationCountEmptied() {
    _emptySwitchable->SwitchActivity(true);
}

void FeverModeScreenUiElement::Initialize(const std::shared_ptr<ScreenBaseShowInfo>& info) {
    // A null pointer, or a show info that offers no meter, casts to null, and the element stays as
    // it was.
    if (const auto* feverInfo = dynamic_cast<const IFeverModeScreenInfo*>(info.get()))
        FeverModeUiElement::Initialize(feverInfo->GetFeverModeInfo());
}

} // namespace framework
