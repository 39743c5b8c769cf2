// The button that leads to the settings: it opens a popup, or unfolds the list in place.
#pragma once

#include "framework/shell/settings/settings_list.h"
#include "framework/ui/widgets/buttons.h"

namespace framework {

// What a settings button does when it is used. The button owns its impl, and the impl refers back
// to the button.
class CommonSettingsUiButtonImplBase : public Object {
public:
    // An override must call this one, as CommonSettingsUiButtonAnimationImpl does, or GetButton
    // has no button to return.
    virtual void Create(Ref<CommonSettingsUiButton> button) { _button = std::move(button); }
    virtual void Show() {}
    virtual void Hide() {}
    virtual void Click() = 0;

protected:
    // For use after Create only; the reference is empty until then.
    CommonSettingsUiButton& GetButton() const { return *_button; }

private:
    Ref<CommonSettingsUiButton> _button;

    BOOST_DESCRIBE_CLASS(CommonSettingsUiButtonImplBase, (), (), (), ())
};

// Leaves the way of opening the settings to its impl, so another way needs a new impl class and
// not a change here.
class CommonSettingsUiButton : public ButtonBase {
public:
    Ref<CommonSettingsUiController> Controller() const { return _controller; }
    // The controller is not among the described members, so code has to set it. The impl that
    // unfolds the list uses it at each click.
    void SetController(Ref<CommonSettingsUiController> controller) { _controller = std::move(controller); }

    /// After the controller, which must have made its rows.
    float Order() const override { return 10; }
    void Create() override;
    void Show() override;
    void Hide() override;

    void WhenLoaded() override;

protected:
    void Click() override;

private:
    Owned<CommonSettingsUiButtonImplBase> _impl;

    Ref<CommonSettingsUiController> _controller;

    BOOST_DESCRIBE_CLASS(CommonSettingsUiButton, (ButtonBase), (), (), (_impl))
};

/// The list is closed whenever the button is shown or hidden.
class CommonSettingsUiButtonAnimationImpl : public CommonSettingsUiButtonImplBase {
public:
    bool IsOpen() const { return _isOpen; }
    void SetIsOpen(bool isOpen);

    void Create(Ref<CommonSettingsUiButton> button) override;
    void Show() override { ForceClose(); }
    void Hide() override;
    void Click() override { SetIsOpen(!_isOpen); }

private:
    void ForceClose();

    Required<SwitchableUiElementBase> _openSwitchable;
    DynamicShowHideUiElementsSequence _animation;

    // Changes only in SetIsOpen and ForceClose, which switch _openSwitchable with it, so that the
    // two agree.
    bool _isOpen = false;

    BOOST_DESCRIBE_CLASS(CommonSettingsUiButtonAnimationImpl, (CommonSettingsUiButtonImplBase), (), (),
                         (_openSwitchable, _animation))
};

// Keeps no open state: each click asks for the popup again, and showing or hiding the button does
// nothing more.
class CommonSettingsUiButtonPopupImpl : public CommonSettingsUiButtonImplBase {
public:
    void Click() override;

private:
    ClassRef<CanvasVisualBase> _popupType;

    BOOST_DESCRIBE_CLASS(CommonSettingsUiButtonPopupImpl, (CommonSettingsUiButtonImplBase), (), (), (_popupType))
};

} // namespace framework
