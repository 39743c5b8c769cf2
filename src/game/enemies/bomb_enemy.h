#pragma once

#include "game/enemies/attack_helpers.h"
#include "game/enemies/threat_states.h"

namespace game {

/// A thrown bomb. It hits all but the hero in a square around its target, and is then gone.
class BombEnemy : public HighlightAttackTilesEnemy {
public:
    bool IsAttackState() const override { return true; }
    std::vector<Vector2Int> GetAttackTilesCoords() override;
    Task AttackTarget(Ref<Tile> target) override;

private:
    int _radius = 1;
    bool _shouldRegisterKills = false;
    Ref<EffectSpawner> _explosionEffect;

    Ref<Tile> _tileForAttack;

    BOOST_DESCRIBE_CLASS(BombEnemy, (HighlightAttackTilesEnemy), (), (),
                         (_radius, _shouldRegisterKills, _explosionEffect))
};

} // namespace game
