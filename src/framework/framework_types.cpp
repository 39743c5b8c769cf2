/*
 * Gathers the type registration of the whole framework behind one call. RegisterFrameworkTypes
 * hands the caller's registry to one function for each feature group, and each group adds its own
 * classes, so this code names no concrete type itself. Nothing is returned or kept here: the
 * registry is the only thing the groups share.
 */
#include "framework/framework_types.h"

#include "framework/camera/camera_types.h"
#include "framework/economy/characteristics/characteristics_types.h"
#include "framework/economy/chests/chests_types.h"
#include "framework/economy/currencies/currency_types.h"
#include "framework/economy/fever/fever_types.h"
#include "framework/economy/idle/idle_types.h"
#include "framework/economy/idle_progression/idle_progression_types.h"
#include "framework/economy/offline/offline_types.h"
#include "framework/economy/prices/price_types.h"
#include "framework/economy/progression/progression_types.h"
#include "framework/economy/rewards/reward_asset_types.h"
#include "framework/economy/skins/skins_types.h"
#include "framework/economy/timing/timing_types.h"
#include "framework/levels/levels_types.h"
#include "framework/player/player_types.h"
#include "framework/remote/remote_types.h"
#include "framework/scene_kit/scene_kit_types.h"
#include "framework/services/ads/ads_types.h"
#include "framework/services/analytics/analytics_types.h"
#include "framework/services/deep_links/deep_links_types.h"
#include "framework/services/names/names_types.h"
#include "framework/services/notifications/notifications_types.h"
#include "framework/services/offers/offers_types.h"
#include "framework/services/purchases/purchases_types.h"
#include "framework/services/rate/rate_types.h"
#include "framework/services/social/social_types.h"
#include "framework/settings/settings_types.h"
#include "framework/shell/audio/audio_system_types.h"
#include "framework/shell/debug/debug_menu_types.h"
#include "framework/shell/examples/example_screen_types.h"
#include "framework/shell/haptics/haptics_types.h"
#include "framework/shell/lightmaps/prefab_lightmap_bake_data.h"
#include "framework/shell/loading/loading_types.h"
#include "framework/shell/settings/settings_popup_types.h"
#include "framework/shell/widgets/shell_widget_types.h"
#include "framework/state/state_types.h"
#include "framework/ui/animation/ui_animation_types.h"
#include "framework/ui/conditions/condition_types.h"
#include "framework/ui/currency/currency_ui_types.h"
#include "framework/ui/elements/ui_element_types.h"
#include "framework/ui/joystick/joystick_types.h"
#include "framework/ui/markers/markers_types.h"
#include "framework/ui/screens/screen_types.h"
#include "framework/ui/scroll/scroll_types.h"
#include "framework/ui/shop/shop_types.h"
#include "framework/ui/skins/ui_skins_types.h"
#include "framework/ui/switchables/switchables_types.h"
#include "framework/ui/toasts/toast_types.h"
#include "framework/ui/tutorial/tutorial_types.h"
#include "framework/ui/widgets/basic_widget_types.h"

namespace framework {

void RegisterFrameworkTypes(engine::TypeRegistry& types) {
    // The calls follow an order of their own, not the alphabetical order of the includes, so
    // compare the two lists by name when looking for a group. None of the calls takes a result
    // from an earlier one; each gets just the registry.
    RegisterPlayerTypes(types);
    RegisterAnalyticsTypes(types);
    RegisterAdsTypes(types);
    RegisterPurchasesTypes(types);
    RegisterRateTypes(types);
    RegisterSocialTypes(types);
    RegisterNamesTypes(types);
    RegisterDeepLinksTypes(types);
    RegisterOffersTypes(types);
    RegisterNotificationsTypes(types);
    RegisterSettingsTypes(types);
    RegisterRemoteTypes(types);
    RegisterCameraTypes(types);
    RegisterRewardTypes(types);
    RegisterCurrencyTypes(types);
    RegisterPriceTypes(types);
    // Covers the skin config, the example reward and the character skin controllers. The skin
    // classes of the user interface form a separate group, registered by the next call.
    RegisterSkinTypes(types);
    RegisterUiSkinTypes(types);
    RegisterShopTypes(types);
    RegisterFeverTypes(types);
    // Brings in the grade settings and both timing meters, the sliding one and the turning one. A
    // further kind of meter belongs in that group's own list, and this call then picks it up
    // unchanged.
    RegisterTimingTypes(types);
    RegisterCharacteristicsTypes(types);
    RegisterProgressionTypes(types);
    RegisterStateTypes(types);
    RegisterLevelsTypes(types);
    RegisterSceneKitTypes(types);
    RegisterUiAnimationTypes(types);
    RegisterUiElementTypes(types);
    RegisterShellWidgetTypes(types);
    RegisterBasicWidgetTypes(types);
    RegisterScreenTypes(types);
    RegisterScrollTypes(types);
    RegisterCurrencyUiTypes(types);
    RegisterToastTypes(types);
    RegisterTutorialTypes(types);
    RegisterConditionTypes(types);
    RegisterSwitchablesTypes(types);
    RegisterMarkersTypes(types);
    RegisterJoystickTypes(types);
    RegisterAudioSystemTypes(types);
    RegisterHapticsTypes(types);
    // The lightmap header is the one include above whose name does not end in "_types", so a
    // search by that ending misses it.
    RegisterLightmapTypes(types);
    RegisterSettingsPopupTypes(types);
    RegisterLoadingTypes(types);
    RegisterDebugMenuTypes(types);
    RegisterExampleScreenTypes(types);
    RegisterIdleTypes(types);
    RegisterIdleProgressionTypes(types);
    RegisterOfflineTypes(types);
    // A new group needs both its header above and a call in this function. With the include alone
    // the code still builds, but the group's classes are not added through here.
    RegisterChestsTypes(types);
}

} // namespace framework
