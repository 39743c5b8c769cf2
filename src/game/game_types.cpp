/*
 * Passes one registry through the registration function of each area of the game, so that the
 * caller needs a single call. The areas keep their own lists of types; this file knows only their
 * functions. A new area needs both its header and its call here, or its types stay unknown to the
 * registry.
 */
#include "game/game_types.h"

#include "game/board/board_types.h"
#include "game/board/grid/grid_types.h"
#include "game/board/level/layout_types.h"
#include "game/board/tiles/tile_types.h"
#include "game/buildings/building_types.h"
#include "game/characters/characters_types.h"
#include "game/debug/debug_types.h"
#include "game/enemies/enemy_types.h"
#include "game/flow/flow_types.h"
#include "game/hud/hud_types.h"
#include "game/inventory/inventory_types.h"
#include "game/lives/lives_types.h"
#include "game/menu/menu_types.h"
#include "game/results/result_types.h"
#include "game/tutorials/level_extension_types.h"

namespace game {

void RegisterGameTypes(engine::TypeRegistry& types) {
    RegisterLayoutTypes(types);
    RegisterTileTypes(types);
    RegisterGridTypes(types);
    RegisterCharactersTypes(types);
    RegisterEnemyTypes(types);
    RegisterBoardTypes(types);
    RegisterInventoryTypes(types);
    RegisterDebugTypes(types);
    RegisterLevelExtensionTypes(types);
    RegisterResultTypes(types);
    RegisterHudTypes(types);
    RegisterLivesTypes(types);
    RegisterFlowTypes(types);
    RegisterBuildingTypes(types);
    RegisterMenuTypes(types);
}

} // namespace game
