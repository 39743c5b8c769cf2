/*
 * Hands the HUD's screen, popups, widgets and tutorial settings to the engine's type registry in a
 * single call.
 */
#include "game/hud/hud_types.h"

#include "engine/assets/type_registry.h"
#include "engine/assets/value_readers.h"
#include "framework/ui/tutorial/common_tutorial_mask_popup.h"
#include "game/characters/character.h"
#include "game/hud/complete_level_ui_controller.h"
#include "game/hud/fake_player_crosshair_controller.h"
#include "game/hud/inventory_ui_controller.h"
#include "game/hud/level_info_popup.h"
#include "game/hud/level_target_ui.h"
#include "game/hud/level_tutorial_popup.h"
#include "game/hud/loot_ui_controller.h"
#include "game/hud/player_ui.h"
#include "game/hud/reward_on_killed_character_extention.h"

namespace game {

// HudComponent is left out, being abstract through its pure virtual Follow, and so is
// LevelTargetUiElementBase. The widgets derived from them are named one by one, so a new widget
// needs its own entry here.
void RegisterHudTypes(TypeRegistry& types) {
    types.Add<GameScreen, LevelTargetUiController, LevelTargetUiElement, BossLevelTargetUiElement>();
    types.Add<PlayerHealthUIController, PlayerAttackUiController, LootUiController, RewardOnKilledCharacterExtention>();
    types.Add<InventoryUiController, CompleteLevelUiController, FakePlayerCrosshairController>();
    types.Add<LevelInfoPopup, LevelTutorialPopup, DialogTutorItem, LevelTutorialSettings>();
}

} // namespace game
