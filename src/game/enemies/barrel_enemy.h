#pragma once

#include "game/enemies/pushed_state.h"

namespace game {

/// Explodes when its time is up, when its roll is cut short, and when it is shot or caught in a blast.
class BarrelEnemy : public PushedState {
public:
    /// Only occupied cells.
    std::vector<Vector2Int> GetAttackTilesCoords() override;
    int GetTimeToAttack() override;
    int GetFullTimeToAttack() const override { return _attackAfterMoves; }
    Task Attack() override;
    Task AttackOnCharacterMovement(DamageInfo info) override;
    Task Kill(DamageInfo info) override;

private:
    void InitializeImpl() override;
    /// The blast that its time being up sets off.
    Task Countdown(Mortal self);
    Task MakeMove(Vector2Int direction);
    /// Hits ring after ring, outward, and then the barrel dies.
    Task Explosion();

    int _attackRadius = 1, _attackAfterMoves = 1;
    /// A square, instead of the lines.
    bool _isRoundAttack = false;
    std::vector<Vector2Int> _lineAttackDirections;
    GameImpactInfo _explosionCharacterImpact;
    float _delayBetweenExplosion = 0;

    /// Set once it is to blow up; after that, killing it does nothing.
    bool _shouldKill = false, _isMove = false;
    int _currentTime = 0;
    /// The centre of the blast that the marks show.
    Ref<Tile> _tileForAttack;

    BOOST_DESCRIBE_CLASS(BarrelEnemy, (PushedState), (), (),
                         (_attackRadius, _attackAfterMoves, _isRoundAttack, _lineAttackDirections,
                          _explosionCharacterImpact, _delayBetweenExplosion))
};

} // namespace game
