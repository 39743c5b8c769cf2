// The states that hit an area without moving.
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

/// Waits some turns, hits its lines as far as the board goes, and is then gone.
class LineBomb : public HighlightAttackTilesEnemy {
public:
    bool IsAttackState() const override { return true; }
    std::vector<Vector2Int> GetAttackTilesCoords() override;
    Task Attack() override;

private:
    void InitializeImpl() override;

    std::vector<Vector2Int> _attackDirections;
    int _movesBeforeAttack = 3;

    int _moves = 0;

    BOOST_DESCRIBE_CLASS(LineBomb, (HighlightAttackTilesEnemy), (), (), (_attackDirections, _movesBeforeAttack))
};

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
