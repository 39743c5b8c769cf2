/*
 * Checks and hands out the walking path and firing direction that a cell offers to a cannon; the
 * add-on itself just stores them.
 */
#include "game/board/tiles/cannon_tile_addon.h"

namespace game {

// Sums the steps from zero without looking at the layout: (0,1), (1,0), (0,-1), (-1,0) add up to
// (0,0) and pass, wherever the cell lies.
void CannonTileAddonData::CheckPlace(const LevelCreateData& /*layout*/, Vector2Int /*cell*/) const {
    Vector2Int reached{0, 0};
    for (const Vector2Int& step : MovingPath) {
        if (std::abs(step.x) + std::abs(step.y) != 1)
            throw ContentError("a cannon walks one cell at a time, along a row or a column");
        reached += step;
    }
    // Only a closed path lets a walker that is blocked find its way back.
    if (reached != Vector2Int(0))
        throw ContentError("a cannon's path must lead back to where it began");
}

std::shared_ptr<TileAddon> CannonTileAddonConfig::CreateAddon(const TileAddonData* data) const {
    return std::make_shared<CannonTileAddon>(dynamic_cast<const CannonTileAddonData*>(data));
}

std::shared_ptr<TileAddonData> CannonTileAddonConfig::CreateAddonData() const {
    return std::make_shared<CannonTileAddonData>();
}

// Without data the path stays empty and the direction (0,0).
CannonTileAddon::CannonTileAddon(const CannonTileAddonData* data) {
    if (data) {
        _movingPath = data->MovingPath;
        _attackDirection = data->AttackDirection;
    }
}

} // namespace game
