/*
 * The tests draw a small board, put spikes, fires or a platform on its cells, make moves and read
 * the hero's health, the cells' addons and the picture afterwards. Spikes and platforms come from
 * the drawing, while fires are laid directly on a cell. Effects that pass with turns are checked
 * after a move, and the flames after a short extra run. The last two tests look at what is
 * displayed: the marks on a cell and the picture of an editor marker.
 */
#include "game/board/grid/spawner_controller.h"
#include "game/board/tiles/bridge_addon.h"
#include "game/board/tiles/damage_addon.h"
#include "game/board/tiles/tile_addon.h"
#include "game/board/tiles/tile_highlight.h"
#include "support/board_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class AddonTest : public BoardTest {
protected:
    /// P is a platform that goes two cells right and back.
    bool Ferry(std::vector<std::string> rows) {
        return Board(std::move(rows), {.Legend = R"("P": {"addons": [{"class": "BridgeTileAddonData",
            "config": "Board/Addons/Platform", "movingPath": [[1, 0], [1, 0], [-1, 0], [-1, 0]]}]})"});
    }
    static bool HasPlatform(Vector2Int cell) { return Cell(cell)->FindAddon<BridgeAddon>() != nullptr; }

    static void LayFire(Vector2Int cell, const Ref<Character>& owner = {}) {
        TileAddonData fire;
        fire.Config = Load<TileAddonConfigBase>("Board/Addons/Fire");
        fire.SpawnAddon(Cell(cell), owner);
    }
    static size_t FlamesOn(Vector2Int cell) { return Cell(cell)->GetComponentsInChildren<DamageTileState>().size(); }

    static Ref<Character> SpawnAt(std::string_view prefab, Vector2Int cell) {
        return TheLevel().GetSpawnerController()->SpawnCharacterAtTile(Load<Character>(prefab), Cell(cell)->Position());
    }
};

// clang-format off: the boards are drawn row by row
TEST_F(AddonTest, SpikesHitTheHeroEachTimeHeEnters) {
    ASSERT_TRUE(Board({"H ^ ."}));
    int health = HealthOf(Hero());

    // Running over the spikes to (2, 0) costs one point; stepping back onto them costs a second.
    ASSERT_TRUE(Move({{1, 0}, {2, 0}}));
    EXPECT_EQ(HealthOf(Hero()), health - 1);
    ASSERT_TRUE(Move({{1, 0}}));
    EXPECT_EQ(HealthOf(Hero()), health - 2);
}

TEST_F(AddonTest, AFireLastsTwoTurnsFromItsLastRenewalAndSparesItsOwner) {
    ASSERT_TRUE(Board({"H . ."}));
    int health = HealthOf(Hero());
    LayFire({1, 0}, &Hero());
    ASSERT_TRUE(Move({{1, 0}}));
    EXPECT_EQ(HealthOf(Hero()), health);

    // Laying fire on a burning cell renews it instead of adding another: it outlives the second
    // move, goes with the third, and shows one flame in between.
    LayFire({1, 0}, &Hero());
    ASSERT_TRUE(Move({{2, 0}}));
    Run(0.5f);
    EXPECT_TRUE(Cell({1, 0})->HasAttack());
    EXPECT_EQ(FlamesOn({1, 0}), 1u);

    ASSERT_TRUE(Move({{1, 0}}));
    Run(0.5f);
    EXPECT_FALSE(Cell({1, 0})->FindAddon<DamageAddon>());
    EXPECT_EQ(FlamesOn({1, 0}), 0u);
}

TEST_F(AddonTest, LootDisarmsTrapsEvenInTheMiddleOfTheirAttack) {
    ASSERT_TRUE(Board({"H ^ r"}));
    LayFire({1, 0});
    int health = HealthOf(Hero());

    // The attack is started and left running, so the coin takes the cell before it is done. The
    // hero loses one point in all, though spikes and fire share the cell.
    Task attack = Cell({1, 0})->Attack(&Hero());
    Cell({1, 0})->SetCharacter(SpawnAt("Characters/Loot/Coin", {1, 0}));
    ASSERT_TRUE(RunUntil([&] { return attack.IsDone(); }));

    EXPECT_EQ(HealthOf(Hero()), health - 1);
    EXPECT_FALSE(Cell({1, 0})->HasAttack());
    EXPECT_THAT(Picture(), ElementsAre("H o r"));
}

