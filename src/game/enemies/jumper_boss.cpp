/*
 * Supplies the target, the blows and the landing for the leaps that LeapingEnemyState runs.
 * PreAttack settles _tileForAttack, GetAttackTilesCoords turns it into a square, and Strike goes
 * through that same square, so marks and blows agree while the target stays the same.
 */
#include "game/enemies/jumper_boss.h"

#include "game/board/grid/grid_controller.h"
#include "game/board/level/level.h"
#include "game/board/tiles/tile.h"
#include "game/board/tiles/tile_addon.h"
#include "game/characters/character.h"

namespace game {

void JumpAttackJumperBossEnemyState::SelectTileForAttack() {
    _tileForAttack = RandomOtherEnemyTile();
    if (!_tileForAttack)
        _tileForAttack = _gridController->GetRandomTileForLootDrop();
}

std::vector<Vector2Int> JumpAttackJumperBossEnemyState::GetAttackTilesCoords() {
    if (!_tileForAttack)
        return {};
    return SquareAround(_tileForAttack->TileCoords(), _radius);
}

Task JumpAttackJumperBossEnemyState::PreAttack() {
    // After an item the marks stay as they were, and so must the square that they show.
    if (!_level->LastActionIsInventory() || !_tileForAttack)
        SelectTileForAttack();
    if (_tileForAttack)
        Main()->GetAnimatorController().SetLeftDirection(_tileForAttack->TileCoords().x < Main()->Coords().x);
    return LeapingEnemyState::PreAttack();
}

Task JumpAttackJumperBossEnemyState::Strike(Ref<Tile> target) {
    const Mortal self(Main());
    for (const Vector2Int& coords : GetAttackTilesCoords()) {
        const Ref<Tile> tile = _gridController->GetTileAtPosition(coords);
        // Coordinates without a tile, final tiles and tiles that cannot be selected get neither a
        // blow nor a trail.
        if (!tile || tile->IsFinalTile() || !tile->CanBeSelected())
            continue;
        // A key is spared the blow, but its cell still gets the trail below.
        if (!tile->Holds(CharacterType::Key)) {
            if (tile == target)
                RemoveDeathDelayOn(tile);
            // Awaited inside the loop, so each blow is over before the next cell is struck.
            co_await AttackTile(tile, false);
            // A blow that it takes back, from the hero's armour say, may finish it.
            if (!self.IsAlive())
                co_return;
        }
        // The target is left out because the boss means to land there.
        if (tile != target)
            LayTrail(tile, _tileAddonsDatas, Main());
    }
}

void JumpAttackJumperBossEnemyState::SetLeaping(bool isOn) {
    Main()->GetAnimatorController().SetIsJumpAttacking(isOn);
}

Task JumpAttackJumperBossEnemyState::LandOnTile(Ref<Tile> tile) {
    co_await LeapingEnemyState::LandOnTile(tile);
    ClearTrail(tile, Main());
}

} // namespace game
