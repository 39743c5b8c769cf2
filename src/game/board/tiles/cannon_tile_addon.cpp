#include "game/board/tiles/cannon_tile_addon.h"

namespace game {

std::shared_ptr<TileAddon> CannonTileAddonConfig::CreateAddon(const TileAddonData* data) const {
    return std::make_shared<CannonTileAddon>(dynamic_cast<const CannonTileAddonData*>(data));
}

std::shared_ptr<TileAddonData> CannonTileAddonConfig::CreateAddonData() const {
    return std::make_shared<CannonTileAddonData>();
}

CannonTileAddon::CannonTileAddon(const CannonTileAddonData* data) {
    if (data) {
        _movingPath = data->MovingPath;
        _attackDirection = data->AttackDirection;
    }
}

} // namespace game
