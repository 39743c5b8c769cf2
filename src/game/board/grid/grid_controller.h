#pragma once

#include <map>

#include "engine/core/curve.h"
#include "framework/scene_kit/feedback/game_impact_info.h"
#include "game/board/grid/chain.h"
#include "game/board/level/level_controller.h"
#include "game/board/level/level_create_data.h"

namespace framework {
class AudioSystemUnit;
}

namespace game {

/// The board of a level: its cells, the chain that the player draws on them (grid_chain.cpp), gravity, and how the
/// occupants look meanwhile.
class GridController : public LevelController {
public:
    using TileMap = OrderedMap<Vector2Int, Ref<Tile>>;

    Event<> OnLineChanged;
    /// The characters of the layout have landed.
    Event<> OnStartEnemySpawned;
    /// A cell that can be chained at all was touched; the rules may still refuse it.
    Event<> OnTrySelect;

    /// Builds the cells and the layout's characters, hidden until SpawnEnemies.
    Task CreateGrid();
    /// Lets the layout's characters fall in.
    Task SpawnEnemies();
    /// The opening attacks, gravity, the first refill and the opening anger.
    Task StartActions();
    /// Wipes all add-ons, and adds another layout's characters to the cells that are free.
    Task UpdateGridData(Ref<LevelCreateData> data);
    /// Gravity. It ends shortly after the falls begin.
    Task DropTiles();
    /// Applies a character's layout records.
    void FinishCharacterInitialize(const Ref<Character>& character) const;
    /// Kills all loot that is left, for its rewards.
    void TryCollectLoot() const;

    /// The layout; readable before the board is built.
    const LevelCreateData& Layout() const { return *_levelCreateData; }
    const GridData& GetGridData() const { return _levelCreateData->MainData.Grid; }
    /// In the layout's order. The finish cell is there once for each cell that it covers.
    const TileMap& Tiles() const { return _tiles; }
    /// Empty outside the board.
    Ref<Tile> GetTileAtPosition(Vector2Int coords) const;
    const Ref<Tile>& FinishTile() const { return _finishTile; }
    const Ref<Character>& FinishCharacter() const { return _finishCharacter; }
    void SetFinishCharacter(Ref<Character> character) { _finishCharacter = std::move(character); }
    /// The cell that the hero is on now.
    Ref<Tile> StartPlayerTile() const { return _startPlayerTile; }
    /// Also rebuilds TilesAround.
    void SetPlayerTilePosition(Vector2Int coords);
    void UpdatePlayerTilePosition(const ChainLink& link) { _startPlayerTile = _tiles.at(link.Coords); }

    /// The neighbours of the cell last given to UpdateTilesAround, top row first. Copy them before waiting.
    const TileMap& TilesAround() const { return _tilesAround; }
    void UpdateTilesAround(Vector2Int coords);
    void TryAddTileInTilesAround(Vector2Int coords);
    /// Where in TilesAround the living hero stands.
    std::optional<Vector2Int> FindPlayerAround() const;

    const Chain& SelectedTiles() const { return _selectedTiles; }
    bool IsInChain(const Ref<Tile>& tile) const;
    /// Empty when the chain is.
    Ref<Tile> LastTile() const { return _selectedTiles.empty() ? Ref<Tile>() : _selectedTiles.back().Cell; }
    int LastSelectedTilesCount() const { return _lastSelectedTilesCount; }
    void SetLastSelectedTilesCount(int count) { _lastSelectedTilesCount = count; }
    /// A touch on a cell: it joins the chain, the chain is cut back to it, or nothing happens.
    void TrySelect(Vector2Int coords);
    /// A touch on the hero, which takes back a chain of one cell.
    void TrySelectPlayer();
    /// Empties the chain and leaves its occupants looking as they do.
    void ClearSelectedTiles();
    void LineChanged() { OnLineChanged.Raise(); }

    /// Enlarges what is in the chain, and dims what cannot continue it.
    void UpdateTiles(bool isFinish) const;
    /// Shows the occupants of these cells as an item's targets, and dims all others.
    void SetSelectTiles(const std::vector<Ref<Tile>>& tiles) const;
    /// These three leave the hero and the chain alone.
    void ResetSelected() const;
    void ResetBlackout() const;
    void ResetScales() const;
    /// While characters fall, lower rows are drawn over higher ones.
    void SetHierarchyLayers(bool isReset) const;

