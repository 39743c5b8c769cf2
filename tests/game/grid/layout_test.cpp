/*
 * Checks how a map written as text becomes a level layout: the cells and entities that come out,
 * the limits on size, armour and origin, and the message that a bad layout gives. Content is added
 * as JSON under a path and then loaded, so a refusal shows up as a ContentError thrown by the
 * load. The last test uses GridData alone and needs no content.
 */
#include <fmt/format.h>

#include "game/board/level/character_level_editor_data.h"
#include "game/board/level/level_create_data.h"
#include "game/board/tiles/bridge_addon.h"
#include "game/characters/character.h"
#include "game/game_types.h"
#include "support/framework_test.h"

namespace game {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class LayoutTest : public FrameworkTest {
protected:
    LayoutTest() {
        OnEveryStart([] { RegisterGameTypes(Service<TypeRegistry>()); });
        AddContent("Big.prefab", R"({"extends": "Characters/Obstacle", "Character": {"editorSize": [2, 3]}})");
        // Differs from Big in its base: the cases below refuse a robot that covers several cells,
        // while an obstacle may do so.
        AddContent("BigFaller.prefab", R"({"extends": "Characters/Robot", "Character": {"editorSize": [2, 2]}})");
    }

    // A new path for each call, Layout1, Layout2 and so on, keeps one layout from replacing
    // another within a test. The template doubles its braces for fmt; those in `fields` stay
    // single, since an argument is not read as a format string.
    Ref<LevelCreateData> LoadLayout(std::string_view fields) {
        std::string path = fmt::format("Layout{}", ++_count);
        AddContent(path + ".asset", fmt::format(R"({{"extends": "Board/Layout", {}}})", fields));
        return Load<LevelCreateData>(path);
    }

private:
    int _count = 0;
};

TEST_F(LayoutTest, AMapIsCentredAndListedFromTheBottom) {
    Ref layout = LoadLayout(R"("map": ["_ F    .",
                                       ". r12! b+=",
                                       "H .    ."])");

    // Nine cells less the hole that `_` leaves at the top left.
    ASSERT_EQ(layout->Tiles.size(), 8u);
    // Without an origin, three columns and three rows run from -1 to 1.
    EXPECT_EQ(layout->Tiles.front().Index, Vector2Int(-1, -1));
    EXPECT_EQ(layout->Tiles.back().Index, Vector2Int(1, 1));
    EXPECT_FALSE(layout->HasCell({-1, 1}));
    // Cells are listed row by row, so index 5 is the last one of the middle row, `b+=`, which is
    // made of two parts.
    EXPECT_EQ(layout->Tiles[5].Datas.size(), 2u);
    EXPECT_EQ(layout->MainData.StartPointInfo.SpawnIndex, Vector2Int(-1, -1));
    EXPECT_EQ(layout->MainData.FinishPointInfo.SpawnIndex, Vector2Int(0, 1));
    // The rectangle reaches half a cell past the outer centres, -1 - 0.5 = -1.5, and takes in the
    // hole as well.
    EXPECT_EQ(layout->BoardRect(), (Rect{-1.5f, -1.5f, 3, 3}));

    ASSERT_EQ(layout->Entities.size(), 2u);
    const auto* red = layout->Entities[0].TryGetData<CharacterLevelEditorData>();
    const auto* blue = layout->Entities[1].TryGetData<CharacterLevelEditorData>();
    EXPECT_EQ(red->SelectCounter, 12);
    EXPECT_TRUE(red->IsAngryEnemy);
    EXPECT_EQ(blue->SelectCounter, 0);
    EXPECT_FALSE(blue->IsAngryEnemy);
    EXPECT_NE(red->ColorSettings, blue->ColorSettings);
}

TEST_F(LayoutTest, TheLargestBoardAndArmourLoad) {
    std::vector<std::string> rows(24, fmt::format("{}", fmt::join(std::vector<std::string>(24, "."), " ")));
    // A cell is one character and a space, so offset 0 is the first column and offset 2 the
    // second. The longer r576 goes in last, as it shifts whatever follows it.
    rows.front().replace(0, 1, "F");
    rows.back().replace(0, 1, "H");
    rows.back().replace(2, 1, "r576");
    // The origin sits on its limit in both directions; the refusals below go one further, to
    // -1001.
    Ref layout = LoadLayout(fmt::format(R"("origin": [-1000, 1000], "map": ["{}"])", fmt::join(rows, R"(", ")")));
    EXPECT_EQ(layout->Tiles.size(), 24u * 24u);
    EXPECT_EQ(layout->Entities.front().TryGetData<CharacterLevelEditorData>()->SelectCounter, 576);
}

TEST_F(LayoutTest, ALargeCharacterCoversTheCellsFromItsSymbol) {
    Ref layout = LoadLayout(R"("origin": [-3, -4], "cellSize": 2, "cellOffset": 0.5, "legend": {"B": {"places": "Big"}},
                               "map": ["F . .", ". . .", "H B ."])");

    // The position belongs to the whole footprint, so its size is needed to get back to the cell
    // of the symbol. B is at column 1, row 0, which the origin turns into (-3 + 1, -4) = (-2, -4).
    EXPECT_EQ(layout->MainData.Grid.IndexFromPosition(layout->Entities.at(0).Position, {2, 3}), Vector2Int(-2, -4));
}

