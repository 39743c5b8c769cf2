/*
 * Drives the mark on a shop button. The type name of the linked shop screen, in lower case, is the
 * key under which the save remembers the first click, and the mark is worked out anew on show and
 * at each section refresh of that shop.
 */
#include "framework/ui/shop/skin_shop_notifications.h"

#include "framework/ui/screens/screens_manager.h"
#include "framework/ui/shop/shop_screen.h"

namespace framework {

void SkinShopButtonNotificationController::Create() {
    ButtonBase::Create();
    _key = _type.Name();
    std::ranges::transform(_key, _key.begin(), [](unsigned char c) { return std::tolower(c); });
    if (const Ref<ShopScreenBase> shop = ScreensManager::Instance()->GetScreenByType(_type).As<ShopScreenBase>())
        shop->OnSectionRefresh.Add(this, &SkinShopButtonNotificationController::RefreshNotificationImage);
}

void SkinShopButtonNotificationController::Show() {
    ButtonBase::Show();
    RefreshNotificationImage();
}

void SkinShopButtonNotificationController::RefreshNotificationImage() {
    const Ref<ShopScreenBase> shop = ScreensManager::Instance()->GetScreenByType(_type).As<ShopScreenBase>();
    if (!shop)
        return;
    // Until a click stores false under the key, the fallback of true keeps the mark on; after that
    // CanNotify alone decides.
    const bool notify = SkinShopNotificationData::FirstShow->GetValueSave(_key, true) || shop->CanNotify();
    _notificationImage->SwitchActivity(notify);
}

void SkinShopButtonNotificationController::Click() {
    ButtonBase::Click();
    (*SkinShopNotificationData::FirstShow)[_key] = false;
}

} // namespace framework
