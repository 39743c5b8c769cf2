/*
 * Borrows an add-on's picture from the pool on initialization, placing it under the tile's root,
 * and gives it back on disposal.
 */
#include "game/board/tiles/simple_addons.h"

#include "framework/pool/default_pool.h"
#include "game/board/tiles/tile.h"

namespace game {

std::shared_ptr<TileAddon> VisualTileAddonConfig::CreateAddon(const TileAddonData*) const {
    return std::make_shared<VisualAddon>(*this);
}

std::shared_ptr<TileAddonData> VisualTileAddonConfig::CreateAddonData() const {
    return std::make_shared<VisualTileAddonData>();
}

void VisualAddon::InitializeImpl() {
    if (_visual)
        _spawnedVisual = PoolUtils::GetFromPool(_visual, Main()->Root());
}

void VisualAddon::DisposeImpl() {
    // The member is emptied so that the add-on keeps no hold on a picture others may reuse.
    PoolUtils::ReturnObject(std::exchange(_spawnedVisual, {}));
    TileAddon::DisposeImpl();
}

} // namespace game
