#pragma once

#include "framework/scene_kit/feedback/game_impact_info.h"
#include "game/enemies/attack_implementation.h"

namespace game {

/// When it dies it throws bombs, at calm basic enemies while there are any.
class BoxWithBombEnemy : public AttackImplementation {
public:
    bool IsAttackState() const override { return true; }
    /// Finishes when every bomb has gone off.
    Task AttackAfterDeath(Ref<Character> attacker) override;

private:
    std::vector<Ref<Tile>> GetRandomTiles() const;
    Ref<Character> SpawnBomb() const;
    Task ThrowBomb(Ref<Character> bomb, Ref<Tile> tile);

    int _bombsCountMin = 1, _bombsCountMax = 5;
    Required<Character> _bombsPrefab;
    GameImpactInfo _throwBombImpact, _explosionBombImpact;

    bool _isAttacked = false;

    BOOST_DESCRIBE_CLASS(BoxWithBombEnemy, (AttackImplementation), (), (),
                         (_bombsCountMin, _bombsCountMax, _bombsPrefab, _throwBombImpact, _explosionBombImpact))
};

} // namespace game
