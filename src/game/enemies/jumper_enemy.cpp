#include "game/enemies/jumper_enemy.h"

#include "framework/runtime/delay_manager.h"
#include "framework/utils/list_utills.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/level/level.h"
#include "game/board/level/level_enemies_controller.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"
#include "game/characters/kinds/enemy_implementation.h"
#include "game/enemies/attack_helpers.h"

namespace game {
namespace {

constexpr int MostJumps = 20;

} // namespace

void JumperEnemy::InitializeImpl() {
    AngryEnemyState::InitializeImpl();
    _tileForAttack = {};
}

void JumperEnemy::InitFirstState() {
    auto select = [this, self = Mortal(Main())] {
        // A target that was asked for meanwhile may be marked already.
        if (self.IsAlive() && !_tileForAttack)
            SelectTileForAttack();
    };
    DelayManager::Instance()->ExecuteInOneFrame({this, select});
}

void JumperEnemy::SelectTileForAttack() {
    _damageTileIndex = ListUtills::GetRandomIndex(_damageTilesInfos);
    std::vector<Ref<Tile>> candidates;
    for (const auto& enemy : _level->EnemiesLevelController()->Enemies()) {
        const Vector2Int coords = enemy->GetCharacter()->Coords();
        const Ref<Tile> tile = _gridController->GetTileAtPosition(coords);
        if (tile && !enemy->IsLoot() && coords != Main()->Coords())
            candidates.push_back(tile);
    }
    if (candidates.empty()) {
        _tileForAttack = _gridController->GetRandomTileForLootDrop();
        return;
    }
    _tileForAttack = ListUtills::GetRandomElement(candidates);
    Main()->GetAnimatorController().SetLeftDirection(_tileForAttack->Root()->Position().x < Main()->WorldPosition().x);
}

std::vector<Vector2Int> JumperEnemy::GetAttackTilesCoords() {
    if (!_tileForAttack)
        SelectTileForAttack();
    if (!_tileForAttack)
        return {};
    std::vector<Vector2Int> cells{_tileForAttack->TileCoords()};
    if (_damageTilesInfos.empty())
        return cells;
    for (Vector2Int offset : _damageTilesInfos[_damageTileIndex].Tiles) {
        const Vector2Int coords = _tileForAttack->TileCoords() + offset;
        if (const Ref<Tile> tile = _gridController->GetTileAtPosition(coords); tile && !tile->IsFinalTile())
            cells.push_back(coords);
    }
    return cells;
}

Task JumperEnemy::Attack() {
    co_await AngryEnemyState::Attack();
    co_await PerformAttack([this] { return TryLandOnTile(); });
}

Task JumperEnemy::TryLandOnTile() {
    if (!_tileForAttack)
        SelectTileForAttack();
    if (!_tileForAttack)
        co_return;
    const Mortal self(Main());
    std::vector<Task> hits;
    for (int jump = 0; jump < MostJumps && _tileForAttack && self.IsAlive(); ++jump) {
        const Ref<Tile> target = _tileForAttack;
        LeaveTile();
        TrySpawnOnAttackCharacter(OwnTile());
        co_await JumpTo(target);
        if (!self.IsAlive())
            break;
        hits.push_back(HitPattern());
        if (target->IsEmpty())
            co_await WhenAll(std::exchange(hits, {}));
        if (!self.IsAlive())
            break;
        // The hits may have dropped loot there.
        if (target->IsEmpty()) {
            co_await LandOnTile(target);
            co_return;
        }
        SelectTileForAttack();
    }
    co_await WhenAll(hits);
    if (self.IsAlive())
        co_await LandAnywhere();
}

Task JumperEnemy::JumpTo(Ref<Tile> tile) {
    TrySpawnEffect(_startJumpEffect);
    Main()->GetAnimatorController().SetIsAttacking(true);
    _jumpImpact.Impact();
    co_await Main()->Movement().Implementation()->JumpToTarget(tile->Root()->Position());
    TrySpawnEffect(_endJumpEffect);
    _landingImpact.Impact();
    Main()->GetAnimatorController().SetIsAttacking(false);
}

Task JumperEnemy::HitPattern() {
    std::vector<Task> hits;
    for (const Ref<Tile>& tile : GetTilesAtPosition(GetAttackTilesCoords())) {
        if (IsBlockAttack(tile))
            continue;
        if (tile == _tileForAttack)
            RemoveDeathDelayOn(tile);
        hits.push_back(AttackTile(tile, false));
    }
    return WhenAll(std::move(hits));
}

Task JumperEnemy::LandAnywhere() {
    Ref<Tile> tile = OwnTile();
    if (const Ref<Tile> free = AnyFreeTile(); free && !tile->IsEmpty())
        tile = free;
    co_await JumpTo(tile);
    if (!tile->IsEmpty())
        tile->TileCharacter()->GetHealthController().Kill(DamageInfo::Default());
    co_await LandOnTile(tile);
}

Task JumperEnemy::LandOnTile(Ref<Tile> tile) {
    const Mortal self(Main());
    co_await tile->SetCharacter(Main());
    if (self.IsAlive())
        SelectTileForAttack();
}

} // namespace game