TEST_F(AddonTest, APlatformCarriesTheHeroSafelyOneCellATurn) {
    ASSERT_TRUE(Ferry({". . . .",
                       "H ~+P ^ ~"}));
    int health = HealthOf(Hero());
    EXPECT_FALSE(Cell({3, 0})->CanBeSelected());

    ASSERT_TRUE(Move({{1, 0}}));
    EXPECT_THAT(Picture(), ElementsAre(". . . .", ". . H ."));
    // The ride must also move the tile that the next chain starts from, or the hero would set off
    // from the cell he left.
    EXPECT_EQ(Grid().StartPlayerTile(), Cell({2, 0}));
    EXPECT_NEAR(Hero().WorldPosition().x, 2, 0.01f);
    EXPECT_EQ(HealthOf(Hero()), health);
    EXPECT_FALSE(Cell({1, 0})->CanBeSelected());

    // The hero steps off and the platform goes on to (3, 0), which opens that cell and bares the
    // spikes at (2, 0) again.
    ASSERT_TRUE(Move({{2, 1}}));
    EXPECT_TRUE(Cell({3, 0})->CanBeSelected());
    EXPECT_TRUE(Cell({2, 0})->HasAttack());
}

TEST_F(AddonTest, APlatformWaitsUntilItsWayIsFree) {
    ASSERT_TRUE(Ferry({"H . .",
                       "P r ."}));

    // The robot at (1, 0) is in the way, so the platform stays. The second chain runs through that
    // cell and on, which frees it.
    ASSERT_TRUE(Move({{1, 1}}));
    EXPECT_TRUE(HasPlatform({0, 0}));
    ASSERT_TRUE(Move({{1, 0}, {2, 1}}));
    EXPECT_TRUE(HasPlatform({1, 0}));
    EXPECT_FALSE(HasPlatform({0, 0}));
}

TEST_F(AddonTest, OnlyTheNewestMarkShows) {
    ASSERT_TRUE(Board({"H ."}));
    Ref<Tile> cell = Cell({1, 0});
    auto shown = [&] {
        std::vector<std::string> names;
        for (const auto& visual : cell->GetComponentsInChildren<TileHighlightVisual>())
            names.push_back(visual->Name());
        return names;
    };
    auto later = std::make_shared<TileHighlight>(Load<TileHighlightVisual>("Board/ThreatLater"));
    auto now = std::make_shared<TileHighlight>(Load<TileHighlightVisual>("Board/ThreatNow"));

    cell->ActivateTileHighlights(later);
    cell->ActivateTileHighlights(now);
    EXPECT_THAT(shown(), ElementsAre("ThreatNow"));
    // Taking away the newest mark brings back the one under it, so an older mark has to be kept
    // while it is hidden.
    cell->DeactivateTileHighlights(now);
    EXPECT_THAT(shown(), ElementsAre("ThreatLater"));
    cell->ClearTileHighlights();
    EXPECT_THAT(shown(), ElementsAre());
}

// clang-format on

TEST_F(AddonTest, ALevelEditorMarkerShowsItsAddonsPictureOnlyWhenTheEditorAsks) {
    AddContent("Test/Marked.asset", R"({"class": "NoRespawnTileAddonConfig", "editorSprite": "Art/UI/button_grey"})");
    const Ref<SceneObject> marker = Spawn(
        R"({"RectTransform": [100, 100], "Image": {}, "TileAddonLevelEntity": {"config": "Test/Marked", "image": "@."}})");
    const Ref<Image> image = marker->GetComponent<Image>();
    Run(0.1f);
    EXPECT_FALSE(image->GetSprite());

    marker->GetComponent<TileAddonLevelEntity>()->EditorInitialize();
    EXPECT_TRUE(image->GetSprite() == Load<Sprite>("Art/UI/button_grey"));
}

} // namespace
} // namespace game
