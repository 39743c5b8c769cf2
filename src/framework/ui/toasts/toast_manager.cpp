#include "framework/ui/toasts/toast_manager.h"

#include "framework/settings/config_registry.h"
#include "framework/ui/screens/screens_manager.h"
#include "framework/ui/toasts/toast_popups.h"

namespace framework {

bool TextualToastImplementation::TryShow(const Ref<ToastInfoBase>& toastInfo) {
    const Ref<TextualToastInfo> info = toastInfo.As<TextualToastInfo>();
    if (!info)
        return false;

    const Ref<ScreensManager> screens = ScreensManager::Instance();
    if (const Ref<ToastPopup> popup = screens->GetScreen<ToastPopup>()) {
        if (!popup->IsActive() || popup->IsHiding())
            screens->ShowPopup(popup);
        popup->ShowToast(info);
    }
    return true;
}

bool ToastPopupImplementation::TryShow(const Ref<ToastInfoBase>& toastInfo) {
    const Ref<ToastPopupInfo> info = toastInfo.As<ToastPopupInfo>();
    if (!info)
        return false;

    const auto showInfo = std::make_shared<ToastNotificationPopupInfo>();
    showInfo->Info = info;
    ScreensManager::Instance()->ShowPopup(info->PopupType, showInfo);
    return true;
}

void ToastManager::Initialize() {
    _container = GetConfig<ToastConfig>();
    for (const auto& implementation : _container->Implementations)
        _implementations.push_back(implementation->Duplicate());
}

void ToastManager::ShowToast(const Ref<ToastInfoBase>& info) {
    if (!info)
        return;
    for (const auto& implementation : _implementations)
        if (implementation->TryShow(info))
            return;
}

} // namespace framework
