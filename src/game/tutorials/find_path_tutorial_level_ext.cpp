/*
 * Waits for a lull in play, then searches the board for a chain of one colour beside the hero and
 * starts a routine that shows it. Level events drive it: a finished turn, a failed move or a
 * closed inventory starts the delay again, while a touch on the grid or an opened inventory stops
 * everything. The search reads a stored map of colours, not the tiles' characters, so the map has
 * to be refreshed after the board changes and before the next search. Search buffers are kept
 * between runs.
 */
#include "game/tutorials/find_path_tutorial_level_ext.h"

#include "framework/runtime/delay_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "framework/utils/list_utills.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/hero/level_player_controller.h"
#include "game/board/hero/player_path_controller.h"
#include "game/board/level/level.h"
#include "game/board/tiles/tile.h"
#include "game/board/turn/level_state_controller.h"
#include "game/characters/character.h"
#include "game/inventory/inventory_controller.h"
#include "game/tutorials/tutorial_level_ext.h"

namespace game {

void FindPathTutorialLevelExt::InitializeImpl() {
    _hasPopup = false;
    // Only a board can be hinted.
    if (!Main())
        return;
    _gridController = Main()->GetGridController();
    InitGridColors();
    // Each buffer has room for the longest chain and one cell more, as the hero's cell is added to
    // the path at the end: a maximum of 6 reserves 7.
    const int longest = std::max(_pathTilesRange.Max, 1);
    for (std::vector<Vector2Int>* buffer : {&_foundPath, &_excluded, &_found})
        buffer->reserve(longest + 1);
    for (int depth = 0; depth < longest; ++depth)
        DeeperBuffer(depth).reserve(longest + 1);
    Main()->GetPlayerPathController()->PreloadLines(longest);
    if (!Main()->IsTutorial())
        SetActive(true);
}

void FindPathTutorialLevelExt::FinishImpl(bool /*isWin*/) {
    // Comes before _tutorPopup is given up, because StopAll reaches the popup through it.
    if (_isActive)
        SetActive(false);
    if (const Ref<LevelTutorialPopup> popup = std::exchange(_tutorPopup, {}); popup && _hasPopup)
        ScreensManager::Instance()->HidePopup(popup);
    _hasPopup = false;
    _gridController = {};
}

void FindPathTutorialLevelExt::SetActive(bool isActive) {
    // Asking for the state it is already in does nothing, so no handler is added twice.
    if (std::exchange(_isActive, isActive) == isActive)
        return;
    if (!isActive) {
        StopAll();
        UnsubscribeAll();
        return;
    }
    Level& level = *Main();
    level.OnLevelInfoPopupClosed.Add(this, &FindPathTutorialLevelExt::LevelOnLevelInfoPopupClosed);
    level.StateController()->OnLastStateFinished.Add(this, &FindPathTutorialLevelExt::StatesOnLastStateFinished);
    level.OnFailStartMove.Add(this, &FindPathTutorialLevelExt::LevelOnFailStartMove);
    level.GetGridController()->OnTrySelect.Add(this, &FindPathTutorialLevelExt::GridOnTrySelect);
    level.GetInventoryController()->OnActivateInventory.Add(this,
                                                            &FindPathTutorialLevelExt::InventoryOnActivateInventory);
    level.PlayerController()->OnStartMoveToFinish.Add(this, &FindPathTutorialLevelExt::PlayerOnStartMoveToFinish);
}

void FindPathTutorialLevelExt::LevelOnLevelInfoPopupClosed() {
    // Heard once for each activation; later searches are started by the other events.
    Main()->OnLevelInfoPopupClosed.Remove(this, &FindPathTutorialLevelExt::LevelOnLevelInfoPopupClosed);
    RefreshGridColors();
    StartFindPath(_startLevelTryFindPathDelay);
}

void FindPathTutorialLevelExt::StatesOnLastStateFinished() {
    StopAll();
    RefreshGridColors();
    StartFindPath(_tryFindPathDelay);
}

void FindPathTutorialLevelExt::LevelOnFailStartMove() {
    // Has to come before StopAll, which clears the _isShowed that RemoveLines goes by; the other
    // way round, the hint's lines would stay on the board.
    RemoveLines();
    StopAll();
    StartFindPath(_tryFindPathDelay);
}

void FindPathTutorialLevelExt::GridOnTrySelect() {
    RemoveLines();
    StopAll();
}

void FindPathTutorialLevelExt::InventoryOnActivateInventory(bool isActive) {
    if (!isActive)
        return StartFindPath(_tryFindPathDelay);
    RemoveLines();
    StopAll();
}

void FindPathTutorialLevelExt::PlayerOnStartMoveToFinish(bool isForce) {
    StopAll();
    // The forced run draws no chain of its own, so whatever lines are up are a hint's.
    if (isForce)
        Main()->GetPlayerPathController()->DestroyAllLines();
}

// Lines that are up while no hint is shown are left alone.
void FindPathTutorialLevelExt::RemoveLines() const {
    if (_isShowed)
        Main()->GetPlayerPathController()->DestroyAllLines();
}

void FindPathTutorialLevelExt::StopAll() {
    _isShowed = false;
    DelayManager::Instance()->StopExecuter(_findDelay);
    _showRoutine.Stop();
    if (_tutorPopup)
        _tutorPopup->HideSelectTutor(true);
}

void FindPathTutorialLevelExt::StartFindPath(float delay) {
    // A new request replaces the one that is waiting, so a burst of events leads to a single
    // search, timed from the last of them.
    DelayManager::Instance()->StopExecuter(_findDelay);
    _findDelay = DelayManager::Instance()->ExecuteInTime(delay, {this, [this] {
                                                                     if (Main())
                                                                         FindPath();
                                                                 }});
}

void FindPathTutorialLevelExt::InitGridColors() {
    _gridColors.clear();
    const Vector2Int size = _gridController->GetGridData().GridSize;
    // Cells are counted from the middle of the board: a width of 7 gives x from -3 to 3. All start
    // without a colour until RefreshGridColors reads the tiles.
    for (int x = -(size.x / 2); x <= size.x / 2; ++x)
        for (int y = -(size.y / 2); y <= size.y / 2; ++y)
            _gridColors[{x, y}] = "";
}

void FindPathTutorialLevelExt::RefreshGridColors() {
    for (const auto& [coords, tile] : _gridController->Tiles()) {
        // The character is asked for only on a tile that is not empty. Anything but a basic one
        // gets no colour, and so cannot be part of a chain.
        const bool isBasic = !tile->IsEmpty() && tile->TileCharacter()->GetCharacterType() == CharacterType::Basic;
        _gridColors[{coords.x, coords.y}] = isBasic ? tile->TileCharacter()->Color() : "";
    }
}

// An empty string stands for a cell that no chain may enter, which covers cells off the board too,
// so GetAroundTiles need not check bounds.
const std::string& FindPathTutorialLevelExt::ColorAt(Vector2Int cell) const {
    static const std::string none;
    if (!_gridController->GetTileAtPosition(cell))
        return none;
    const auto found = _gridColors.find({cell.x, cell.y});
    return found == _gridColors.end() ? none : found->second;
}

void FindPathTutorialLevelExt::Around::Erase(Vector2Int cell) {
    // Closes the gap and keeps the order: taking b from a, b, c leaves a, c and a count of 2. What
    // lies beyond the count is out of reach of begin and end.
    count = std::remove(cells.begin(), cells.begin() + count, cell) - cells.begin();
}

FindPathTutorialLevelExt::Around FindPathTutorialLevelExt::GetAroundTiles(Vector2Int cell) const {
    Around around;
    for (const Vector2Int& offset : _offsets)
        around.cells[around.count++] = cell + offset;
    return around;
}

std::vector<Vector2Int>& FindPathTutorialLevelExt::DeeperBuffer(int depth) {
    if (std::ssize(_deeper) <= depth)
        _deeper.resize(depth + 1);
    return _deeper[depth];
}

void FindPathTutorialLevelExt::FindPath() {
    // Counted over all the candidates together, not afresh for each.
    _currentAttempsCount = 0;
    const Vector2Int hero = Main()->PlayerController()->Player()->Coords();
    Around candidates = GetAroundTiles(hero);
    _foundPath.clear();
    // Tries the hero's neighbours in random order and stops at the first that gives a chain of
    // allowed length. Each one that fails is taken away, so the loop ends after at most eight.
    while (!candidates.empty()) {
        _excluded.clear();
        const Vector2Int candidate = ListUtills::GetRandomElement(candidates);
        if (const std::string& color = ColorAt(candidate); !color.empty()) {
            _excluded.push_back(candidate);
            if (GetNextTile(candidate, color, _excluded, _found, _pathTilesRange.Max - 1)) {
                _found.push_back(candidate);
                if (_pathTilesRange.IsInside(static_cast<int>(_found.size()))) {
                    _foundPath = _found;
                    break;
                }
            }
        }
        candidates.Erase(candidate);
    }
    if (!_pathTilesRange.IsInside(static_cast<int>(_foundPath.size()))) {
        _foundPath.clear();
        return;
    }

    // The chain comes deepest cell first, so the hero goes last and the whole is turned round: C,
    // B, A becomes hero, A, B, C.
    _foundPath.push_back(hero);
    std::ranges::reverse(_foundPath);
    RecycledVector<Ref<Tile>> cells;
    cells.reserve(_foundPath.size());
    for (const Vector2Int& coords : _foundPath)
        cells.push_back(_gridController->GetTileAtPosition(coords));
    ShowPath(std::move(cells));
}

// `excluded` holds the chain up to and including `start`, and is back to that when the call
// returns. `count` is how many more cells may be added: with a maximum of 6 the first call gets 5,
// and the call with 1 takes any fitting neighbour and ends the chain.
bool FindPathTutorialLevelExt::GetNextTile(Vector2Int start, const std::string& color,
                                           std::vector<Vector2Int>& excluded, std::vector<Vector2Int>& result,
                                           int count) {
    result.clear();
    ++_currentAttempsCount;
    Around neighbours = GetAroundTiles(start);
    int best = -1;
    while (!neighbours.empty()) {
        const Vector2Int next = ListUtills::GetRandomElement(neighbours);
        if (ColorAt(next) != color || std::ranges::count(excluded, next) > 0) {
            neighbours.Erase(next);
            continue;
        }
        // Past the limit on calls it no longer looks for the longest chain, and settles for the
        // first cell that extends one already long enough.
        if (count - 1 == 0 ||
            (_currentAttempsCount > _attempsCount && _pathTilesRange.IsInside(static_cast<int>(excluded.size())))) {
            result = {next};
            return true;
        }
        excluded.push_back(next);
        // The first step has the most cells to go, so its depth is 0; a longest path of 1 takes the count below 0.
        std::vector<Vector2Int>& deeper = DeeperBuffer(std::max(_pathTilesRange.Max - 1, 0) - count);
        // With a range of 3 to 6 and a chain A, B, C that ends at C, `excluded` has 3 cells, so C
        // is kept; B and A are then added on the way back up.
        if (GetNextTile(next, color, excluded, deeper, count - 1)) {
            deeper.push_back(next);
        } else if (_pathTilesRange.IsInside(static_cast<int>(excluded.size()))) {
            // A dead end whose chain is long enough is a path too, though any longer one wins.
            deeper = {next};
        }
        // Only a strictly longer chain replaces the best so far, so among equals the first one
        // found stays.
        if (!deeper.empty() && static_cast<int>(deeper.size()) > best) {
            result = deeper;
            best = static_cast<int>(deeper.size());
        }
        // Frees the cell again, so that a branch through another neighbour may still use it.
        std::erase(excluded, next);
        neighbours.Erase(next);
    }
    return best > 0;
}

void FindPathTutorialLevelExt::ShowPath(RecycledVector<Ref<Tile>> cells) {
    // The popup is opened for the first hint and used again for later ones, until FinishImpl hides
    // it.
    if (!_hasPopup) {
        _tutorPopup = ScreensManager::Instance()->ShowPopup<LevelTutorialPopup>();
        _hasPopup = true;
    }
    StartShowPath(0, std::move(cells));
}

void FindPathTutorialLevelExt::StartShowPath(float delay, RecycledVector<Ref<Tile>> cells) {
    _isShowed = true;
    // The earlier run is stopped first, so that two never trace at once.
    _showRoutine.Stop();
    _showRoutine = Main()->StartRoutine(TraceChain(_tutorPopup, Main(), std::move(cells), delay, _handSpeed,
                                                   _enableDurationOnLastTile, _tryFindPathDelay));
}

} // namespace game