    /// Each is empty when no cell qualifies.
    Ref<Tile> GetRandomTileForLootDrop() const;
    Ref<Tile> GetRandomTileForMidMovementLootDrop() const;
    /// A cell further than `noSpawnRadius` from the chest, or else as far as the board allows.
    Ref<Tile> GetRandomTileForKeyDrop(Vector2Int chestCoords, int noSpawnRadius) const;
    /// Keeps loot off a cell that something is about to land on; empty lifts that.
    void ReserveTile(Ref<Tile> tile) { _reservedTile = std::move(tile); }

    static bool IsPulledByGravity(const Character& character);
    /// Whether a character that falls to `coords` passes the hero on its way.
    bool FallsPastPlayer(Vector2Int coords) const;

    void WhenLoaded() override;

protected:
    void DisposeImpl() override;

private:
    struct StartupCharacterInfo {
        Ref<Character> Faller;
        Vector3 TargetPosition{0};
        float FallingDelay = 0;
    };

    Ref<Tile> CreateTile(Vector2Int coords, const Ref<Tile>& prefab);
    Ref<Tile> CreateTileAndInitialize(Vector2Int coords, const Ref<Tile>& prefab);
    void SetTile(Vector2Int coords, const Ref<Tile>& tile);
    void CreateFinishTile();
    std::vector<Vector2Int> FootprintOf(const LevelEntitySpawnInfo& entity) const;
    /// The highest of the cells that a layout's character covers.
    Ref<Tile> TopLandingOf(const LevelEntitySpawnInfo& entity) const;
    /// For each column, the highest cell that one of these characters falls onto.
    std::map<int, Ref<Tile>> HighestLandings(const std::vector<LevelEntitySpawnInfo>& entities) const;
    /// `entrances` are the layout's HighestLandings.
    Ref<Character> SpawnPlaced(const LevelEntitySpawnInfo& entity, const std::map<int, Ref<Tile>>& entrances) const;
    Task StartFall(const StartupCharacterInfo& info) const;
    Task ApplyToEnemies(Task (LevelEditorData::*operation)(Ref<LevelEntity>) const) const;
    Task DropTile(Vector2Int coords, Ref<Tile> tile);

    void TrySelectEmpty(Vector2Int coords);
    void TrySelectEnemy(Vector2Int coords);
    void TrySelectSelected(Vector2Int coords);
    bool OverallTileSelectable(Vector2Int coords);
    bool CanContinueChain() const;
    void FinishTileSelection(Vector2Int coords);
    void FinishSelection();
    void MakeImpact();
    void ClearSelection();

    /// The colour that the chain must go on in; empty for any.
    std::string ChainColor() const;
    /// The cells with a living occupant other than the hero.
    std::vector<Ref<Tile>> OccupiedTiles() const;
    std::vector<Ref<Character>> OccupantsOutsideChain() const;
    Ref<Tile> RandomLootTile(bool avoidsChain) const;

    Required<LevelCreateData> _levelCreateData;
    Required<SceneObject> _spawnRoot;
    GameImpactInfo _selectTilesImpact;
    Ref<AudioSystemUnit> _sfxUnitSelection;
    /// By the chain's length.
    Curve _pitchCurve;
    Ref<AudioSystemUnit> _sfxUnitEmpty;
    float _dropTilesDelay = 0;
    int _startHierarchyLayer = 0;

    TileMap _tiles;
    TileMap _tilesAround;
    Ref<Tile> _startPlayerTile;
    Ref<Tile> _finishTile;
    Ref<Tile> _reservedTile;
    Ref<Character> _finishCharacter;
    Chain _selectedTiles;
    std::vector<StartupCharacterInfo> _startupCharacters;
    int _lastSelectedTilesCount = 0;
    int _maxYCoord = 0;
    /// Occupied cells cannot be chained until the layout's characters have landed.
    bool _canSelect = false;

    BOOST_DESCRIBE_CLASS(GridController, (LevelController), (), (),
                         (_levelCreateData, _spawnRoot, _selectTilesImpact, _sfxUnitSelection, _pitchCurve,
                          _sfxUnitEmpty, _dropTilesDelay, _startHierarchyLayer))
};

} // namespace game
