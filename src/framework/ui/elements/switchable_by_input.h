// Elements that change while the player touches the screen, and change back a while after.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/scene_kit/input/common_input_reader.h"
#include "framework/scene_kit/screen_component.h"
#include "framework/ui/widgets/switchable_ui_element_base.h"

namespace framework {

/// Hears an input reader while its screen is shown.
class InputDrivenUiElement : public Component, public IScreenComponent {
public:
    void Show() override;
    void Hide() override;
    /// Drops the pending change back.
    virtual void StopAll() { _delayTimer.Stop(); }

protected:
    bool ShouldShowOnDefault() const { return _shouldShowOnDefault; }

private:
    /// With no delay it never changes back.
    virtual float ReleaseDelay() const = 0;
    // Gets true as soon as a touch starts, and false when the release delay has run out.
    virtual void ShowPressed(bool isPressed) = 0;

    void HearDown();
    // A touch that begins during the delay cancels the change back, so quick taps keep the element
    // in its pressed state.
    void HearUp();
    // Removes this object's handlers from both events; Show relies on it to avoid hearing each
    // event twice.
    void StopListening();

    Required<CommonInputReader> _inputReader;
    // The state that derived classes apply in Show, before any touch.
    bool _shouldShowOnDefault = false;
    // The pending change back; it is stopped by each touch, each release and Hide.
    RoutineHandle _delayTimer;

    BOOST_DESCRIBE_CLASS(InputDrivenUiElement, (Component), (), (), (_inputReader, _shouldShowOnDefault))
};

/// Switches an element off during a touch.
class SwitchableByInputUiElement : public InputDrivenUiElement {
public:
    // Subscribes first, then puts the switcher into its default state.
    void Show() override;
    virtual void SwitchActivity(bool isActive) { _switcher->SwitchActivity(isActive); }

private:
    float ReleaseDelay() const override { return _delayToShow; }
    // Pressed means off here, so the argument is inverted: a touch passes true and switches the
    // element off.
    void ShowPressed(bool isPressed) override { SwitchActivity(!isPressed); }

    Required<SwitchableUiElementBase> _switcher;
    // How long after the release the element comes back on. At zero no timer starts, and it stays
    // off until something else switches it, such as the next Show.
    float _delayToShow = 0;

    BOOST_DESCRIBE_CLASS(SwitchableByInputUiElement, (InputDrivenUiElement), (), (), (_switcher, _delayToShow))
};

// The replaceable part of ComplexSwitchableByInputUiElement, which decides how the on and off
// states look. Callers go through SwitchActivity, which stops the running change before Refresh
// starts the next one.
class ComplexSwitchableByInputImpl : public Object {
public:
    virtual void Show() {}
    virtual void Hide() {}
    virtual void StopAll() {}
    // Applies the state; it is not expected to stop an earlier change itself.
    virtual void Refresh(bool isActive, bool isAnimate) = 0;

    void SwitchActivity(bool isActive, bool isAnimate);
};

// Shows the state as an image colour, faded by a tween or set at once.
class ImageColorComplexSwitchableByInputImpl : public ComplexSwitchableByInputImpl {
public:
    void StopAll() override { _tweener.Kill(); }
    void Refresh(bool isActive, bool isAnimate) override;

private:
    // The first is used when fading to the active colour, the second when fading to the disabled
    // one.
    float _showDuration = 0, _hideDuration = 0;
    Required<Image> _image;
    Color _activeColor, _disabledColor;
    // Kept so that StopAll can end a fade before the next colour is applied.
    Tween _tweener;

    BOOST_DESCRIBE_CLASS(ImageColorComplexSwitchableByInputImpl, (), (), (),
                         (_showDuration, _hideDuration, _image, _activeColor, _disabledColor))
};

class SwitcherComplexSwitchableByInputImpl : public ComplexSwitchableByInputImpl {
public:
    // The animation flag is ignored, because the switchable element takes no more than the state.
    void Refresh(bool isActive, bool) override { _switchable->SwitchActivity(isActive); }

private:
    Required<SwitchableUiElementBase> _switchable;

    BOOST_DESCRIBE_CLASS(SwitcherComplexSwitchableByInputImpl, (), (), (), (_switchable))
};

/// Switches on during a touch, in a way that content chooses.
class ComplexSwitchableByInputUiElement : public InputDrivenUiElement {
public:
    void Show() override;
    void Hide() override;
    // Extends the base, which stops the timer, by stopping the implementation's change as well.
    void StopAll() override;
    virtual void SwitchActivity(bool isActive, bool isAnimate) { _impl->SwitchActivity(isActive, isAnimate); }
    // Flips the given state when _inverse is set: a touch gives true != true, which is off, and
    // the change back gives false != true, which is on.
    bool GetActivity(bool defaultActivity) const { return defaultActivity != _inverse; }

    void WhenLoaded() override;

private:
    float ReleaseDelay() const override { return _delayToChange; }
    void ShowPressed(bool isPressed) override { SwitchActivity(GetActivity(isPressed), true); }

    // The wait between the release and the change back.
    float _delayToChange = 0;
    bool _inverse = false;
    // Chosen in content and owned by this element; WhenLoaded throws if it is absent.
    Owned<ComplexSwitchableByInputImpl> _impl;

    BOOST_DESCRIBE_CLASS(ComplexSwitchableByInputUiElement, (InputDrivenUiElement), (), (),
                         (_delayToChange, _inverse, _impl))
};

} // namespace framework
