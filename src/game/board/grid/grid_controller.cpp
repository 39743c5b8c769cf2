/*
 * Builds the board from a layout, brings its characters in, applies gravity and picks cells for
 * loot and keys. CreateGrid has to run first: it fills _tiles, the map shared with the chain
 * rules, and queues in _startupCharacters those whom SpawnEnemies lets fall. StartActions then
 * runs the opening steps one after another. A character is put on its cell without waiting for its
 * fall to end, so _tiles tells where it will land, not where it is seen. A finish that covers
 * several cells is in the map once for each.
 */
#include "game/board/grid/grid_controller.h"

#include "engine/render/renderer.h"
#include "framework/utils/list_utills.h"
#include "game/board/grid/spawner_controller.h"
#include "game/board/level/character_level_editor_data.h"
#include "game/board/level/level.h"
#include "game/board/level/level_enemies_controller.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"
#include "game/characters/kinds/enemy_implementation.h"
#include "game/characters/kinds/special_implementations.h"

namespace game {

namespace {

/// The share of a fall for which gravity holds up the turn.
constexpr float AwaitedShareOfFall = 0.1f;

// Falling in is the default: a character without this record falls, and only SkipStartFalling
// keeps it in place.
bool FallsIn(const LevelEntitySpawnInfo& entity) {
    const auto* setup = entity.TryGetData<CharacterLevelEditorData>();
    return !setup || !setup->SkipStartFalling;
}

float FallingDelayOf(const LevelEntitySpawnInfo& entity) {
    const auto* setup = entity.TryGetData<CharacterLevelEditorData>();
    return setup ? setup->FallingDelay : 0;
}

/// Loot may land on an enemy, which it crushes, and on a trap, which it disarms.
bool CanTakeLoot(const Tile& tile) {
    // The cell must either accept enemies or carry an attack, so a trap qualifies even where no
    // enemy could be spawned. The finish never does.
    if (tile.IsFinalTile() || !(tile.CanSpawnEnemy() || tile.HasAttack()))
        return false;
    return tile.IsEmpty() || !(tile.HoldsPlayer() || tile.TileCharacter()->Implementation()->IsLoot());
}

bool CanTakeKey(const Tile& tile) {
    return CanTakeLoot(tile) && !tile.Holds(CharacterType::Boss) && !tile.Holds(CharacterType::Chest);
}

} // namespace

// CreateGrid looks up the start and builds the finish without checking for them, so a layout that
// lacks either is refused here.
void GridController::WhenLoaded() {
    const LevelCreatorMainData& main = Layout().MainData;
    if (!main.StartPointInfo.IsSpawned || !main.FinishPointInfo.IsSpawned)
        throw ContentError("a level's layout needs a start and a finish");
}

void GridController::DisposeImpl() {
    for (const auto& [coords, tile] : _tiles)
        tile->Dispose();
}

Task GridController::CreateGrid() {
    const LevelCreateData& layout = Layout();
    for (const LevelTileSpawnInfo& info : layout.Tiles) {
        Ref<Tile> tile = CreateTile(info.Index, layout.MainData.TilePrefab);
        // The records are applied before Initialize, so that it runs on a cell that already has
        // them.
        for (const auto& data : info.Datas)
            data->Apply(tile, false);
        tile->Initialize();
        _maxYCoord = std::max(_maxYCoord, info.Index.y);
    }
    _startPlayerTile = _tiles.at(layout.MainData.StartPointInfo.SpawnIndex);
    // The finish comes after the layout's cells because SetTile destroys what it replaces. In the
    // other order, ordinary cells would push the finish out of the map.
    CreateFinishTile();
    // The cells' pictures are made while the characters are put on them.
    StartRastersAhead();

    const std::map<int, Ref<Tile>> entrances = HighestLandings(layout.Entities);
    std::vector<Ref<Character>> keys, chests;
    for (const LevelEntitySpawnInfo& entity : layout.Entities) {
        if (!entity.Prefab.Is<Character>())
            continue;
        // The footprint's first cell has to be entered last: a, b, c, d becomes b, c, d, a. A
        // single cell stays as it is.
        std::vector<Vector2Int> cells = FootprintOf(entity);
        // The cell entered last gives the character its coordinates.
        std::ranges::rotate(cells, cells.begin() + 1);
        Ref<Character> character = SpawnPlaced(entity, entrances);
        for (const Vector2Int& cell : cells)
            co_await _tiles.at(cell)->SetCharacter(character);

        // A character that falls in is hidden but already holds its cells. Its layout records wait
        // until SpawnEnemies; one that stays put gets them now.
        character->SetActive(!FallsIn(entity));
        if (FallsIn(entity)) {
            _startupCharacters.push_back({character, entity.Position, FallingDelayOf(entity)});
        } else {
            FinishCharacterInitialize(character);
            character->GetVisualController().ChangeVisualLayer(_startHierarchyLayer);
        }
        if (character->Implementation()->IsKey())
            keys.push_back(character);
        else if (character->Implementation()->IsChest())
            chests.push_back(character);
    }
    // Keys and chests are joined only after the whole layout is placed, since a key may be listed
    // before its chest.
    for (const Ref<Character>& key : keys)
        for (const Ref<Character>& chest : chests)
            key->Implementation().As<KeyImplementation>()->SetChest(chest->Implementation().As<ChestImplementation>());
    // Those that fall in are shown from the next frame on, where they stand now: their pictures are made meanwhile.
    std::vector<const SceneObject*> fallers;
    fallers.reserve(_startupCharacters.size());
    for (const StartupCharacterInfo& info : _startupCharacters)
        fallers.push_back(&info.Faller->GetSceneObject());
    StartRastersForNextFrameOf(fallers);
}

// Registers the cell but leaves Initialize to the caller, which lets CreateGrid apply the layout's
// records in between.
Ref<Tile> GridController::CreateTile(Vector2Int coords, const Ref<Tile>& prefab) {
    Ref<Tile> tile = Instantiate(prefab, GetGridData().WorldPositionGame(coords), {}, _spawnRoot);
    tile->SetTileCoords(coords);
    tile->SetCellSize(GetGridData().CellSize);
    SetTile(coords, tile);
    return tile;
}

Ref<Tile> GridController::CreateTileAndInitialize(Vector2Int coords, const Ref<Tile>& prefab) {
    Ref<Tile> tile = CreateTile(coords, prefab);
    tile->Initialize();
    return tile;
}

void GridController::SetTile(Vector2Int coords, const Ref<Tile>& tile) {
    // The old cell is destroyed unless it is the one being set. That exception matters to
    // CreateFinishTile, which registers the finish at its centre and then again over its
    // footprint.
    Ref<Tile> replaced = std::exchange(_tiles[coords], tile);
    if (replaced && replaced != tile) {
        replaced->Dispose();
        replaced->GetSceneObject().Destroy();
    }
}

void GridController::CreateFinishTile() {
    const LevelCreatorMainData& main = Layout().MainData;
    Vector2Int center = main.FinishPointInfo.SpawnIndex, size = main.FinishTilePrefab->EditorSize();
    _finishTile = CreateTileAndInitialize(center, main.FinishTilePrefab);
    _finishTile->SetIsFinalTile(true);
    for (const Vector2Int& cell : GridData::Footprint(GridData::GetStartIndex(center, size), size))
        SetTile(cell, _finishTile);
}

std::vector<Vector2Int> GridController::FootprintOf(const LevelEntitySpawnInfo& entity) const {
    const Vector2Int size = entity.Prefab->EditorSize();
    return GridData::Footprint(GetGridData().IndexFromPosition(entity.Position, size), size);
}

Ref<Tile> GridController::TopLandingOf(const LevelEntitySpawnInfo& entity) const {
    // Only a strictly higher cell takes over, so among equals the first wins: (2, 3), (3, 3), (2,
    // 4), (3, 4) in that order gives (2, 4).
    Vector2Int top = FootprintOf(entity).front();
    for (const Vector2Int& cell : FootprintOf(entity))
        if (cell.y > top.y)
            top = cell;
    return _tiles.at(top);
}

// A wide character counts in each column that it covers, and those that do not fall are left out.
// With landings at (2, 3) and (2, 5), column 2 gets the cell at (2, 5).
std::map<int, Ref<Tile>> GridController::HighestLandings(const std::vector<LevelEntitySpawnInfo>& entities) const {
    std::map<int, Ref<Tile>> highest;
    for (const LevelEntitySpawnInfo& entity : entities) {
        if (!entity.Prefab.Is<Character>() || !FallsIn(entity))
            continue;
        for (const Vector2Int& cell : FootprintOf(entity))
            if (Ref<Tile>& top = highest[cell.x]; !top || cell.y > top->TileCoords().y)
                top = _tiles.at(cell);
    }
    return highest;
}

Ref<Character> GridController::SpawnPlaced(const LevelEntitySpawnInfo& entity,
                                           const std::map<int, Ref<Tile>>& entrances) const {
    const Ref<Character> prefab = entity.Prefab.As<Character>();
    Ref<SpawnerController> spawner = Main()->GetSpawnerController();
    Vector3 position = entity.Position;
    // A layout's character falls in as a refill does, from the board's top edge; those of one column keep the
    // layout's spacing as they fall.
    if (FallsIn(entity)) {
        const Ref<Tile> landing = TopLandingOf(entity);
        // The lookup relies on `entrances` having been made from the same entities; otherwise this
        // column could be absent.
        position = spawner->EntryPoint(prefab, position, landing, entrances.at(landing->TileCoords().x));
    }
    Ref<Character> character = spawner->SpawnCharacterAtTile(prefab, position);
    // This points into the layout and is no copy, so the entity must outlive every later use of
    // SpawnInfo, such as the one in ApplyToEnemies.
    character->SpawnInfo = &entity;
    return character;
}

// The records go on before FinishInitialize. A character that came from no layout has no SpawnInfo
// and is only finished.
void GridController::FinishCharacterInitialize(const Ref<Character>& character) const {
    if (character->SpawnInfo)
        for (const auto& data : character->SpawnInfo->Datas)
            data->Apply(character, false);
    character->FinishInitialize();
}

// With the hero at (3, 4), a fall to (3, 2) passes him; falls to (3, 6) or (2, 2) do not.
bool GridController::FallsPastPlayer(Vector2Int coords) const {
    Vector2Int hero = _startPlayerTile->TileCoords();
    return coords.x == hero.x && coords.y < hero.y;
}

Task GridController::StartFall(const StartupCharacterInfo& info) const {
    bool isAbovePlayer = FallsPastPlayer(info.Faller->Coords());
    return info.Faller->Movement().Implementation()->SetTargetPosition(info.TargetPosition, info.FallingDelay,
                                                                       isAbovePlayer, true);
}

Task GridController::SpawnEnemies() {
    std::vector<Task> falls;
    for (const StartupCharacterInfo& info : _startupCharacters) {
        info.Faller->SetActive(true);
        info.Faller->GetAnimatorController().RefreshParameters();
        falls.push_back(StartFall(info));
        FinishCharacterInitialize(info.Faller);
    }
    _finishCharacter = _finishTile->TileCharacter();
    co_await WhenAll(std::move(falls));

    Main()->ShowLevelTargetsPopup();
    // Set after the last landing but before OnStartEnemySpawned, so its handlers already find
    // occupied cells open to the chain.
    _canSelect = true;
    _startupCharacters.clear();
    OnStartEnemySpawned.Raise();
}

Task GridController::StartActions() {
    co_await ApplyToEnemies(&LevelEditorData::ApplyOnStartAttack);
    co_await DropTiles();
    // The attacks can leave gaps, so the survivors drop before the refill looks at the board.
    co_await Main()->GetSpawnerController()->UpdateGrid();
    co_await ApplyToEnemies(&LevelEditorData::ApplyOnStartAngry);
}

// Starts `operation` for each record of each living enemy that came from a layout, and ends when
// the last of these tasks does. Life is checked inside the loop, as an earlier task may have
// killed the next enemy.
Task GridController::ApplyToEnemies(Task (LevelEditorData::*operation)(Ref<LevelEntity>) const) const {
    std::vector<Task> tasks;
    // A copy, since an attack can kill an enemy further down the list.
    for (const Ref<EnemyImplementation>& enemy : std::vector(Main()->EnemiesLevelController()->Enemies()))
        if (Ref<Character> character = enemy->GetCharacter(); character->IsAlive() && character->SpawnInfo)
            for (const auto& data : character->SpawnInfo->Datas)
                tasks.push_back(std::invoke(operation, *data, character));
    return WhenAll(std::move(tasks));
}

Task GridController::UpdateGridData(Ref<LevelCreateData> data) {
    if (!data)
        co_return;
    for (const auto& [coords, tile] : _tiles)
        if (!tile->IsFinalTile())
            tile->ClearAllAddons();

    std::vector<Task> falls;
    // Taken from the whole new layout, including characters that are skipped below because their
    // cell is occupied.
    const std::map<int, Ref<Tile>> entrances = HighestLandings(data->Entities);
    for (const LevelEntitySpawnInfo& entity : data->Entities) {
        if (!entity.Prefab.Is<Character>())
            continue;
        Ref<Tile> tile = _tiles.at(GetGridData().IndexFromPosition(entity.Position, entity.Prefab->EditorSize()));
        if (!tile->IsEmpty())
            continue;
        Ref<Character> character = SpawnPlaced(entity, entrances);
        // Awaited before the next entity is looked at, so when two want the same cell the first
        // gets it and the second finds it occupied.
        co_await tile->SetCharacter(character);
        if (FallsIn(entity))
            falls.push_back(StartFall({character, entity.Position, FallingDelayOf(entity)}));
        else
            character->GetVisualController().ChangeVisualLayer(_startHierarchyLayer);
        FinishCharacterInitialize(character);
    }
    co_await WhenAll(std::move(falls));
}

bool GridController::IsPulledByGravity(const Character& character) {
    return character.Implementation().Is<EnemyImplementation>() && !character.Implementation()->IsStatic();
}

Task GridController::DropTiles() {
    co_await Delay(_dropTilesDelay);
    float fallingTime = 0;
    for (const auto& [coords, tile] : _tiles) {
        if (tile->IsEmpty() || !IsPulledByGravity(*tile->TileCharacter()))
            continue;
        // The first faller's time stands for all of them. A time of 0.5 makes the wait below 0.05;
        // with nobody to drop it is 0.
        if (fallingTime == 0)
            fallingTime = tile->TileCharacter()->Movement().Implementation()->FallingTime();
        // Not awaited, so the falls run side by side and go on after DropTiles has ended.
        DropTile(coords, tile);
    }
    SetHierarchyLayers(false);
    co_await Delay(fallingTime * AwaitedShareOfFall);
}

// Takes `tile` by value because the task can outlive the loop in DropTiles that started it.
Task GridController::DropTile(Vector2Int coords, Ref<Tile> tile) {
    Ref<Tile> target;
    int targetRow = coords.y;
    for (const auto& [below, cell] : _tiles) {
        // Finds the lowest free cell of the column, and cells in between do not block the way:
        // from row 5, with row 4 occupied and rows 3 and 1 free, the target is row 1.
        if (below.x == coords.x && below.y < targetRow && cell->IsEmpty() && cell->CanSpawnEnemy()) {
            target = cell;
            targetRow = below.y;
        }
    }
    if (!target)
        co_return;

    Ref<Character> character = tile->TileCharacter();
    character->Movement().Implementation()->SetTargetPosition(target->Root()->Position(), 0, false, false);
    co_await target->SetCharacter(character);
    // When a trap has killed it meanwhile, the old cell may hold someone else by now.
    if (tile->TileCharacter() == character)
        co_await tile->SetCharacter(nullptr);
}

// OccupiedTiles has gathered the cells beforehand, so a kill cannot disturb the loop; each cell is
// asked again whether it still holds loot.
void GridController::TryCollectLoot() const {
    for (const Ref<Tile>& tile : OccupiedTiles())
        if (tile->Holds(CharacterType::Loot))
            tile->TileCharacter()->KillAtFinish(DamageInfo::Default());
}

Ref<Tile> GridController::GetTileAtPosition(Vector2Int coords) const {
    const Ref<Tile>* tile = _tiles.Find(coords);
    return tile ? *tile : nullptr;
}

void GridController::SetPlayerTilePosition(Vector2Int coords) {
    _startPlayerTile = _tiles.at(coords);
    UpdateTilesAround(coords);
}

// The centre is left out, which is why a cell never counts as its own neighbour in a chain.
// Coordinates off the board are skipped: in the corner (0, 0) of a board that starts there, (0,
// 1), (1, 1) and (1, 0) remain.
void GridController::UpdateTilesAround(Vector2Int coords) {
    _tilesAround.clear();
    for (int y : {1, 0, -1})
        for (int x : {-1, 0, 1})
            if (x != 0 || y != 0)
                TryAddTileInTilesAround(coords + Vector2Int(x, y));
}

void GridController::TryAddTileInTilesAround(Vector2Int coords) {
    if (Ref<Tile> tile = GetTileAtPosition(coords))
        _tilesAround[coords] = tile;
}

std::optional<Vector2Int> GridController::FindPlayerAround() const {
    for (const auto& [coords, tile] : _tilesAround)
        if (tile->HoldsPlayer())
            return coords;
    return std::nullopt;
}

// Layers grow with the distance from the top row: with a start layer of 10 and a top row of 7, row
// 7 gets 10 and row 2 gets 15.
void GridController::SetHierarchyLayers(bool isReset) const {
    for (const auto& [coords, tile] : _tiles) {
        if (tile->IsEmpty())
            continue;
        Ref<Character> occupant = tile->TileCharacter();
        if (isReset)
            occupant->GetVisualController().ChangeVisualLayer(true, true);
        else
            occupant->GetVisualController().ChangeVisualLayer(_startHierarchyLayer +
                                                              std::abs(occupant->Coords().y - _maxYCoord));
    }
}

Ref<Tile> GridController::GetRandomTileForLootDrop() const {
    return RandomLootTile(false);
}

Ref<Tile> GridController::GetRandomTileForMidMovementLootDrop() const {
    return RandomLootTile(true);
}

// The reserved cell is always left out, the chain's cells only on request, for loot that drops
// while the hero is moving along them.
Ref<Tile> GridController::RandomLootTile(bool avoidsChain) const {
    std::vector<Ref<Tile>> candidates;
    for (const auto& [coords, tile] : _tiles)
        if (CanTakeLoot(*tile) && tile != _reservedTile && !(avoidsChain && IsInChain(tile)))
            candidates.push_back(tile);
    return ListUtills::GetRandomElement(candidates);
}

Ref<Tile> GridController::GetRandomTileForKeyDrop(Vector2Int chestCoords, int noSpawnRadius) const {
    std::vector<Ref<Tile>> candidates;
    // The radius shrinks by one until some cell lies beyond it. If the furthest suitable cell is
    // 2.24 away, a radius of 3 finds nothing and 2 finds it. At -1 distance no longer matters,
    // since no length is below 0; the max makes sure that this last pass runs even for a smaller
    // argument.
    for (int radius = std::max(noSpawnRadius, -1); radius >= -1 && candidates.empty(); --radius)
        for (const auto& [coords, tile] : _tiles)
            if (CanTakeKey(*tile) && !IsInChain(tile) &&
                glm::length(Vector2(coords - chestCoords)) > static_cast<float>(radius))
                candidates.push_back(tile);
    return ListUtills::GetRandomElement(candidates);
}

} // namespace game