TEST_F(LayoutTest, ALayoutThatCannotBeBuiltIsRefused) {
    // The map has a single row. The first path used below jumps two cells, the second climbs to a
    // row that is not there, and the third ends one cell from its start.
    auto platform = [](std::string_view path) {
        return fmt::format(R"("map": ["H P . F"], "legend": {{"P": {{"addons": [
            {{"class": "BridgeTileAddonData", "config": "Board/Addons/Platform", "movingPath": {}}}]}}}})",
                           path);
    };
    // A diagonal step changes both coordinates and counts as more than one cell. The other path
    // adds up to (0, 1), so it does not close; it also leaves the single row, yet the message is
    // about the way back.
    auto cannon = [](std::string_view path) {
        return fmt::format(R"("map": ["H C . F"], "legend": {{"C": {{"addons": [
            {{"class": "CannonTileAddonData", "config": "Board/Addons/Cannon", "movingPath": {}}}]}}}})",
                           path);
    };
    // The fields of a layout, then a piece of the message it must give, so that a refusal for
    // another reason does not pass. 2147483648 is one more than a 32-bit int holds and must be
    // reported unwrapped. The 23 added cells or rows make 25 with the start and the finish, one
    // over the limit.
    const std::pair<std::string, std::string> cases[] = {
        {R"("map": [])", "empty"},
        {R"("map": ["H F", "r"])", "this row has 2 cells"},
        {R"("map": ["H ? F"])", "column 2: the legend has no \"?\""},
        {R"("map": ["H 7 F"])", "the legend has no \"7\""},
        {R"("map": ["H .2 F"])", "is no character"},
        {R"("map": ["H r"])", "a start and a finish"},
        {R"("map": ["H H F"])", "a start already"},
        {R"("map": ["H+r F"])", "two things"},
        {R"("map": ["H+_ F"])", "does not fit"},
        {R"("map": ["H r+^ F"])", "on a trap"},
        {R"("map": ["F . .", "H B ."], "legend": {"B": {"places": "Big"}})", "does not fit"},
        {R"("map": ["F . .", "H B ."], "legend": {"B": {"places": "BigFaller"}})", "must be static"},
        {platform("[[2, 0], [-2, 0]]"), "one cell at a time"},
        {platform("[[0, 1], [0, -1]]"), "leaves the board"},
        {platform("[[1, 0]]"), "lead back"},
        {cannon("[[1, 1], [-1, -1]]"), "one cell at a time"},
        {cannon("[[1, 0], [0, 1], [-1, 0]]"), "lead back"},
        {R"("map": ["H r2147483648 F"])",
         R"(column 2: the armour of "r2147483648" is 2147483648, and it may be at most)"},
        {R"("map": ["H r577 F"])", "it may be at most 576"},
        {R"("origin": [2147483647, 0], "map": ["H F"])", "/origin: an origin lies at most 1000 cells from 0"},
        {R"("origin": [0, -1001], "map": ["H F"])", "an origin lies at most"},
        {fmt::format(R"("map": ["H F{}"])", fmt::join(std::vector<std::string>(23, " ."), "")),
         "this row has 25 cells, and a board may have at most 24"},
        {fmt::format(R"("map": ["F"{}, "H"])", fmt::join(std::vector<std::string>(23, R"(, ".")"), "")),
         "the map has 25 rows, and a board may have at most 24"},
    };
    for (const auto& [fields, reason] : cases)
        EXPECT_THAT([&] { LoadLayout(fields); }, ThrowsMessage<ContentError>(HasSubstr(reason))) << fields;
}

TEST_F(LayoutTest, ATargetThatCannotBeMetIsRefused) {
    // 0 and 10000 lie just outside the range. The same path is rewritten for each count and the
    // message must quote the current one, so a result kept from the round before would fail.
    for (const char* count : {"0", "-5", "10000", "2147483647"}) {
        AddContent("Levels/Bad.prefab", fmt::format(R"({{"extends": "Levels/Depot/Yard", "Level": {{
            "levelTargetController": {{"targetInfos": [{{"extends": "Board/RobotTarget", "count": {}}}]}}}}}})",
                                                    count));
        EXPECT_THAT([] { Load<SceneObject>("Levels/Bad"); },
                    ThrowsMessage<ContentError>(AllOf(
                        HasSubstr("Levels/Bad.prefab: /Level/levelTargetController/targetInfos/0"),
                        HasSubstr(fmt::format("the target's count is {}, and it must lie between 1 and 9999", count)))))
            << count;
    }
}

// A level reads only the symbols that it uses, so nothing else would notice a broken one.
TEST_F(LayoutTest, EverySharedSymbolLoads) {
    // Eleven is the number of symbols from r to h. A start and a finish add no entity, as the
    // first test shows.
    EXPECT_EQ(LoadLayout(R"("map": ["H F . _ - = # ~ ^ r g b y X x * K C o h"])")->Entities.size(), 11u);
}

TEST(GridDataTest, FootprintsRoundHalvesToEvenAndEvenSizesDown) {
    GridData grid{.CellSize = 2};
    // In cells this is 2.5 and 3.5, and a half goes to the even neighbour: 2 and 4.
    EXPECT_EQ(grid.IndexFromPosition({5, 7, 0}, {1, 1}), Vector2Int(2, 4));
    // The middle is at 1.5 and -0.5, so the footprint covers columns 1 and 2 and rows -1 and 0,
    // and the index is its lowest cell.
    EXPECT_EQ(grid.IndexFromPosition({3, -1, 0}, {2, 2}), Vector2Int(1, -1));
    // Three columns begin one to the left of the middle, at -1. Two rows have no middle cell, so
    // they begin at 4 itself.
    EXPECT_EQ(GridData::GetStartIndex({0, 4}, {3, 2}), Vector2Int(-1, 4));
}

} // namespace
} // namespace game
