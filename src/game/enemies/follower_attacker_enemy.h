#pragma once

#include "game/enemies/basic_enemy.h"

namespace game {

/// Hits whatever stands in its way, and takes the cell if that frees it. It threatens its neighbours in every turn,
/// and flares up as it warns, as angry enemies do, until its attack is over; a special kind's anger is only its look.
class FollowerAttackerEnemy : public LungingState {
public:
    std::vector<Vector2Int> GetAttackTilesCoords() override;
    Task PreAttack() override;
    Task Attack() override;
    Task FinishAttack() override;

private:
    Task AttackEnemy();
    Ref<Tile> ChooseEnemyForAttack() const;

    BOOST_DESCRIBE_CLASS(FollowerAttackerEnemy, (LungingState), (), (), ())
};

} // namespace game
