// The boss that leaps about the board.
#pragma once

#include "game/enemies/jumper_enemy.h"

namespace game {

class TileAddonData;

/// Leaps onto an enemy, strikes the square around it one cell after another, and leaves its trail on the cells
/// around the one that it lands on. A new target is chosen before every turn.
class JumpAttackJumperBossEnemyState : public LeapingEnemyState {
public:
    /// Column by column, rows upwards, in the order of the strikes; empty when there is no target.
    std::vector<Vector2Int> GetAttackTilesCoords() override;
    Task PreAttack() override;

protected:
    void SelectTileForAttack() override;
    Task Strike(Ref<Tile> target) override;
    bool StrikesInTurn() const override { return true; }
    void SetLeaping(bool isOn) override;
    /// Takes the cell, and picks up its own trail there.
    Task LandOnTile(Ref<Tile> tile) override;

private:
    /// How far the square reaches from its middle.
    int _radius = 1;
    std::vector<std::shared_ptr<TileAddonData>> _tileAddonsDatas;

    BOOST_DESCRIBE_CLASS(JumpAttackJumperBossEnemyState, (LeapingEnemyState), (), (), (_radius, _tileAddonsDatas))
};

} // namespace game
