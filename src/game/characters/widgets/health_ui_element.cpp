/*
 * Draws a vitality as two layered bars and sizes their frame by its start value. A change of the
 * value raises OnDamageChanged with true and refreshes the bars; after a delay the trailing bar
 * slides to its new fill, and its completion starts the timer that raises false. StopAll cuts this
 * sequence at any stage, so a newer change replaces the one in progress.
 */
#include "game/characters/widgets/health_ui_element.h"

#include "engine/tween/tweens.h"
#include "framework/runtime/delay_manager.h"

namespace game {

void VitalityUiElementBase::Initialize() {
    if (_resizableRect) {
        _defaultWidth = _resizableRect->Size().x;
        if (_additionalResizableRect)
            _additionalWidthRatio = _additionalResizableRect->Size().x / _defaultWidth;
    }
    if (Vitality) {
        // Set before SetStartHealth, which measures growth from it; the first call therefore adds
        // no width.
        _defaultHealth = Vitality->StartValue();
        _valueChanges = Vitality->OnValueChanged.Add(this, &VitalityUiElementBase::VitalityOnValueChanged);
        SetStartHealth(_defaultHealth);
        RefreshHealth(Vitality->CurrentValue(), false);
    }
    SwitchHealthBarActivity(true);
}

void VitalityUiElementBase::Dispose() {
    StopAll();
    SwitchHealthBarActivity(false);
    _valueChanges.Cancel();
}

void VitalityUiElementBase::SetStartHealth(float value) {
    _startHealth = value;
    if (!_resizableRect)
        return;
    // With a width of 100 for a start value of 50 and 2 per point, a start value of 70 gives 140,
    // if _maxSize allows it. A start value of 40 keeps 100, as the bar does not shrink below its
    // first width for that.
    const float width =
        Clamp(_defaultWidth + std::max(value - _defaultHealth, 0.f) * _sizePerDifferenceHealth, 0.f, _maxSize);
    _resizableRect->SetSizeOnAxis(0, width);
    if (_additionalResizableRect)
        _additionalResizableRect->SetSizeOnAxis(0, width * _additionalWidthRatio);
}

void VitalityUiElementBase::SwitchHealthBarActivity(bool isActive) {
    _hideTimer.Stop();
    SetActive(isActive);
}

void VitalityUiElementBase::HideBar() {
    _hideTimer =
        DelayManager::Instance()->ExecuteInTime(_hideHealthBarDelay, {this, [this] { OnDamageChanged.Raise(false); }});
}

void HealthUiElement::RefreshHealth(float newValue, bool isAnimate, Action callback) {
    StopAll();
    const float ratio = newValue / StartHealth();
    // 0 out of 0 is not a number, and is shown as an empty bar.
    const float fill = std::isnan(ratio) ? 0 : ratio;
    // On a loss from 1 to 0.6 the current bar drops to 0.6 at once and the falling one follows. On
    // a gain the falling bar jumps ahead and the current one fills up to it.
    const bool isGain = fill > _currentHealthBar->FillAmount();
    const Ref<Image> trailing = isGain ? _currentHealthBar : _fallingHealthBar;
    (isGain ? _fallingHealthBar : _currentHealthBar)->SetFillAmount(fill);
    // Rounded up, so that 0.2 health reads 1 and not 0.
    if (_healthText)
        _healthText->SetText(std::to_string(static_cast<long>(std::ceil(newValue))), false);

    if (isAnimate) {
        _delayTimer = DelayManager::Instance()->ExecuteInTimeUnscaled(
            _changeFillDelay, {this, [=, this] { Slide(trailing, fill, callback); }});
        return;
    }
    trailing->SetFillAmount(fill);
    if (callback)
        callback();
}

void HealthUiElement::Slide(const Ref<Image>& bar, float fill, const Action& callback) {
    if (_cursorImage)
        _cursorImage->SetEnabled(true);
    _slide = Tweens::FromTo(this, bar->FillAmount(), fill, _changeFillTime, [this, bar](float amount) {
        bar->SetFillAmount(amount);
        if (!_cursorImage)
            return;
        SceneObject& cursor = _cursorImage->GetSceneObject();
        // Keeps the cursor at the edge of the fill: 0.25 of a bar 200 wide puts it at x = 50.
        cursor.SetOffset(
            {bar->FillAmount() * bar->GetComponent<RectTransform>()->Size().x, cursor.Offset().y, cursor.Offset().z});
    });
    _slide.OnComplete([this, callback] {
        if (_cursorImage)
            _cursorImage->SetEnabled(false);
        if (callback)
            callback();
    });
}

void HealthUiElement::StopAll() {
    VitalityUiElementBase::StopAll();
    _delayTimer.Stop();
    _slide.Kill();
}

void HealthUiElement::VitalityOnValueChanged(float newValue) {
    VitalityUiElementBase::VitalityOnValueChanged(newValue);
    // Hiding waits for the slide to end, so the delay counts from when the new value is in full
    // view.
    RefreshHealth(newValue, true, {this, [this] { HideBar(); }});
}

} // namespace game
