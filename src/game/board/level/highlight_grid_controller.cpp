/*
 * Remembers the tile whose enemy has its attack area shown, so that the next call can hide that
 * area before showing another.
 */
#include "game/board/level/highlight_grid_controller.h"

#include "game/board/tiles/tile.h"
#include "game/characters/character.h"
#include "game/characters/kinds/enemy_implementation.h"

namespace game {

namespace {

/// False when no enemy stands there.
bool SwitchAttackArea(const Tile& tile, bool isShown) {
    const Ref<Character> occupant = tile.TileCharacter();
    const auto enemy = occupant ? occupant->Implementation().As<EnemyImplementation>() : Ref<EnemyImplementation>();
    if (enemy)
        enemy->GetAttackController().SetActiveAttackHighlightTiles(isShown);
    return static_cast<bool>(enemy);
}

} // namespace

void HighlightGridController::TryHighlightTiles(const Ref<Tile>& selectedTile) {
    // Tiles are matched by coordinates, and a match only hides. Touching one unselected enemy
    // three times therefore shows, hides and shows its area.
    const bool isSame =
        selectedTile && _oldTileSelected && selectedTile->TileCoords() == _oldTileSelected->TileCoords();
    // The exchange empties the field as it hands the tile over, so a repeated touch returns below
    // with nothing remembered.
    if (isSame || (_oldTileSelected && !_oldTileSelected->IsEmpty()))
        SwitchAttackArea(*std::exchange(_oldTileSelected, {}), false);
    if (isSame)
        return;
    if (!selectedTile || selectedTile->IsEmpty() || selectedTile->TileCharacter()->IsSelected())
        _oldTileSelected = {};
    else if (SwitchAttackArea(*selectedTile, true))
        _oldTileSelected = selectedTile;
}

} // namespace game
