#pragma once

#include "game/enemies/basic_enemy.h"

namespace game {

/// Hits whatever stands in its way, and takes the cell if that frees it.
class FollowerAttackerEnemy : public LungingState {
public:
    std::vector<Vector2Int> GetAttackTilesCoords() override;
    Task Attack() override;

private:
    Task AttackEnemy();
    Ref<Tile> ChooseEnemyForAttack() const;

    BOOST_DESCRIBE_CLASS(FollowerAttackerEnemy, (LungingState), (), (), ())
};

} // namespace game
