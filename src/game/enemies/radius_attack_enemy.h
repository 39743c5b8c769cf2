#pragma once

#include "game/enemies/attack_helpers.h"
#include "game/enemies/threat_states.h"

namespace game {

/// Winds up and hits the square around it, until the level is won.
class RadiusAttackEnemy : public HighlightAttackTilesEnemy {
public:
    bool IsAttackState() const override { return true; }
    bool HasAttack() const override;
    std::vector<Vector2Int> GetAttackTilesCoords() override;
    Task Attack() override;

private:
    void InitializeImpl() override;
    Task Blast();

    int _radius = 1;
    /// From the wind-up to the hits.
    float _attackDelay = 1;
    Ref<EffectSpawner> _attackEffect;

    BOOST_DESCRIBE_CLASS(RadiusAttackEnemy, (HighlightAttackTilesEnemy), (), (), (_radius, _attackDelay, _attackEffect))
};

} // namespace game
