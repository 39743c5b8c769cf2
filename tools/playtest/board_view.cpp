/*
 * Turns a live level into text rows, screen points and yes-or-no answers that a caller can check.
 * Draw builds its rows from Token, and IsChoosing casts at the point that CellOnScreen gives for
 * the hero's cell. Nothing is kept between calls, so an answer holds just for the moment it was
 * asked.
 */
#include "playtest/board_view.h"

#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "framework/camera/camera_controller.h"
#include "framework/ui/screens/popup_base.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/hero/level_player_controller.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"

namespace playtest {

// The hero's cell and the final cell are settled before kind, size and anger, so they stay a bare
// H or F; a cell that is both shows H.
std::string Token(const Ref<Tile>& tile) {
    if (!tile)
        return "_";
    if (tile->IsEmpty())
        return ".";
    Character& occupant = *tile->TileCharacter();
    if (tile->HoldsPlayer() || tile->IsFinalTile())
        return tile->HoldsPlayer() ? "H" : "F";
    // Indexed by the character type's numeric value, so the order must follow that enum. A color
    // wins over the kind: "Red" with minimal size 2, angry, reads "r2!".
    constexpr std::string_view KindSymbols = "?SB*HCXKo??";
    const std::string color = occupant.Color();
    std::string token(1, color.empty() ? KindSymbols[static_cast<size_t>(occupant.GetCharacterType())]
                                       : static_cast<char>(std::tolower(color.front())));
    if (occupant.MinimalSize() > 0)
        token += std::to_string(static_cast<int>(occupant.MinimalSize()));
    return occupant.Implementation()->IsAngry() ? token + "!" : token;
}

bool IsChoosing(const Ref<Level>& level) {
    if (!level || level->CurrentState() != CommonLevelState::Started || level->IsLockInput().Value() ||
        level->PlayerController()->IsMovement())
        return false;
    // A popup on top at the hero's cell, or no graphic there at all, means not choosing.
    const Ref<Graphic> top = EventSystem::Raycast(CellOnScreen(*level, level->PlayerController()->Player()->Coords()));
    return top && !top->GetComponentInParent<PopupBase>();
}

Vector2 CellOnScreen(const Level& level, Vector2Int cell) {
    const Vector3 position = level.GetGridController()->GetGridData().WorldPositionGame(cell);
    return level.GetCameraController()->CurrentCamera()->WorldToScreenPoint(position);
}

std::vector<std::string> Draw(const Level& level) {
    const GridController& grid = *level.GetGridController();
    // The first tile sets both inverted corners; without tiles they stay inverted and no rows come
    // out.
    Vector2Int low(std::numeric_limits<int>::max()), high(std::numeric_limits<int>::min());
    for (const auto& [coords, tile] : grid.Tiles()) {
        low = glm::min(low, coords);
        high = glm::max(high, coords);
    }
    std::vector<std::string> rows;
    for (int y = high.y; y >= low.y; --y) {
        std::string& row = rows.emplace_back();
        for (int x = low.x; x <= high.x; ++x)
            row += (x > low.x ? " " : "") + Token(grid.GetTileAtPosition({x, y}));
    }
    return rows;
}

std::optional<std::string> FindDisorder(const Level& level) {
    const GridController& grid = *level.GetGridController();
    const auto describe = [](const Character& character, std::string_view fault) {
        return fmt::format("{} at ({}, {}) {}", character.Name(), character.Coords().x, character.Coords().y, fault);
    };
    for (const auto& [coords, tile] : grid.Tiles()) {
        const Ref<Character> occupant = tile->TileCharacter();
        if (!occupant)
            continue;
        if (!occupant->IsAlive())
            return describe(*occupant, "is dead and holds a cell");
        if (occupant->EditorSize() == Vector2Int(1, 1) && occupant->Coords() != tile->TileCoords())
            return describe(*occupant, "is held by another cell");
    }
    // The first pass starts from tiles, so it cannot notice a living character that no tile holds;
    // this one can.
    for (const Ref<Character>& character : level.GetComponentsInChildren<Character>()) {
        if (!character->IsAlive())
            continue;
        const Ref<Tile> tile = grid.GetTileAtPosition(character->Coords());
        if (!tile || tile->TileCharacter() != character)
            return describe(*character, "is alive on no cell");
        // Depth is ignored. An offset of (0.05, 0.05) is about 0.07 and passes, while (0.1, 0.1)
        // is about 0.14 and fails, as a character caught between cells may.
        if (character->EditorSize() == Vector2Int(1, 1) &&
            glm::distance(Vector2(character->WorldPosition()), Vector2(tile->Root()->Position())) > 0.1f)
            return describe(*character, "is drawn away from its cell");
    }
    return {};
}

} // namespace playtest
