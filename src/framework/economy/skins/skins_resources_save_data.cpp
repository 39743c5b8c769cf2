/*
 * Fills the skin save from the previous system's keys, each made of the OldKey prefix and a fixed
 * suffix, so "example" reads "example_used_skins_key". IsNewSkins is not filled here.
 */
#include "framework/economy/skins/skins_resources_save_data.h"

namespace framework {

void SkinsResourcesSaveData::SaveMigrate() {
    TolmiraSaveData::SaveMigrate();
    const std::string key = OldKey();
    ProgressSkins = Legacy<OrderedMap<std::string, std::vector<SkinProgressInfo>>>(key + "_skins_progress_key");
    PurchasedSkins = Legacy<std::vector<std::string>>(key + "_purchased_skins_key");
    UsedSkin = Legacy<std::string>(key + "_used_skins_key");
    LastProgressRewardId = Legacy<std::string>(key + "_last_progress_skin_key");
}

} // namespace framework
