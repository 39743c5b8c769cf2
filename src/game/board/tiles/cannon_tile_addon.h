// The marker that tells a cannon standing on its cell where to fire and where to walk.
#pragma once

#include "game/board/tiles/simple_addons.h"

namespace game {

class CannonTileAddonData : public VisualTileAddonData {
public:
    /// Steps of one cell along an axis, which lead back to where they began; they may leave the board, and a walker
    /// then skips that step.
    std::vector<Vector2Int> MovingPath;
    Vector2Int AttackDirection{0, 0};

    void CheckPlace(const LevelCreateData& layout, Vector2Int cell) const override;

    BOOST_DESCRIBE_CLASS(CannonTileAddonData, (VisualTileAddonData), (MovingPath, AttackDirection), (), ())
};

class CannonTileAddonConfig : public TileAddonConfigBase {
public:
    std::shared_ptr<TileAddon> CreateAddon(const TileAddonData* data = nullptr) const override;
    std::shared_ptr<TileAddonData> CreateAddonData() const override;

    BOOST_DESCRIBE_CLASS(CannonTileAddonConfig, (TileAddonConfigBase), (), (), ())
};

class CannonTileAddon : public TileAddon {
public:
    explicit CannonTileAddon(const CannonTileAddonData* data);

    const std::vector<Vector2Int>& MovingPath() const { return _movingPath; }
    void SetMovingPath(std::vector<Vector2Int> path) { _movingPath = std::move(path); }
    Vector2Int AttackDirection() const { return _attackDirection; }
    void SetAttackDirection(Vector2Int direction) { _attackDirection = direction; }

private:
    std::vector<Vector2Int> _movingPath;
    Vector2Int _attackDirection{0, 0};
};

} // namespace game
