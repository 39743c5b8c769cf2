/*
 * Adds the offline reward's config, its popup and the popup's progress part to the type registry.
 */
#include "framework/economy/offline/offline_types.h"

#include "engine/assets/type_registry.h"
#include "framework/economy/offline/offline_reward.h"

namespace framework {

void RegisterOfflineTypes(TypeRegistry& types) {
    types.Add<OfflineRewardConfig, OfflineRewardPopup, TimeProgressOfflineRewardPopupExt>();
}

} // namespace framework
