/*
 * Keeps a queue of pooled line pieces, one for each cell of the path and in the same order. A
 * change of the grid's chain throws the queue away and rebuilds it, while a run takes pieces off
 * the front one at a time. Pieces leave the queue only through RemoveFirstLine, so disposing of a
 * piece and returning it to the pool stay paired.
 */
#include "game/board/hero/player_path_controller.h"

#include "framework/pool/default_pool.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/hero/custom_line_renderer.h"
#include "game/board/level/level.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"

namespace game {

void PlayerPathController::InitializeImpl() {
    Main()->GetGridController()->OnLineChanged.Add(this, &PlayerPathController::UpdatePath);
}

void PlayerPathController::UpdatePath() {
    _chainCells.clear();
    for (const ChainLink& link : Main()->GetGridController()->SelectedTiles())
        _chainCells.push_back(link.Cell);
    TutorialSelectedTiles(_chainCells);
}

void PlayerPathController::PreloadLines(int count) {
    _lines.reserve(count);
    std::vector<Ref<CustomLineRenderer>> taken;
    for (const Ref<CustomLineRenderer>& source :
         {Ref<CustomLineRenderer>(_defaultLineRenderer), Ref<CustomLineRenderer>(_colorChangerLineRenderer)}) {
        // Taken and given back at once, so that those already parked are readied too.
        while (std::ssize(taken) < count) {
            taken.push_back(PoolUtils::GetFromPool(source, {}, {}, Main()->SpawnObjectsRoot()));
            taken.back()->Prepare();
        }
        // The pieces go back only once the whole batch is out; returned one by one inside the
        // loop, the same piece could be handed out again and fewer than `count` would exist.
        for (const Ref<CustomLineRenderer>& line : taken)
            PoolUtils::ReturnObject(line);
        taken.clear();
    }
}

void PlayerPathController::TutorialSelectedTiles(std::span<const Ref<Tile>> selectedTiles) {
    DestroyAllLines();
    if (selectedTiles.empty())
        return;
    const Tile& last = *selectedTiles.back();
    // An empty last cell gives a null reference, which the next line tests before using it.
    const auto end = last.IsEmpty() ? Ref<CharacterImplementation>() : last.TileCharacter()->Implementation();
    const bool freesColor = end && (end->IsColorChanger() || end->ShouldClearPrevColor());
    const Ref<CustomLineRenderer> source = freesColor ? _colorChangerLineRenderer : _defaultLineRenderer;

    // Cells A, B and C give three pieces: start to A, A to B, and B to C.
    Ref<Tile> previous = Main()->GetGridController()->StartPlayerTile();
    for (const Ref<Tile>& tile : selectedTiles) {
        const auto line = _lines.emplace_back(PoolUtils::GetFromPool(source, {}, {}, Main()->SpawnObjectsRoot()));
        line->SetColor(tile->IsEmpty() ? "" : tile->TileCharacter()->Color());
        line->SetCoords(std::array{previous->Root()->Position(), tile->Root()->Position()});
        previous = tile;
    }
}

Task PlayerPathController::DestroyFirstLine(float moveTime) {
    co_await Delay(moveTime * _destroyLineCoef);
    // The path can be cleared or redrawn during the delay, so this check must come after it:
    // front() on an empty vector is undefined.
    if (!_lines.empty())
        RemoveFirstLine();
}

void PlayerPathController::DestroyAllLines() {
    while (!_lines.empty())
        RemoveFirstLine();
}

void PlayerPathController::RemoveFirstLine() {
    _lines.front()->Dispose();
    PoolUtils::ReturnObject(_lines.front());
    _lines.erase(_lines.begin());
}

} // namespace game
