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
    std::vector<Ref<Tile>> tiles;
    for (const ChainLink& link : Main()->GetGridController()->SelectedTiles())
        tiles.push_back(link.Cell);
    TutorialSelectedTiles(tiles);
}

void PlayerPathController::TutorialSelectedTiles(const std::vector<Ref<Tile>>& selectedTiles) {
    DestroyAllLines();
    if (selectedTiles.empty())
        return;
    const Tile& last = *selectedTiles.back();
    const auto end = last.IsEmpty() ? Ref<CharacterImplementation>() : last.TileCharacter()->Implementation();
    const bool freesColor = end && (end->IsColorChanger() || end->ShouldClearPrevColor());
    const Ref<CustomLineRenderer> source = freesColor ? _colorChangerLineRenderer : _defaultLineRenderer;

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
