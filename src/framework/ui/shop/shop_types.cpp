/*
 * Adds the shop's types to the registry it is given, in four groups: screens with their
 * section-change implementations, sections and subsections, buttons with their state and info
 * helpers, and last the random unlock button with the skin notification elements.
 */
#include "framework/ui/shop/shop_types.h"

#include "engine/assets/type_registry.h"
#include "framework/ui/shop/shop_screen.h"
#include "framework/ui/shop/skin_shop_notifications.h"

namespace framework {

void RegisterShopTypes(TypeRegistry& types) {
    types.Add<HorizontalShopScreen, VerticalShopScreen, DummyShopSectionChangeImpl, ScrollShopSectionChangeImpl>();
    types.Add<HorizontalShopSection, VerticalShopSection, ExampleSkinShopSection, ShopSubsectionBase,
              ShopSubsectionBaseInfo, ExampleSkinSubsectionInfo, SelectShopSectionButton>();
    types.Add<HorizontalShopButton, VerticalShopButton, ExampleSkinShopButton, ShopButtonStateSwitcher,
              ShopButtonInfoPanelBase, ShopButtonInfoPanelLegacy, ShopButtonInfoSwitchable>();
    types.Add<UnlockRandomElementButton, SkinShopButtonNotificationController, SkinNotificationUiElement>();
}

} // namespace framework
