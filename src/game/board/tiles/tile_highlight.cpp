/*
 * Borrows a mark's picture from the pool under its cell's root, switches it on and off, and gives
 * it back on disposal.
 */
#include "game/board/tiles/tile_highlight.h"

#include "framework/pool/default_pool.h"
#include "game/board/tiles/tile.h"

namespace game {

void TileHighlight::Initialize(Ref<Tile> tile) {
    _tile = std::move(tile);
    if (_visual)
        _spawnedVisual = PoolUtils::GetFromPool(_visual, _tile->Root());
}

void TileHighlight::SetActive(bool isActive) const {
    if (_spawnedVisual)
        _spawnedVisual->SetActive(isActive);
}

void TileHighlight::Dispose() {
    PoolUtils::ReturnObject(std::exchange(_spawnedVisual, {}));
    _tile = nullptr;
}

} // namespace game
