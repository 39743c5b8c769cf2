#include "game/hud/hud_types.h"

#include "engine/assets/type_registry.h"
#include "engine/assets/value_readers.h"
#include "game/characters/character.h"
#include "game/hud/level_target_ui.h"
#include "game/hud/loot_ui_controller.h"
#include "game/hud/player_ui.h"

namespace game {

void RegisterHudTypes(TypeRegistry& types) {
    types.Add<GameScreen, LevelTargetUiController, LevelTargetUiElement, BossLevelTargetUiElement>();
    types.Add<PlayerHealthUIController, PlayerAttackUiController, LootUiController, RewardOnKilledCharacterExtention>();
}

} // namespace game
