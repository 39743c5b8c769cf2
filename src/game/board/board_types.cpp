/*
 * Puts the board's types into the type registry through a single call, grouped by area: level,
 * startup, turn states, loot, exit and hero. The spawn types have a registration function of their
 * own, which is called last with the same registry. The many headers are included here, while the
 * matching header only forward-declares TypeRegistry, so callers do not depend on them.
 */
#include "game/board/board_types.h"

#include "engine/assets/type_registry.h"
#include "engine/assets/value_readers.h"
#include "framework/scene_kit/input/common_input_reader.h"
#include "game/board/exit/level_final_controller.h"
#include "game/board/exit/level_finish_controller.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/grid/spawner_controller.h"
#include "game/board/hero/custom_line_renderer.h"
#include "game/board/hero/level_player_controller.h"
#include "game/board/hero/player_path_controller.h"
#include "game/board/level/highlight_grid_controller.h"
#include "game/board/level/level.h"
#include "game/board/level/level_camera_controller.h"
#include "game/board/level/level_create_data.h"
#include "game/board/level/level_enemies_controller.h"
#include "game/board/level/level_startup_controller.h"
#include "game/board/level/level_target_controller.h"
#include "game/board/loot/level_loot_controller.h"
#include "game/board/spawn/spawn_types.h"
#include "game/board/turn/level_states.h"
#include "game/characters/character.h"
#include "game/inventory/inventory_controller.h"

namespace game {

void RegisterBoardTypes(TypeRegistry& types) {
    // Nothing here discovers subclasses: a type is added by this function only if it is named in
    // one of these lists.
    types.Add<Level, BoardFraming, HighlightGridController, LevelCameraController, LevelEnemiesController,
              LevelTargetController, LevelTargetInfo>();
    types.Add<LevelStartupController, DefaultLevelStartupContainer, LevelStartupContainer>();
    types.Add<LevelStateController, IdleState, PreAttackEnemyState, ChainSelectionState, BattleState, LootDropState,
              TilesActionState, AttackState, SetAngryState, DropTilesState, UpdateGridState, ChestSpawnState,
              ReadyForFinish>();
    types.Add<LevelLootController, LootSettings, LootRewardSettings>();
    // LevelFinishContainer is no controller; LevelFinishController instantiates it from a prefab.
    types.Add<LevelFinalController, LevelFinishController, LevelFinishContainer>();
    types.Add<LevelPlayerController, PlayerSpawnPointLevelEntity, PlayerPathController, CustomLineRenderer,
              DefaultLineRenderer, ColorChangerLineRenderer, ConnectorsController>();
    RegisterSpawnTypes(types);
}

} // namespace game
