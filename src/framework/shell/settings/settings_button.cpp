/*
 * Hands the button's create, show, hide and click to its impl, each time after the base class. One
 * impl unfolds the list, moving its own animation, the controller's and a switchable together; the
 * other opens a popup.
 */
#include "framework/shell/settings/settings_button.h"

#include "framework/ui/screens/screens_manager.h"
#include "framework/ui/widgets/switchable_ui_element_base.h"

namespace framework {

void CommonSettingsUiButton::WhenLoaded() {
    ButtonBase::WhenLoaded();
    // Checked at load, because the methods below use the impl without a check.
    if (!_impl)
        throw ContentError("a settings button needs an impl");
}

void CommonSettingsUiButton::Create() {
    ButtonBase::Create();
    _impl->Create(this);
}

void CommonSettingsUiButton::Show() {
    ButtonBase::Show();
    _impl->Show();
}

void CommonSettingsUiButton::Hide() {
    ButtonBase::Hide();
    _impl->Hide();
}

void CommonSettingsUiButton::Click() {
    ButtonBase::Click();
    _impl->Click();
}

void CommonSettingsUiButtonAnimationImpl::Create(Ref<CommonSettingsUiButton> button) {
    CommonSettingsUiButtonImplBase::Create(button);
    _animation.Create();
}

void CommonSettingsUiButtonAnimationImpl::Hide() {
    ForceClose();
    _animation.Close();
}

void CommonSettingsUiButtonAnimationImpl::SetIsOpen(bool isOpen) {
    _isOpen = isOpen;
    if (isOpen) {
        _animation.Show();
        // The button must have been given its controller before the first click.
        GetButton().Controller()->AnimateShow();
    } else {
        _animation.Hide();
        GetButton().Controller()->AnimateHide();
    }
    _openSwitchable->SwitchActivity(isOpen);
}

// Unlike SetIsOpen(false), this leaves the controller alone and forces the animation to its hidden
// state.
void CommonSettingsUiButtonAnimationImpl::ForceClose() {
    _isOpen = false;
    _openSwitchable->SwitchActivity(false);
    _animation.ForceHide();
}

void CommonSettingsUiButtonPopupImpl::Click() {
    ScreensManager::Instance()->ShowPopup(_popupType);
}

} // namespace framework
