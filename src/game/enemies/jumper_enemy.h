#pragma once

#include "framework/scene_kit/feedback/game_impact_info.h"
#include "game/enemies/attack_helpers.h"
#include "game/enemies/threat_states.h"

namespace game {

/// Leaps onto another enemy anywhere on the board and hits a pattern of cells around it. It jumps on from a target
/// that survives.
class JumperEnemy : public AngryEnemyState {
public:
    struct DamageTilesInfo {
        /// From the target cell.
        std::vector<Vector2Int> Tiles;

        BOOST_DESCRIBE_CLASS(DamageTilesInfo, (), (Tiles), (), ())
    };

    bool IsAttackState() const override { return true; }
    void InitFirstState() override;
    std::vector<Vector2Int> GetAttackTilesCoords() override;
    Task Attack() override;

private:
    void InitializeImpl() override;
    bool IsBlockAttack(const Ref<Tile>& tile) const override { return HoldsKeyOrColorChanger(tile); }
    void SelectTileForAttack();
    Task TryLandOnTile();
    Task JumpTo(Ref<Tile> tile);
    /// Starts the pattern's hits side by side.
    Task HitPattern();
    /// For a jumper that has run out of jumps or of targets.
    Task LandAnywhere();
    Task LandOnTile(Ref<Tile> tile);

    Ref<EffectSpawner> _startJumpEffect, _endJumpEffect;
    GameImpactInfo _jumpImpact, _landingImpact;
    std::vector<DamageTilesInfo> _damageTilesInfos;

    Ref<Tile> _tileForAttack;
    int _damageTileIndex = 0;

    BOOST_DESCRIBE_CLASS(JumperEnemy, (AngryEnemyState), (), (),
                         (_startJumpEffect, _endJumpEffect, _jumpImpact, _landingImpact, _damageTilesInfos))
};

} // namespace game
