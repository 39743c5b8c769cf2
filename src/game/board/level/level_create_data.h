// The layout of a level. It is authored as a map of symbols with a legend: see "Adding a level" in docs/authoring.md.
#pragma once

#include "game/board/level/level_editor_data.h"

namespace game {

class Character;
class Tile;

/// Where cells lie in the world. Columns grow to the right and rows upward from cell (0, 0), which is at the origin.
struct GridData {
    /// The gap between cells, in world units.
    Vector2 CellOffset{0};
    int CellSize = 1;
    /// In columns and rows.
    Vector2Int GridSize{0, 0};

    /// From one cell's centre to the next.
    Vector2 RealCellSize() const { return CellOffset + static_cast<float>(CellSize); }
    Vector3 WorldPositionGame(Vector2Int cell) const { return {Vector2(cell) * RealCellSize(), 0}; }
    Vector3 StartPoint() const { return {Vector2(GridSize) / -2.0f, 0}; }

    static Vector2Int GetStartOffset(Vector2Int size);
    /// The lower-left cell of a footprint round a centre cell.
    static Vector2Int GetStartIndex(Vector2Int spawnIndex, Vector2Int size);
    /// The lower-left cell of the footprint of an object at `position`.
    Vector2Int IndexFromPosition(Vector3 position, Vector2Int size) const;
    /// The cells of a footprint, column by column.
    static std::vector<Vector2Int> Footprint(Vector2Int start, Vector2Int size);
};

struct SpecialEditorEntityInfo {
    bool IsSpawned = false;
    Vector2Int SpawnIndex{0, 0};
};

struct LevelCreatorMainData {
    GridData Grid;
    SpecialEditorEntityInfo StartPointInfo;
    /// The centre of the finish cell, whose footprint is that of its template.
    SpecialEditorEntityInfo FinishPointInfo;
    Ref<Tile> TilePrefab;
    Ref<Tile> FinishTilePrefab;
};

struct LevelTileSpawnInfo {
    Vector2Int Index{0, 0};
    LevelEditorDatas Datas;
};

class LevelCreateData : public Asset {
public:
    LevelCreatorMainData MainData;
    /// Bottom row first, which gravity relies on.
    std::vector<LevelTileSpawnInfo> Tiles;
    std::vector<LevelEntitySpawnInfo> Entities;

    bool HasCell(Vector2Int cell) const;
    /// The world rectangle that the cells cover.
    Rect BoardRect() const;

    BOOST_DESCRIBE_CLASS(LevelCreateData, (Asset), (), (), ())
};

/// Refuses a layout on which a level could not be built.
void Read(const Node& node, LevelCreateData& layout);

/// A list of character templates, such as those that refill a board.
class CharactersContainer : public Asset {
public:
    std::vector<Required<Character>> Characters;

    BOOST_DESCRIBE_CLASS(CharactersContainer, (Asset), (Characters), (), ())
};

} // namespace game
