/*
 * Charges along a straight line in stages that share _attackDirection. A direction is drawn first,
 * GetAttackTilesCoords turns it into the line of cells under threat, and Dash asks for that line
 * again and runs over it one timed step at a time, taking the cells that it frees. FinishAttack
 * then lets the next PreAttack draw anew. The boss variant keeps this dash and overrides the hooks
 * around it.
 */
#include "game/enemies/dashers.h"

#include "framework/runtime/delay_manager.h"
#include "framework/utils/list_utills.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/tiles/tile.h"
#include "game/board/tiles/tile_addon.h"
#include "game/characters/character.h"
#include "game/enemies/attack_helpers.h"

namespace game {

void LineDasherEnemy::InitializeImpl() {
    AngryEnemyState::InitializeImpl();
    _canRefreshDirection = true;
    _attackDirection = {0, 0};
}

void LineDasherEnemy::InitFirstState() {
    // Switched off so that the first PreAttack keeps the direction drawn here instead of drawing
    // another.
    _canRefreshDirection = false;
    auto select = [this, self = Mortal(Main())] {
        if (self.IsAlive())
            SelectAttackDirection();
    };
    DelayManager::Instance()->ExecuteInOneFrame({this, select});
}

bool LineDasherEnemy::IsBlockAttack(const Ref<Tile>& tile) const {
    return HoldsKeyOrColorChanger(tile) || tile->Holds(CharacterType::Chest);
}

bool LineDasherEnemy::IsAttackLoot(const Ref<Tile>& tile) const {
    return tile->Holds(CharacterType::Loot);
}

bool LineDasherEnemy::CanPass(const Tile& tile) const {
    return tile.IsEmpty() || tile.TileCharacter()->CanKill(Main()->CharacterDamageInfo());
}

void LineDasherEnemy::SelectAttackDirection() {
    _attackDirection = DrawDirection(_attackDirections, std::exchange(_excludedDirections, {}),
                                     ListUtills::Count(_attackDirections), [this](Vector2Int direction) {
                                         // GetAttackTilesCoords reads the member, so each
                                         // candidate is written there while it is tried. The
                                         // returned direction then overwrites whatever the last
                                         // try left behind.
                                         _attackDirection = direction;
                                         return GetAttackTilesCoords().empty();
                                     });
    Main()->GetAnimatorController().SetLeftDirection(_attackDirection.x < 0);
}

std::vector<Vector2Int> LineDasherEnemy::GetAttackTilesCoords() {
    if (_attackDirection == Vector2Int(0))
        return {};
    return RayToFirstUnkillable(*_gridController, Main()->Coords(), _attackDirection, _radius,
                                [this](const Tile& tile) { return CanPass(tile); });
}

Task LineDasherEnemy::PreAttack() {
    if (std::exchange(_canRefreshDirection, false))
        SelectAttackDirection();
    return AngryEnemyState::PreAttack();
}

Task LineDasherEnemy::Attack() {
    co_await AngryEnemyState::Attack();
    co_await PerformAttack([this] { return Dash(); });
}

Task LineDasherEnemy::FinishAttack() {
    _canRefreshDirection = true;
    return AngryEnemyState::FinishAttack();
}

Task LineDasherEnemy::Dash() {
    const Mortal self(Main());
    Main()->GetAnimatorController().Attack(Vector3(Vector2(_attackDirection), 0), 0);
    Main()->GetAnimatorController().SetIsAttacking(true);

    const std::vector<Ref<Tile>> path = GetTilesAtPosition(GetAttackTilesCoords());
    Vector3 stepStart = Main()->WorldPosition();
    // A line shorter than the radius ends in a lunge past its last cell, unless a bump or loot
    // clears the flag: with a radius of 5, 3 cells set it and 5 cells do not.
    bool overshoots = std::ssize(path) != _radius, isOverSurvivor = false;
    for (const Ref<Tile>& tile : path) {
        if (!self.IsAlive())
            break;
        // The line was fixed before the first step, and the board can change during each awaited
        // one, so every cell is tested again when its turn comes.
        if (IsBlockAttack(tile) || !tile->CanBeSelected() || !CanPass(*tile)) {
            co_await Bump(tile);
            overshoots = false;
            break;
        }
        stepStart = Main()->WorldPosition();
        const bool isLoot = IsAttackLoot(tile);
        const Task step = Step(tile->Root()->Position(), BeginStep(tile, tile == path.front(), tile == path.back()),
                               [this, tile, isLoot] {
                                   const Task hit = AttackTile(tile, false);
                                   return isLoot ? Task() : hit;
                               });
        co_await step;
        if (!self.IsAlive())
            break;
        // Loot that is still here has found nowhere to hop to, or has just been dropped.
        isOverSurvivor = !tile->IsEmpty();
        if (!isOverSurvivor) {
            // The addon goes down first, while OwnTile() is still the cell being left.
            SpawnAddon(OwnTile());
            co_await Relocate(tile);
        }
        if (isLoot) {
            overshoots = false;
            break;
        }
    }

    if (overshoots && self.IsAlive()) {
        TrySpawnEffect(_stopDashEffect);
        // One more step of the same length: after going from x = 2 to x = 3, this gives 3 * 2 - 2
        // = 4. With an empty path it is the present position.
        const Vector3 beyond = Main()->WorldPosition() * 2.f - stepStart;
        co_await Main()->Movement().MoveTo(_blockedAttackTime, beyond, _blockedAttackEasing);
    }
    // Over a survivor only the body moved on, not the character's cell, so the body returns to the
    // last cell that was really taken.
    if (isOverSurvivor && self.IsAlive())
        co_await Main()->Movement().MoveTo(_attackTime, OwnTile()->Root()->Position(), _attackEasing);
    Main()->GetAnimatorController().SetIsAttacking(false);
    FinishMove();
}

Task LineDasherEnemy::Bump(Ref<Tile> tile) {
    // Whether the cell is blocked is settled before the step starts. A blocked cell takes no hit;
    // its occupant only shows the armour impact.
    return Step(tile->Root()->Position(), {_blockedAttackEasing, _blockedAttackTime, _blockedAttackDamageTimeCoef},
                [this, tile, isBlocked = IsBlockAttack(tile)] {
                    Task hit = isBlocked ? Task() : AttackTile(tile, false);
                    TrySpawnEffect(_stopDashEffect);
                    if (isBlocked && !tile->IsEmpty())
                        tile->TileCharacter()->GetHealthController().ArmorDamagedImpact().Impact();
                    return hit;
                });
}

TimedStep LineDasherEnemy::BeginStep(const Ref<Tile>& tile, bool isFirst, bool isLast) const {
    // First is tested before last, so a path of a single cell gets the first timings and the start
    // effect, and no end effect.
    if (isFirst) {
        TrySpawnEffect(_startDashEffect);
        return {_firstAttackEasing, _firstAttackTime, _firstAttackDamageTimeCoef};
    }
    if (!isLast)
        return {_attackEasing, _attackTime, _attackDamageTimeCoef};
    TrySpawnEffect(_endDashEffect);
    RemoveDeathDelayOn(tile);
    return {_lastAttackEasing, _lastAttackTime, _lastAttackDamageTimeCoef};
}

void AttackSegwayBossEnemyState::InitializeImpl() {
    LineDasherEnemy::InitializeImpl();
    PointIndicator(_directionIndicator, {0, 0});
}

bool AttackSegwayBossEnemyState::IsBlockAttack(const Ref<Tile>& tile) const {
    return tile->Holds(CharacterType::Key);
}

void AttackSegwayBossEnemyState::SelectAttackDirection() {
    // After a dash along (1, 0), both (1, 0) and (-1, 0) are left out, so the next dash turns
    // aside. A zero direction rules out no real one.
    _excludedDirections = {-_attackDirection, _attackDirection};
    LineDasherEnemy::SelectAttackDirection();
}

Task AttackSegwayBossEnemyState::PreAttack() {
    co_await LineDasherEnemy::PreAttack();
    PointIndicator(_directionIndicator, _attackDirection);
}

Task AttackSegwayBossEnemyState::Attack() {
    PointIndicator(_directionIndicator, {0, 0});
    return LineDasherEnemy::Attack();
}

void AttackSegwayBossEnemyState::SpawnAddon(const Ref<Tile>& tile) {
    LayTrail(tile, _tileAddonsDatas, Main());
}

void AttackSegwayBossEnemyState::FinishMove() {
    ClearTrail(OwnTile(), Main());
}

} // namespace game
