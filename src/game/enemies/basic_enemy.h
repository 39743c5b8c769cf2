// The ordinary enemy, and the lunge that it shares with others.
#pragma once

#include "engine/core/curve.h"
#include "game/enemies/threat_states.h"

namespace game {

/// A state that hits the hero by lunging at him from its own cell.
class LungingState : public HighlightAttackTilesEnemy {
public:
    bool IsAttackState() const override { return true; }

protected:
    /// Lunges, hits and steps back; does nothing when the hero has died meanwhile. A state that `showsAttacking` also
    /// turns to face him and holds the attacking pose until it reaches him.
    Task AttackPlayer(Ref<Tile> playerTile, bool showsAttacking = false);

    float _attackTime = 1, _backTime = 1;
    Curve _attackEasing, _backEasing;

    BOOST_DESCRIBE_CLASS(LungingState, (HighlightAttackTilesEnemy), (),
                         (_attackTime, _backTime, _attackEasing, _backEasing), ())
};

/// Harmless while calm. Once something has angered it, it hits a hero who ends his move beside it, but not diagonally.
class BasicEnemy : public LungingState {
public:
    bool HasAttack() const override;
    std::vector<Vector2Int> GetAttackTilesCoords() override;
    Task Attack() override;

    BOOST_DESCRIBE_CLASS(BasicEnemy, (LungingState), (), (), ())
};

} // namespace game
