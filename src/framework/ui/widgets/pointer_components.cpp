/*
 * Carries touches from ButtonListener's events to the virtual handlers of the components that
 * subscribe, which repeat clicks or scale an element. SetListening decides when they are
 * connected. The scaling side also writes back to the listeners' graphics, relying on the paddings
 * that Init recorded before the first change.
 */
#include "framework/ui/widgets/pointer_components.h"

#include "engine/tween/tweens.h"

namespace framework {

void ButtonListener::Init() {
    // Runs once: a later pass would record paddings that SetScale has already altered.
    if (!std::exchange(_shouldInit, false))
        return;
    if (!_graphic)
        _graphic = GetComponent<Graphic>();
    if (_graphic)
        _startRaycastPaddings = _graphic->RaycastPadding();
    else
        LogError("NO graphics on button listener! REMOVE IT! {}", Name());
}

Ref<Graphic> ButtonListener::GetGraphics() {
    Init();
    return _graphic;
}

Vector2 ButtonListener::StartSizeOffset() const {
    const Vector4 padding = _startRaycastPaddings;
    return {padding.x + padding.z, padding.y + padding.w};
}

void ButtonListener::WhenFocusChanged(bool hasFocus) {
    // A lost focus counts as a release, even with nothing pressed, so handlers must accept a
    // release without a press.
    if (!hasFocus)
        EventPointerUp.Raise();
}

void PointerListenersComponent::WhenLoaded() {
    if (_buttonListeners.empty())
        _buttonListeners = GetSceneObject().GetComponents<ButtonListener>();
}

void PointerListenersComponent::SetListening(bool isListening) {
    UnsubscribeAll();
    if (!isListening)
        return;
    for (const Ref<ButtonListener>& listener : _buttonListeners) {
        listener->EventPointerDown.Add(this, &PointerListenersComponent::OnPointerDown);
        listener->EventPointerClick.Add(this, &PointerListenersComponent::OnPointerClick);
        listener->EventPointerUp.Add(this, &PointerListenersComponent::OnPointerUp);
    }
}

void HoldButtonComponent::Hide() {
    UiPointerComponentBase::Hide();
    // The release can no longer arrive once the listeners are off, and a held button would go on
    // clicking.
    OnPointerUp();
}

void HoldButtonComponent::OnPointerDown() {
    _holdTime = 0;
    _holdCoolDownTime = _timeToClick;
    _pointerDown = true;
}

void HoldButtonComponent::LateUpdate() {
    if (!_pointerDown)
        return;
    _holdTime += Time::Delta();
    if (_holdTime < _holdCoolDownTime)
        return;
    // With the default 0.5 and 0.1 and frames of 0.2 seconds, the first click comes at 0.6 and
    // makes the next due at 0.7, so it comes at 0.8. A frame raises at most one.
    _holdCoolDownTime = _holdTime + _holdCooldown;
    _button->OnClick.Raise();
}

void DynamicScaleComponent::WhenEnabled() {
    OLDUiPointerComponentBase::WhenEnabled();
    SetScale(UpVectorInfo().TargetVector);
}

void DynamicScaleComponent::WhenDisabled() {
    OLDUiPointerComponentBase::WhenDisabled();
    TryStopTweener();
    SetScale(UpVectorInfo().TargetVector);
}

void DynamicScaleComponent::ScaleTo(const DynamicVectorInfo& info) {
    TryStopTweener();
    _tweener = Tweens::FromTo(this, _targetTransform->LocalScale().x, info.TargetVector, info.Duration,
                              {this, &DynamicScaleComponent::SetScale})
                   .SetEase(info.Curve)
                   .SetUnscaled();
}

void DynamicScaleComponent::SetScale(float scale) {
    _targetTransform->SetLocalScale(Vector3(scale));
    for (const Ref<ButtonListener>& listener : ButtonListeners()) {
        // Must come before the paddings are read, as it runs Init if that has not happened yet.
        Ref<Graphic> graphic = listener->GetGraphics();
        if (!graphic || scale == 0)
            continue;
        const Vector2 half = (graphic->GetRectTransform().Size() - listener->StartSizeOffset()) / 2.0f;
        // A graphic 100 wide without padding, at scale 0.8, has a half of 50 and a change of 50 -
        // 62.5 = -12.5. The negative padding widens the touch area to 125, which is again 100 once
        // scaled.
        const Vector2 change = half - half / scale;
        graphic->SetRaycastPadding(listener->StartRaycastPaddings() + Vector4(change, change));
    }
}

} // namespace framework
