#pragma once

#include "framework/utils/controller_base.h"
#include "game/characters/damage_info.h"

namespace game {

class DamageTileAddonConfig;
class GridController;
class Level;
class Tile;
class TileHighlight;

/// One state of an enemy. While it is current it says what the enemy threatens, how it attacks, and how it answers a
/// hit and its own death. By default it does none of that.
class AttackImplementation : public ControllerBase<Character> {
public:
    Event<int> OnTimeToAttackChanged;

    /// Its place in its controller's list.
    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }
    const Ref<DamageTileAddonConfig>& SpawnOnAttackTileAddon() const { return _spawnOnAttackTileAddon; }

    /// Whether it is one to switch to when the enemy must attack at once.
    virtual bool IsAttackState() const = 0;
    /// Once in each life, for the state that is current first.
    virtual void InitFirstState() {}
    /// The chain has taken or released the enemy, or the state is no longer current.
    virtual void SetSelect(bool /*isSelected*/) {}

    /// Whether it attacks in this turn.
    virtual bool HasAttack() const { return false; }
    /// The cells that it threatens; some may be off the board.
    virtual std::vector<Vector2Int> GetAttackTilesCoords() { return {}; }
    virtual int GetTimeToAttack() { return 0; }
    virtual int GetFullTimeToAttack() const { return 0; }
    /// A new mark for one threatened cell, or null.
    virtual std::shared_ptr<TileHighlight> GetCurrentHighlight() { return nullptr; }
    /// The preview of the threatened cells, for a touch on the enemy.
    virtual void SetActiveAttackHighlightTiles(bool /*isActive*/) {}

    /// Before the player's move. The turn does not wait for it.
    virtual Task PreAttack() { return {}; }
    virtual Task Attack() { return {}; }
    virtual Task ForceAttack() { return {}; }
    virtual Task AttackTarget(Ref<Tile> /*target*/) { return {}; }
    virtual Task FinishAttack() { return {}; }

    virtual bool CanKill(const DamageInfo& /*info*/) const { return true; }
    /// The hero and obstacles kill the enemy only through this state's Kill.
    virtual bool HasSpecialKill() const { return false; }
    /// The first thing that a hit or a kill does, before any health is lost.
    virtual Task AttackOnCharacterMovement(DamageInfo /*info*/) { return {}; }
    /// Only after a hit, not after a kill.
    virtual Task AttackAfterTakeDamage(DamageInfo /*info*/) { return {}; }
    virtual Task AttackOnDeath(Ref<Character> /*attackerCharacter*/) { return {}; }
    virtual Task Kill(DamageInfo /*info*/) { return {}; }
    virtual Task AttackAfterDeath(Ref<Character> /*attacker*/) { return {}; }

protected:
    void InitializeImpl() override;

    /// Whether the cell's occupant stops this state's hit.
    virtual bool IsBlockAttack(const Ref<Tile>& /*tile*/) const { return false; }
    /// Deals the enemy's own hit to whoever lives on the cell.
    virtual Task AttackTile(Ref<Tile> tile, bool isForce);
    /// Leaves the authored character and trap on a vacated cell, unless it has been taken again.
    virtual void TrySpawnOnAttackCharacter(Ref<Tile> tile);
    virtual void TimeToAttackChanged(int newTimeToAttack) { OnTimeToAttackChanged.Raise(newTimeToAttack); }

    Task PreAttackDelay() const { return Delay(_preAttackDelay); }
    Task AfterAttackDelay() const { return Delay(_afterAttackDelay); }
    /// What an attack does after its base's Attack: the action between the two delays, then FinishAttack.
    Task PerformAttack(std::function<Task()> action);

    /// The cells that exist there, without the finish cell.
    std::vector<Ref<Tile>> GetTilesAtPosition(const std::vector<Vector2Int>& coords) const;
    /// The hero's cell, when it is one of the eight around the enemy.
    Ref<Tile> AdjacentPlayerTile() const;
    /// Somewhere to land for one that has run out of jumps; empty when the board is full.
    Ref<Tile> AnyFreeTile() const;

    Ref<Level> _level;
    Ref<GridController> _gridController;

private:
    Task SpawnOnAttack(Ref<Tile> tile);

    Ref<Character> _spawnOnAttackCharacter;
    Ref<DamageTileAddonConfig> _spawnOnAttackTileAddon;
    float _preAttackDelay = 0, _afterAttackDelay = 0;

    int _index = 0;

    BOOST_DESCRIBE_CLASS(AttackImplementation, (ControllerBase<Character>), (), (),
                         (_spawnOnAttackCharacter, _spawnOnAttackTileAddon, _preAttackDelay, _afterAttackDelay))
};

} // namespace game
