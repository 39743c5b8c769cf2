// Bars for a value that goes up and down. One follows a vitality, or is told its values.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/widgets/text_universal.h"
#include "game/characters/vitality_info.h"

namespace game {

class VitalityUiElementBase : public Component {
public:
    /// True when the value changes; false a while after the change has been shown.
    Event<bool> OnDamageChanged;
    /// Set before Initialize, if at all.
    Ref<VitalityInfo> Vitality;

    virtual void Initialize();
    virtual void Dispose();
    virtual void RefreshHealth(float /*newValue*/, bool /*isAnimate*/, Action /*callback*/ = {}) {}
    virtual void StopAll() { _hideTimer.Stop(); }

    bool IsPoolable() const { return _isPoolable; }
    float StartHealth() const { return _startHealth; }
    /// The bar grows with a start value above the first one.
    void SetStartHealth(float value);
    void SwitchHealthBarActivity(bool isActive);

protected:
    virtual void HideBar();
    virtual void VitalityOnValueChanged(float /*newValue*/) { OnDamageChanged.Raise(true); }

private:
    float _sizePerDifferenceHealth = 0, _maxSize = 0;
    Ref<RectTransform> _resizableRect, _additionalResizableRect;
    bool _isPoolable = false;
    float _hideHealthBarDelay = 1;

    float _defaultWidth = 0, _additionalWidthRatio = 0, _defaultHealth = 0, _startHealth = 0;
    RoutineHandle _hideTimer;
    Subscription _valueChanges;

    BOOST_DESCRIBE_CLASS(VitalityUiElementBase, (Component), (), (),
                         (_sizePerDifferenceHealth, _maxSize, _resizableRect, _additionalResizableRect, _isPoolable,
                          _hideHealthBarDelay))
};

/// One layer trails the other, so that a loss stays in sight for a moment and a gain fills in.
class HealthUiElement : public VitalityUiElementBase {
public:
    void RefreshHealth(float newValue, bool isAnimate, Action callback = {}) override;
    void StopAll() override;

private:
    void VitalityOnValueChanged(float newValue) override;
    void Slide(const Ref<Image>& bar, float fill, const Action& callback);

    Required<Image> _currentHealthBar, _fallingHealthBar;
    Ref<TextUniversal> _healthText;
    float _changeFillTime = 0, _changeFillDelay = 0;
    Ref<Image> _cursorImage;

    RoutineHandle _delayTimer;
    Tween _slide;

    BOOST_DESCRIBE_CLASS(HealthUiElement, (VitalityUiElementBase), (), (),
                         (_currentHealthBar, _fallingHealthBar, _healthText, _changeFillTime, _changeFillDelay,
                          _cursorImage))
};

} // namespace game
