#pragma once

#include "game/enemies/threat_states.h"

namespace game {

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

} // namespace game
