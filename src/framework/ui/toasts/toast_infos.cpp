#include "framework/ui/toasts/toast_infos.h"

#include "framework/remote/network_manager.h"

namespace framework {

bool ToastNoNetworkPopupInfo::TryHidePopup() const {
    return NetworkManager::Instance()->HasNetwork();
}

} // namespace framework
