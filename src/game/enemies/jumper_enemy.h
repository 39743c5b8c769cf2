// The enemies that leap onto another enemy anywhere on the board.
#pragma once

#include "framework/scene_kit/feedback/game_impact_info.h"
#include "game/enemies/attack_helpers.h"
#include "game/enemies/threat_states.h"

namespace game {

/// Leaps onto a chosen cell and strikes around it. While the cell stays taken it chooses another and leaps on from the
/// air; after `MostLeaps` leaps, or with nothing left to leap on, it comes down on a free cell without striking.
class LeapingEnemyState : public AngryEnemyState {
public:
    static constexpr int MostLeaps = 20;

    bool IsAttackState() const override { return true; }
    void InitFirstState() override;
    Task Attack() override;

protected:
    void InitializeImpl() override;

    /// Sets `_tileForAttack`, which stays null when there is nowhere to leap.
    virtual void SelectTileForAttack() = 0;
    /// Starts the hits of a landing on `target`.
    virtual Task Strike(Ref<Tile> target) = 0;
    /// Whether Strike deals its hits one after another, so that they are over when it ends; else they run side by
    /// side, and the leaper goes on from a survivor without waiting for them.
    virtual bool StrikesInTurn() const { return false; }
    virtual void SetLeaping(bool isOn) = 0;
    /// Takes the cell.
    virtual Task LandOnTile(Ref<Tile> tile);

    /// The cell of an enemy elsewhere on the board, drawn at random, or null. Loot is not counted.
    Ref<Tile> RandomOtherEnemyTile() const;

    Ref<Tile> _tileForAttack;

private:
    Task TryLandOnTile();
    /// Leaves its cell to whatever it spawns there, unless it has left it already.
    void TakeOff();
    Task LeapTo(Ref<Tile> tile);
    /// For a leaper that has run out of leaps or of targets.
    Task LandAnywhere();

    Ref<EffectSpawner> _startJumpEffect, _endJumpEffect;
    GameImpactInfo _jumpImpact, _landingImpact;

    BOOST_DESCRIBE_CLASS(LeapingEnemyState, (AngryEnemyState), (), (),
                         (_startJumpEffect, _endJumpEffect, _jumpImpact, _landingImpact))
};

/// Comes down on another enemy and hits a pattern of cells around it, all at once. As soon as it has landed it
/// chooses where it comes down next.
class JumperEnemy : public LeapingEnemyState {
public:
    struct DamageTilesInfo {
        /// From the target cell.
        std::vector<Vector2Int> Tiles;

        BOOST_DESCRIBE_CLASS(DamageTilesInfo, (), (Tiles), (), ())
    };

    /// The target cell first; empty when there is no target.
    std::vector<Vector2Int> GetAttackTilesCoords() override;

protected:
    void InitializeImpl() override;
    /// A key or a colour changer takes no hit from it.
    bool IsBlockAttack(const Ref<Tile>& tile) const override;
    void SelectTileForAttack() override;
    Task Strike(Ref<Tile> target) override;
    void SetLeaping(bool isOn) override;
    Task LandOnTile(Ref<Tile> tile) override;

private:
    std::vector<DamageTilesInfo> _damageTilesInfos;

    int _damageTileIndex = 0;

    BOOST_DESCRIBE_CLASS(JumperEnemy, (LeapingEnemyState), (), (), (_damageTilesInfos))
};

} // namespace game
