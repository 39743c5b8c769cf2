/*
 * Keeps the close buttons connected from Show until a hide starts, and sends their clicks through
 * the screens manager.
 */
#include "framework/ui/screens/popup_base.h"

#include "framework/ui/screens/screens_manager.h"

namespace framework {

void PopupBase::Show() {
    CanvasVisualBase::Show();
    // Show may come again while the popup is active; removing first avoids doubled handlers.
    ReleaseCloseButtons();
    for (const Ref<Button>& button : _closeButtons)
        button->OnClick.Add(this, &PopupBase::CloseButtonClicked);
}

void PopupBase::Hide() {
    ReleaseCloseButtons();
}

void PopupBase::ClosePopup() {
    ScreensManager::Instance()->HidePopup(this);
}

void PopupBase::ReleaseCloseButtons() {
    for (const Ref<Button>& button : _closeButtons)
        button->OnClick.Remove(this, &PopupBase::CloseButtonClicked);
}

} // namespace framework
