#include "framework/ui/toasts/toast_types.h"

#include "engine/assets/type_registry.h"
#include "framework/ui/toasts/toast_manager.h"
#include "framework/ui/toasts/toast_popups.h"
#include "framework/ui/widgets/switchable_ui_element_base.h"
#include "framework/ui/widgets/text_universal.h"

namespace framework {

void RegisterToastTypes(TypeRegistry& types) {
    types.Add<ToastConfig, TextualToastInfo, ToastPopupInfo, ToastNoNetworkPopupInfo>();
    types.Add<TextualToastImplementation, ToastPopupImplementation>();
    types.Add<ToastPopup, ToastUiElement, ToastNotificationPopup>();
}

} // namespace framework
