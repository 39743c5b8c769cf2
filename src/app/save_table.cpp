/*
 * Registers the classes whose data is saved, with one AddSaveClass call for each, in a fixed
 * sequence. It keeps no state of its own. app::Compose calls it after the framework, game and
 * example types are registered, and StartGame and StartExamples have the save files checked only
 * after that, so the list must be complete by then. A new kind of saved data needs an entry here.
 */
#include "app/save_table.h"

#include "framework/economy/currencies/currency_save_data.h"
#include "framework/economy/fever/fever_mode_settings.h"
#include "framework/economy/idle/idle_controller.h"
#include "framework/economy/idle_progression/idle_progression_manager.h"
#include "framework/economy/skins/skins_resources_save_data.h"
#include "framework/levels/common_levels_manager.h"
#include "framework/player/player_clocks.h"
#include "framework/player/specific_statistics.h"
#include "framework/save/save_table.h"
#include "framework/services/ads/advertisement_manager.h"
#include "framework/services/analytics/analytics_manager.h"
#include "framework/services/deep_links/deep_link_handler.h"
#include "framework/services/offers/offers_manager.h"
#include "framework/services/purchases/in_app_manager.h"
#include "framework/services/rate/rate_manager.h"
#include "framework/shell/audio/audio_system_save_data.h"
#include "framework/shell/haptics/taptic_manager_save_data.h"
#include "framework/ui/shop/skin_shop_notifications.h"
#include "framework/ui/shop/unlock_random_element_button.h"
#include "framework/ui/tutorial/common_tutorial_manager.h"
#include "game/buildings/building_manager.h"
#include "game/inventory/inventory_save_data.h"
#include "game/level_extensions/level_extension_save_data.h"
#include "game/lives/game_lives_manager.h"
#include "game/menu/menu_locations.h"

namespace app {

using namespace framework;

// Loading, the hooks and saving all go in this order. A name is also a file's name: changing one loses that save.
void RegisterSaveClasses() {
    // An entry's place counts as well as its presence: advertisement data takes its turn before
    // the music settings, and the idle progression data comes last. An entry put in the middle
    // delays those below it but leaves their names alone.
    AddSaveClass<AdvertisementManagerSaveData>();
    AddSaveClass<MusicAudioSaveData>();
    AddSaveClass<SfxAudioSaveData>();
    AddSaveClass<ResourceDeepLinkSaveData>();
    AddSaveClass<CommonLevelsManagerSaveData>();
    AddSaveClass<CommonTutorialManagerSaveData>();
    AddSaveClass<SkinShopNotificationData>();
    AddSaveClass<GameExitManagerSaveData>();
    AddSaveClass<SessionManagerSaveData>();
    AddSaveClass<DummySpecificStatisticsSaveData>();
    AddSaveClass<CommonStatisticsManagerData>();
    AddSaveClass<CommonDateSaveData>();
    AddSaveClass<FeverModeSettingsSaveData>();
    AddSaveClass<IdleControllerPlayerData>();
    AddSaveClass<InAppManagerSaveData>();
    AddSaveClass<OffersManagerSaveData>();
    AddSaveClass<RateManagerSaveData>();
    AddSaveClass<ExampleSkinSaveData>();
    AddSaveClass<KeysCurrencySaveData>();
    AddSaveClass<MainCurrencySaveData>();
    AddSaveClass<PremiumCurrencySaveData>();
    AddSaveClass<ShopSectionSaveData>();
    AddSaveClass<AnalyticsSaveData>();
    // The using directive covers only framework, so the classes of namespace game are written with
    // their qualifier.
    AddSaveClass<game::BuildingManagerSaveData>();
    AddSaveClass<game::InventorySaveData>();
    AddSaveClass<game::LevelExtensionSaveData>();
    AddSaveClass<game::GameLivesSaveData>();
    AddSaveClass<game::MenuSaveData>();
    AddSaveClass<BuildingCurrencySaveData>();
    // These last three are given their names explicitly, with prefixes that differ from the C++
    // namespace. The strings must stay as they are even if a class is renamed or moved, since the
    // saves are found by them.
    AddSaveClass<TapticManagerSaveData>("TapticPlugin.TapticManagerSaveData");
    AddSaveClass<OwnTolmiraSaveData>("Tolmira.Save.OwnTolmiraSaveData");
    AddSaveClass<IdleProgressionManagerSaveData>("Tolmira.Idle.IdleProgressionManagerSaveData");
}

} // namespace app
