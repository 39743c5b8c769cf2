/*
 * The tests check two kinds of help on a drawn board: the path shown to a player who hesitates,
 * and the lesson that starts when a new item is unlocked. The first is read from the level
 * extension that finds the path; the second runs through the inventory, the mask over the screen
 * and a saved key that says whether the lesson is still to come. While a lesson is on, the path
 * hint is inactive.
 */
#include "framework/ui/screens/screens_manager.h"
#include "framework/ui/tutorial/common_tutorial_manager.h"
#include "framework/ui/tutorial/common_tutorial_mask_popup.h"
#include "game/hud/inventory_ui_controller.h"
#include "game/inventory/inventory_controller.h"
#include "game/level_extensions/level_extension_save_data.h"
#include "game/tutorials/find_path_tutorial_level_ext.h"
#include "support/board_test.h"

namespace game {
namespace {

using enum InventoryType;

class HintTest : public BoardTest {
protected:
    static FindPathTutorialLevelExt& PathHint() { return *FindLevelExtension<FindPathTutorialLevelExt>(); }
    static Ref<CommonTutorialMaskPopup> Mask() {
        return ScreensManager::Instance()->GetScreen<CommonTutorialMaskPopup>();
    }
    static InventoryController& Inventory() { return *TheLevel().GetInventoryController(); }
    static InventoryItemInfo& Info(InventoryType type) { return *Inventory().ItemInfos().at(type); }
    static bool IsAvailable(const char* key) {
        return CommonTutorialManager::Instance()->Data()->CanShowTutorial.GetValueSave(key, true);
    }
    void Push(InventoryType type) {
        TapOn(*Info(type).Item);
        Run(0.5f);
    }
};

TEST_F(HintTest, AHesitatingPlayerIsShownAChainOfOneColourFromTheHero) {
    ASSERT_TRUE(Board({"F _ _ _ _", "b b y g r", "r r r g b", "H b y y g"}));
    EXPECT_TRUE(PathHint().IsActive());
    ASSERT_TRUE(RunUntil([] { return PathHint().IsShowed(); }, 10));
    // The path holds the hero's own cell first, so three entries mean at least two robots to run
    // through.
    const std::vector<Vector2Int> path = PathHint().FoundPath();
    ASSERT_GE(path.size(), 3u);
    EXPECT_EQ(path.front(), Vector2Int(0, 0));
    for (std::size_t index = 1; index < path.size(); ++index) {
        EXPECT_EQ(At(path[index])->Color(), "Red");
        // The larger of the two offsets is the distance, so a diagonal step such as (0, 0) to (1,
        // 1) counts as 1.
        EXPECT_LE(std::max(std::abs(path[index].x - path[index - 1].x), std::abs(path[index].y - path[index - 1].y)),
                  1);
        EXPECT_EQ(std::ranges::count(path, path[index]), 1);
    }
    Run(0.3f);
    SaveScreenshot("path_hint");

    Drag({{1, 1}});
    EXPECT_FALSE(PathHint().IsShowed()) << "a touch takes it away";
    Lift();
    Run(2);
    EXPECT_FALSE(PathHint().IsShowed()) << "until the next turn or failed move";
}

TEST_F(HintTest, NoChainOfOneColourBesideTheHeroGivesNoHint) {
    ASSERT_TRUE(Board({"F _ _", "H b y", "r g r"}));
    // The hero's neighbours are blue, red and green, and none of them touches another of its
    // colour. The wait is longer than the 10 allowed for the hint above.
    Run(12);
    EXPECT_FALSE(PathHint().IsShowed());
    EXPECT_TRUE(PathHint().FoundPath().empty());
}

TEST_F(HintTest, ANewItemIsTaughtWithOnlyItsButtonOpenUntilItHasActed) {
    ASSERT_TRUE(Board({"F _ _ _", "g g b g", "r y y y", "H b r b"}));
    LevelExtensionSaveData::CanShowInventoryUi->SetValue(true);
    Info(Sniper).Item->Unlock();
    Inventory().SetDescriptionItem(&Info(Bomb));
    Inventory().TryUnlockDescriptionItem();
    ASSERT_TRUE(RunUntil([] { return Mask()->IsActive() && !Mask()->IsHiding(); }, 3));
    Run(0.5f);
    SaveScreenshot("bomb_lesson");
    EXPECT_FALSE(PathHint().IsActive());

    // The button's own lock is lifted, so the mask alone can stop the push that follows.
    Info(Sniper).Item->SwitchInputLocked(false);
    Push(Sniper);
    EXPECT_FALSE(Info(Sniper).IsSelected) << "the shade keeps it from touches";
    Push(Bomb);
    ASSERT_TRUE(Info(Bomb).IsSelected);
    EXPECT_TRUE(RunUntil([] { return !Mask()->IsActive(); }, 2));
    Push(Bomb);
    EXPECT_TRUE(Info(Bomb).IsSelected) << "it cannot be put back during the lesson";
    // Choosing the bomb does not finish the lesson; the key changes once the item is used and its
    // move is counted.
    EXPECT_TRUE(IsAvailable("lesson_bomb"));

    const int moves = TheLevel().Moves();
    TapOn(*ScreensManager::Instance()->GetScreen<GameScreen>()->GetSceneObject().Find("Crosshair/Root/Item/Use"));
    ASSERT_TRUE(RunUntil([moves] { return TheLevel().Moves() > moves; }));
    WaitForTurn();
    EXPECT_FALSE(IsAvailable("lesson_bomb"));
    EXPECT_TRUE(PathHint().IsActive());
    Push(Sniper);
    EXPECT_TRUE(Info(Sniper).IsSelected) << "every button takes touches again";
}

TEST_F(HintTest, AnItemOfAnotherKindStartsNoLesson) {
    ASSERT_TRUE(Board({"F _ _", "H r r"}));
    LevelExtensionSaveData::CanShowInventoryUi->SetValue(true);
    // The same steps as for the bomb, with an item that has no lesson: the mask has to stay down.
    Inventory().SetDescriptionItem(&Info(Hp));
    Inventory().TryUnlockDescriptionItem();
    Run(2);
    EXPECT_FALSE(Mask()->IsActive());
}

} // namespace
} // namespace game
