/*
 * Converts between cells, footprints and world positions, and measures the area that a layout's
 * tiles cover.
 */
#include "game/board/level/level_create_data.h"

namespace game {

Vector2Int GridData::GetStartOffset(Vector2Int size) {
    // Sizes 3 and 4 both give 1: an even footprint has no middle cell, so the lower one counts.
    return glm::floor(Vector2(size - 1) / 2.0f);
}

Vector2Int GridData::GetStartIndex(Vector2Int spawnIndex, Vector2Int size) {
    return spawnIndex - GetStartOffset(size);
}

Vector2Int GridData::IndexFromPosition(Vector3 position, Vector2Int size) const {
    auto index = [](float cells, int span) {
        // An odd span centres on a cell, so 4.1 rounds to 4. An even one centres between two, so
        // 4.5 goes down to 4.
        return span < 2 || span % 2 == 1 ? RoundToInt(cells) : FloorToInt(cells);
    };
    Vector2 cells = Vector2(position) / RealCellSize();
    return {index(cells.x, size.x), index(cells.y, size.y)};
}

std::vector<Vector2Int> GridData::Footprint(Vector2Int start, Vector2Int size) {
    std::vector<Vector2Int> cells;
    for (int column = 0; column < size.x; ++column)
        for (int row = 0; row < size.y; ++row)
            cells.push_back(start + Vector2Int(column, row));
    return cells;
}

bool LevelCreateData::HasCell(Vector2Int cell) const {
    return std::ranges::find(Tiles, cell, &LevelTileSpawnInfo::Index) != Tiles.end();
}

Rect LevelCreateData::BoardRect() const {
    if (Tiles.empty())
        return {};
    // Starts from a real tile, so that boards away from cell (0, 0) are not stretched to it.
    Vector2Int min = Tiles.front().Index, max = min;
    for (const LevelTileSpawnInfo& tile : Tiles) {
        min = glm::min(min, tile.Index);
        max = glm::max(max, tile.Index);
    }
    const GridData& grid = MainData.Grid;
    float half = static_cast<float>(grid.CellSize) / 2;
    // Centres 0 to 5 with cell size 1 and no gap cover -0.5 to 5.5.
    return Rect::FromCorners(grid.WorldPositionGame(min) - half, grid.WorldPositionGame(max) + half);
}

} // namespace game
