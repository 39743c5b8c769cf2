/*
 * A drawn board becomes level content, the game boots into it, and moves are then made as presses
 * on the screen points of cells. Board must run first, since it sets the level that the other
 * methods read.
 */
#include "game/support/board_test.h"

#include "playtest/board_view.h"

namespace game {

void BoardTest::Board(const Rows& rows, const std::string& level) {
    AddContent("Levels/Drawn.prefab", fmt::format(R"({{ "extends": "Levels/Depot/District", "Level": {{
        "gridController": {{ "levelCreateData": {{ "map": ["{}"], "origin": [0, 0], "everywhere": "-" }} }},
        "enemiesLevelController": {{ "angryOverMoves": 0, "angryOverMovesByUnlockFinish": 0 }},
        "lootController": {{ "settings": {{ "class": "LootSettings" }} }},
        "levelTargetController": {{
            "shouldShowPopup": false, "targetInfos": [{{ "extends": "Board/RobotTarget", "count": 99 }}] }} }} }})",
                                                  fmt::join(rows, R"(", ")")));
    // The caller's members go into a prefab that extends the drawn one, so they are laid over its
    // defaults.
    AddContent("Levels/Depot/Yard.prefab", R"({ "extends": "Levels/Drawn", "Level": {)" + level + "} }");
    if (!Boot())
        throw std::runtime_error("the game did not boot");
    _level = Level::Current();
    WaitForTurn();
}

void BoardTest::Trace(const Cells& cells) {
    // An empty list throws here, before anything is pressed.
    Press(playtest::CellOnScreen(*_level, cells.at(0)));
    for (Vector2Int cell : cells)
        MoveTo(playtest::CellOnScreen(*_level, cell));
}

void BoardTest::Play(const Cells& cells) {
    Trace(cells);
    Release();
    WaitForTurn();
}

void BoardTest::WaitForTurn() {
    RunUntil([this] { return _level->IsLevelFinished() || playtest::IsChoosing(_level); });
    // A finished level has no next turn, so the pause and the check for disorder are left out.
    if (_level->IsLevelFinished())
        return;
    Run(0.75f);
    EXPECT_EQ(playtest::FindDisorder(*_level), std::nullopt);
}

BoardTest::Rows BoardTest::Shown() const {
    return playtest::Draw(*_level);
}

BoardTest::Cells BoardTest::Chained() const {
    Cells cells;
    for (const ChainLink& link : Grid().SelectedTiles())
        cells.push_back(link.Coords);
    return cells;
}

} // namespace game
