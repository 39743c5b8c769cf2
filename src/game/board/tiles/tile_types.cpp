/*
 * Makes the board's tile types known to the type registry in one call, a line for each kind of
 * add-on after the shared components and base record.
 */
#include "game/board/tiles/tile_types.h"

#include "engine/animation/animator.h"
#include "engine/assets/type_registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/board/tiles/bridge_addon.h"
#include "game/board/tiles/cannon_tile_addon.h"
#include "game/board/tiles/damage_addon.h"
#include "game/board/tiles/tile.h"
#include "game/board/tiles/tile_highlight.h"
#include "game/characters/character.h"
#include "game/enemies/attack_implementation.h"

namespace game {

void RegisterTileTypes(TypeRegistry& types) {
    types.Add<Tile, TileHighlightVisual, TileAddonVisual, DamageTileState, TilesContainer, TileAddonData,
              TileAddonLevelEntity>();
    types.Add<VisualTileAddonConfig, VisualTileAddonData>();
    // The no-respawn, not-selectable and final kinds list their add-on class too, while the
    // visual, bridge, cannon and damage lines name just a configuration and its record.
    types.Add<NoRespawnTileAddonConfig, NoRespawnTileAddonData, NoRespawnTile>();
    types.Add<NotSelectableTileAddonConfig, NotSelectableTileAddonData, NotSelectableTile>();
    types.Add<FinalTileAddonConfig, FinalTileAddonData, FinalAddon>();
    types.Add<BridgeTileAddonConfig, BridgeTileAddonData>();
    types.Add<CannonTileAddonConfig, CannonTileAddonData>();
    types.Add<DamageTileAddonConfig, DamageTileAddonData>();
}

} // namespace game
