// The rules by which GridController lets a chain be drawn, and how the board looks meanwhile.
#include <ranges>

#include "framework/shell/audio/audio_system_unit.h"
#include "game/board/exit/level_final_controller.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/hero/level_player_controller.h"
#include "game/board/level/level.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"
#include "game/characters/kinds/player_implementation.h"

namespace game {

// Compares the cells themselves, so a finish that covers several coordinates counts as chained
// whichever of them was touched.
bool GridController::IsInChain(const Ref<Tile>& tile) const {
    return std::ranges::find(_selectedTiles, tile, &ChainLink::Cell) != _selectedTiles.end();
}

void GridController::TrySelect(Vector2Int coords) {
    Ref<Tile> tile = _tiles.at(coords);
    if (!tile->CanBeSelected())
        return;
    OnTrySelect.Raise();
    if (tile->IsEmpty())
        TrySelectEmpty(coords);
    else if (tile->HoldsPlayer())
        TrySelectPlayer();
    else
        TrySelectEnemy(coords);
}

void GridController::TrySelectPlayer() {
    if (_selectedTiles.size() != 1)
        return;
    ClearSelection();
    FinishSelection();
}

void GridController::TrySelectEmpty(Vector2Int coords) {
    // This check also stands before a cut: an empty cell takes the chain back only if it
    // neighbours the chain's end. A second touch on the last cell stops here, since a cell is not
    // its own neighbour.
    if (!OverallTileSelectable(coords))
        return;
    if (std::ranges::count(_selectedTiles, coords, &ChainLink::Coords) > 0)
        TrySelectSelected(coords);
    else if (CanContinueChain())
        FinishTileSelection(coords);
}

void GridController::TrySelectEnemy(Vector2Int coords) {
    if (!_canSelect)
        return;
    Ref<Tile> tile = _tiles.at(coords);
    // An occupant that is already selected is dealt with before the neighbour check, so the chain
    // can be cut back to it from any distance. A boss goes on to the checks and can gain another
    // link.
    Ref<Character> occupant = tile->TileCharacter();
    // A boss can be struck several times in one chain.
    if (occupant->IsSelected() && !tile->Holds(CharacterType::Boss))
        return TrySelectSelected(coords);
    if (!CanContinueChain())
        return;

    Ref hero = Main()->PlayerController()->Player()->Implementation().As<PlayerImplementation>();
    // An occupied finish waits for its controller. Elsewhere size is the threshold: a MinimalSize
    // of 3 refuses a counter of 2 and accepts 3.
    bool isOpen = tile->IsFinalTile() ? Main()->FinalLevelController()->IsReadyForFinish()
                                      : occupant->MinimalSize() <= static_cast<float>(hero->SelectedCaractersCounter());
    if (isOpen && occupant->Implementation()->CanBeSelected(Main()) && OverallTileSelectable(coords))
        FinishTileSelection(coords);
}

// Cuts the chain back to a cell: with A, B, C, D drawn, a touch on B resets C and D and leaves A,
// B. If no link has these coordinates nothing is cut, yet FinishSelection still runs.
void GridController::TrySelectSelected(Vector2Int coords) {
    if (_tiles.at(coords) == LastTile())
        return;
    auto kept = std::ranges::find(_selectedTiles, coords, &ChainLink::Coords);
    if (kept != _selectedTiles.end()) {
        for (const ChainLink& link : std::ranges::subrange(kept + 1, _selectedTiles.end()))
            link.Cell->ResetTile();
        _selectedTiles.erase(kept + 1, _selectedTiles.end());
    }
    FinishSelection();
}

// Asks from the touched cell's side whether the chain's end, or the hero if there is no chain, is
// one of its neighbours, diagonals included. With the end at (2, 3), (3, 4) passes and (4, 3) does
// not. Even after a refusal, _tilesAround stays centred on the touched cell.
bool GridController::OverallTileSelectable(Vector2Int coords) {
    UpdateTilesAround(coords);
    if (_selectedTiles.empty())
        return FindPlayerAround().has_value();
    return _tilesAround.contains(_selectedTiles.back().Coords);
}

bool GridController::CanContinueChain() const {
    Ref<Tile> last = LastTile();
    return !last || last->IsEmpty() || last->TileCharacter()->Implementation()->CanContinueSelection();
}

void GridController::FinishTileSelection(Vector2Int coords) {
    Ref<Tile> tile = _tiles.at(coords);
    tile->SetSelected();
    // Keeps the touched coordinates rather than the cell's own, since the next neighbour check
    // measures from them.
    _selectedTiles.push_back({coords, tile});
    FinishSelection();
}

// Every touch that changes the chain ends here. The count and the hero's line are set before
// OnLineChanged, so its handlers run after both.
void GridController::FinishSelection() {
    _lastSelectedTilesCount = static_cast<int>(_selectedTiles.size());
    MakeImpact();
    Main()->PlayerController()->SetCurrentLine(_selectedTiles);
    OnLineChanged.Raise();
    UpdateTiles(false);
}

void GridController::MakeImpact() {
    Ref<AudioSystemUnit> sound = _selectedTiles.empty() ? _sfxUnitEmpty : _sfxUnitSelection;
    // The pitch follows the chain's length for this impact only: it has to be set before Impact,
    // and is reset afterwards so that it does not stay on the unit.
    if (sound)
        sound->PitchStartValue = _pitchCurve.Evaluate(static_cast<float>(_selectedTiles.size()));
    _selectTilesImpact.SetSfxUnit(sound);
    _selectTilesImpact.Impact();
    if (sound)
        sound->ResetPitch();
}

void GridController::ClearSelection() {
    for (const ChainLink& link : _selectedTiles)
        link.Cell->ResetTile();
    _selectedTiles.clear();
}

// Unlike ClearSelection, this resets no cell but does report the change itself.
// _lastSelectedTilesCount keeps its value, and an already empty chain raises no event.
void GridController::ClearSelectedTiles() {
    if (_selectedTiles.empty())
        return;
    _selectedTiles.clear();
    Main()->PlayerController()->SetCurrentLine(_selectedTiles);
    OnLineChanged.Raise();
    UpdateTilesAround(_startPlayerTile->TileCoords());
}

// Walks back from the newest link to the first occupant that settles the colour, passing over
// empty cells and colourless kinds. Red, then a colourless one, gives red; red, then a colour
// changer, gives none.
std::string GridController::ChainColor() const {
    for (const ChainLink& link : _selectedTiles | std::views::reverse) {
        if (link.Cell->IsEmpty())
            continue;
        Ref kind = link.Cell->TileCharacter()->Implementation();
        if (kind->IsColorChanger() || kind->ShouldClearPrevColor())
            break;
        if (kind->HasColor())
            return kind->Color();
    }
    return {};
}

// Judges by colour, not by distance or size: when red is required, other reds stay lit at normal
// size while blues are darkened and shrunk. With isFinish the reds shrink too, but stay lit.
void GridController::UpdateTiles(bool isFinish) const {
    bool canContinue = CanContinueChain();
    // On an empty cell a chain shows no colour, although the rules still hold it to one.
    bool showsColor = canContinue && LastTile() && !LastTile()->IsEmpty();
    std::string color = showsColor ? ChainColor() : "";

    for (const Ref<Tile>& tile : OccupiedTiles()) {
        Ref<Character> occupant = tile->TileCharacter();
        if (occupant->IsSelected()) {
            auto size = _selectedTiles.empty() ? CharacterScaleState::Normal : CharacterScaleState::Scaled;
            occupant->SetCharacterScale(size);
            continue;
        }
        bool fits = canContinue && (color.empty() || occupant->Color() == color);
        auto size = fits && !isFinish ? CharacterScaleState::Normal : CharacterScaleState::Descaled;
        occupant->SetCharacterScale(size);
        occupant->GetVisualController().SetBlackout(!fits);
    }
}

void GridController::SetSelectTiles(const std::vector<Ref<Tile>>& tiles) const {
    for (const Ref<Tile>& tile : OccupiedTiles()) {
        Ref<Character> occupant = tile->TileCharacter();
        bool isChosen = std::ranges::any_of(
            tiles, [&](const Ref<Tile>& chosen) { return chosen->TileCoords() == tile->TileCoords(); });
        occupant->GetVisualController().SetBlackout(!isChosen);
        occupant->SetCharacterScale(isChosen ? CharacterScaleState::Scaled : CharacterScaleState::Descaled);
        occupant->GetAnimatorController().SetSelected(isChosen);
    }
}

void GridController::ResetSelected() const {
    for (const Ref<Character>& occupant : OccupantsOutsideChain())
        occupant->SetSelected(false);
}

void GridController::ResetBlackout() const {
    for (const Ref<Character>& occupant : OccupantsOutsideChain())
        occupant->GetVisualController().SetBlackout(false);
}

void GridController::ResetScales() const {
    for (const Ref<Character>& occupant : OccupantsOutsideChain())
        occupant->ResetScale();
}

// Returns a new list, so callers can kill occupants while walking through it. An occupant that
// covers several cells comes up once for each.
std::vector<Ref<Tile>> GridController::OccupiedTiles() const {
    std::vector<Ref<Tile>> occupied;
    for (const auto& [coords, tile] : _tiles)
        if (!tile->IsEmpty() && !tile->HoldsPlayer())
            occupied.push_back(tile);
    return occupied;
}

std::vector<Ref<Character>> GridController::OccupantsOutsideChain() const {
    std::vector<Ref<Character>> occupants;
    for (const Ref<Tile>& tile : OccupiedTiles())
        if (!IsInChain(tile))
            occupants.push_back(tile->TileCharacter());
    return occupants;
}

} // namespace game
