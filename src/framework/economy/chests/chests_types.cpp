/*
 * Registers the chest room and chest popup classes with a TypeRegistry in a single call, covering
 * the room's settings, its chests and key row, and the screens that show them.
 */
#include "framework/economy/chests/chests_types.h"

#include "engine/assets/type_registry.h"
#include "framework/economy/chests/chest_popup.h"
#include "framework/economy/chests/chest_room_screen.h"

namespace framework {

void RegisterChestsTypes(TypeRegistry& types) {
    types.Add<ChestRoomSettings, KeysRow, ChestRoomElementImplementationBase, ChestRoomElementBase, ChestRoomElement3d,
              ChestRoomScreenBase, ExampleChestRoomScreen, ChestPopupElementCommon, ChestPopupRewardsAnimator,
              ChestPopupRewardsAnimatorDefault, ChestPopupCommon>();
}

} // namespace framework
