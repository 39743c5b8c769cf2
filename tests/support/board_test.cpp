/*
 * Turns a level drawn as text into content files, starts the game on them and plays by touch. Draw
 * records the size of the map and registers the files, so it has to come before the boot; Board
 * does both and then steps to the first turn. Moves turn cells into screen points and go through
 * the touch functions of the base fixture. Picture reads the grid back with the size that Draw
 * recorded.
 */
#include "support/board_test.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "framework/levels/common_levels_manager.h"
#include "framework/settings/guid_utils.h"
#include "framework/ui/screens/screens_manager.h"
#include "game/board/hero/level_player_controller.h"
#include "playtest/board_view.h"

namespace game {

bool BoardTest::Board(std::vector<std::string> rows, const BoardOptions& options) {
    Draw(std::move(rows), options);
    return Boot() && WaitForTurn();
}

void BoardTest::Draw(std::vector<std::string> rows, const BoardOptions& options) {
    std::istringstream tokens(rows.front());
    // Taken before an exit row is added, so Picture leaves that row out. The width is the number
    // of tokens in the first row, so "H r g" gives 3, and there must be a first row.
    _size = {std::distance(std::istream_iterator<std::string>(tokens), {}), rows.size()};
    if (std::ranges::none_of(rows, [](const std::string& row) { return row.find('F') != std::string::npos; })) {
        // Three columns give "F _ _". As the row goes on top, the drawn cells keep their
        // coordinates.
        std::string exitRow = "F";
        for (int column = 1; column < _size.x; ++column)
            exitRow += " _";
        rows.insert(rows.begin(), exitRow);
    }

    AddContent("Tests/Drawn.prefab",
               fmt::format(R"({{"extends": "Levels/Harbour/District", "Level": {{
        "gridController": {{"levelCreateData": {{"extends": "Board/Layout", "origin": [0, 0],
                                               "everywhere": "{}", "map": ["{}"], "legend": {{{}}}}}}},
        "enemiesLevelController": {{"angryOverMoves": 0, "angryOverMovesByUnlockFinish": 0}},
        "levelTargetController": {{"shouldShowPopup": false,
                                  "targetInfos": [{{"type": "Basic", "count": 99, "sprite": "Art/Loot/coin"}}]}}}}}})",
                           options.Refills ? "" : "-", fmt::join(rows, R"(", ")"), options.Legend));
    // A second file that extends the first, so that the members in options.Level can override what
    // the first one sets.
    AddContent("Tests/Board.prefab", fmt::format(R"({{"extends": "Tests/Drawn", "Level": {{{}}}}})", options.Level));
    AddContent("Locations/Depot.asset",
               R"({"abstract": true, "locationName": "Location/Depot", "cameraColor": "$creamDark",
                                            "levelInfos": [{"name": "drawn", "levelPrefabAsset": "Tests/Board"}]})");
    OnEveryStart([] { GuidUtils::GuidMap()["drawn-board"] = "Resources/Tests/Board.prefab"; });
}

void BoardTest::Drag(const std::vector<Vector2Int>& cells) {
    for (const Vector2Int& cell : cells) {
        // The flag outlasts the call, so a second Drag before Lift goes on with the same touch
        // instead of pressing again.
        if (std::exchange(_isFingerDown, true))
            MoveTo(ScreenPointOf(cell));
        else
            Press(ScreenPointOf(cell));
    }
}

void BoardTest::Lift() {
    _isFingerDown = false;
    Release();
}

bool BoardTest::WaitForTurn() {
    return RunUntil(IsTurnReady);
}

bool BoardTest::IsTurnReady() {
    Ref<Level> level = CommonLevelsManager::HasInstance() ? Level::Current() : nullptr;
    return level && !level->IsLockInput().Value() &&
           ScreensManager::Instance()->CurrentBlockType() == ScreenBlockType::None;
}

bool BoardTest::Move(const std::vector<Vector2Int>& cells) {
    Drag(cells);
    Lift();
    return WaitForTurn();
}

Ref<Character> BoardTest::At(Vector2Int coords) {
    return Cell(coords)->IsEmpty() ? nullptr : Cell(coords)->TileCharacter();
}

Character& BoardTest::Hero() {
    return *TheLevel().PlayerController()->Player();
}

int BoardTest::HealthOf(Character& character) {
    return RoundToInt(character.GetHealthController().HealthVitality()->CurrentValue());
}

Vector2 BoardTest::ScreenPointOf(Vector2Int coords) {
    return playtest::CellOnScreen(TheLevel(), coords);
}

std::vector<std::string> BoardTest::Picture() const {
    std::vector<std::string> rows;
    // Row 0 is at the bottom, so counting down gives the rows in the order in which Draw took
    // them.
    for (int y = _size.y - 1; y >= 0; --y) {
        std::string letters;
        for (int x = 0; x < _size.x; ++x)
            letters += playtest::Token(Grid().GetTileAtPosition({x, y})).front();
        rows.push_back(fmt::format("{}", fmt::join(letters, " ")));
    }
    return rows;
}

} // namespace game
