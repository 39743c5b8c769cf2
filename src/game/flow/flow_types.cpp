/*
 * Adds the flow's state views, popups, managers, configs and HUD conditions to the type registry.
 * HudUnlockCondition is not added itself, only the three conditions that derive from it; a further
 * condition needs its own entry here.
 */
#include "game/flow/flow_types.h"

#include "engine/assets/type_registry.h"
#include "game/covers.h"
#include "game/flow/game_game_state_entity.h"
#include "game/flow/hud_conditions.h"
#include "game/flow/levels_manager.h"
#include "game/flow/local_game_container.h"
#include "game/flow/local_game_initialize_entity.h"
#include "game/local_game_state_manager.h"
#include "game/music/music_controller.h"

namespace game {

void RegisterFlowTypes(TypeRegistry& types) {
    types.Add<LocalGameStateManager, LocalGameContainer, LocalGameInitializeEntity, GameGameStateEntity>();
    types.Add<TransitionPopup, TutorialTransitionPopup>();
    types.Add<LevelsManager, LevelsManagerConfig, MusicConfig>();
    types.Add<ForceFinishLevelEnabledCondition, InventoryEnabledCondition, TopEnabledCondition>();
}

} // namespace game
