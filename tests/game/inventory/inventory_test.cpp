/*
 * Checks the items a player can use in a level: the bomb, the sniper, the armour and the heal.
 * Start unlocks one on a drawn board, Push taps its button, and Fire uses the aimed item and waits
 * for the next turn. A push selects, cancels or buys, depending on the item's charges, the coins
 * and what is already selected. Results are read from the picture of the board, the hero's health,
 * the charges and the coins. The last tests carry an aim, or saved charges, over into another
 * level or a restart.
 */
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "framework/economy/currencies/currency_handlers.h"
#include "framework/ui/screens/screens_manager.h"
#include "framework/ui/tutorial/common_tutorial_manager.h"
#include "game/board/hero/level_player_controller.h"
#include "game/hud/inventory_ui_controller.h"
#include "game/inventory/inventory_controller.h"
#include "game/level_extensions/level_extension_save_data.h"
#include "game/local_game_state_manager.h"
#include "support/board_test.h"

namespace game {
namespace {

using enum InventoryType;
using testing::ElementsAre;

class InventoryTest : public BoardTest {
protected:
    /// Unlocks one item, with whatever charges that gives.
    void Start(InventoryType type, std::vector<std::string> rows) {
        // A failure here ends Start but not the test that called it.
        ASSERT_TRUE(Board(std::move(rows)));
        LevelExtensionSaveData::CanShowInventoryUi->SetValue(true);
        // Each item's lesson is tested with the lessons.
        for (const char* lesson : {"lesson_bomb", "lesson_sniper"})
            CommonTutorialManager::Instance()->Data()->CanShowTutorial[lesson] = false;
        // The unlocking works on the description item, so that must be set first.
        Inventory().SetDescriptionItem(&Info(type));
        Inventory().TryUnlockDescriptionItem();
        Run(0.5f);
    }

    // Asks the current level each time, so after a change of level or a restart it gives the new
    // level's controller; a reference kept from before would not.
    static InventoryController& Inventory() { return *TheLevel().GetInventoryController(); }
    static InventoryItemInfo& Info(InventoryType type) { return *Inventory().ItemInfos().at(type); }
    static double Coins() { return MainMoneyHandler::Instance()->Balance(); }

    void Push(InventoryType type) {
        TapOn(*Info(type).Item);
        Run(0.5f);
    }

    // Uses the item at its present aim. It waits first for the button to be ready, then for the
    // move count to rise, because waiting for a turn straight after the tap could be satisfied by
    // the turn still in progress.
    void Fire() {
        Run(0.2f);
        const int moves = TheLevel().Moves();
        TapOn(*ScreensManager::Instance()->GetScreen<GameScreen>()->GetSceneObject().Find("Crosshair/Root/Item/Use"));
        ASSERT_TRUE(RunUntil([moves] { return TheLevel().Moves() > moves; }));
        WaitForTurn();
    }
};

TEST_F(InventoryTest, TheBombClearsItsCrossAndTheRobotsDoNotStrikeBack) {
    Start(Bomb, {"F _ _ _", "g g b g", "r! y y y", "H b r b"});
    Push(Bomb);
    EXPECT_EQ(Inventory().SelectedTile(), Cell({0, 1})) << "the hero's cell is no target";
    // The blast takes the row and the column of (2, 2): four robots in the third row from the
    // bottom, then (2, 1) and (2, 0) below. In the expected picture the rest stand, and the robot
    // marked with ! has lost its mark without striking.
    Tap(ScreenPointOf({2, 2}));
    Run(0.3f);
    SaveScreenshot("bomb_aim");
    Fire();
    EXPECT_THAT(Picture(), ElementsAre("F _ _ _", ". . . .", "r y . y", "H b . b"));
    EXPECT_EQ(HealthOf(Hero()), 5);
    EXPECT_EQ(Info(Bomb).ActivationsCount, 0);
    EXPECT_FALSE(Inventory().IsActive());
}

TEST_F(InventoryTest, ABlastOverArmourShowsWhatItTook) {
    Start(Bomb, {"F _ _ _", "g g b g", "r y3 y y", "H b r b"});
    const Ref<Character> armoured = At({1, 1});
    const Ref<CanvasGroup> flash = armoured->GetSceneObject().Find("Info/Armour/Flash")->GetComponent<CanvasGroup>();
    // Looks for an active label that reads "-1" among those spawned over the board. Inactive ones
    // are skipped, so a label put away after use does not count.
    const auto shownLoss = [] {
        for (const Ref<Label>& label : TheLevel().CanvasUiSpawnObjectsRoot()->GetComponentsInChildren<Label>())
            if (label->GetSceneObject().IsActiveInHierarchy() && label->Text() == "-1")
                return true;
        return false;
    };
    Push(Bomb);
    // The armoured robot at (1, 1) is in this cell's column, one below it.
    Tap(ScreenPointOf({1, 2}));
    Run(0.2f);
    // Aiming alone must not show a loss; it also makes sure that the label found later comes from
    // the blast.
    EXPECT_FALSE(shownLoss());
    // Fire is not used here because it waits for the next turn, and the label and the flash are to
    // be caught while they last.
    TapOn(*ScreensManager::Instance()->GetScreen<GameScreen>()->GetSceneObject().Find("Crosshair/Root/Item/Use"));
    ASSERT_TRUE(RunUntil(shownLoss, 5)) << "the armour that the blast took rises from the badge";
    EXPECT_GT(flash->Alpha(), 0) << "and the badge flashes";
    SaveScreenshot("bomb_armour_taken");
    WaitForTurn();
    // The armour went from 3 to 2, so a blast takes one point and leaves the robot standing.
    EXPECT_EQ(armoured->MinimalSize(), 2);
    Run(0.4f);
    EXPECT_EQ(flash->Alpha(), 0) << "the flash is over";
}

TEST_F(InventoryTest, CancellingKeepsTheChargeAndALatePickUpKeepsTheAim) {
    Start(Bomb, {"F _ _", "H r r"});
    Push(Bomb);
    EXPECT_EQ(Inventory().SelectedTile(), Cell({1, 0})) << "the first cell that can be aimed at";
    // Gaining a charge of another item in the middle of an aim must not drop the aim.
    Inventory().AddInventoryResource(Sniper, 1);
    EXPECT_TRUE(Inventory().IsActive());
    // A second push on the selected item puts it back, with its one charge unspent.
    Push(Bomb);
    EXPECT_EQ(Info(Bomb).ActivationsCount, 1);
    // The drag moves the hero, which shows that touches go to the chain again and no longer to the
    // aim.
    Move({{1, 0}, {2, 0}});
    EXPECT_THAT(Picture(), ElementsAre("F _ _", ". . H"));
}

TEST_F(InventoryTest, TheSniperHitsOneCellAndIsBoughtWhileTheCoinsLast) {
    Start(Sniper, {"F _ _ _", "H r g3 b"});
    Push(Sniper);
    Tap(ScreenPointOf({2, 0}));
    Run(0.3f);
    SaveScreenshot("sniper_aim");
    Fire();
    EXPECT_THAT(Picture(), ElementsAre("F _ _ _", "H r g b"));
    // One shot took the whole armour of 3 and left the robot itself, unlike the bomb, which takes
    // one point.
    EXPECT_EQ(At({2, 0})->MinimalSize(), 0) << "its armour took the hit";

    // Leaves exactly the price of one shot. The free charge is spent by now, so the next push has
    // to buy, and it selects the item in the same step.
    MainMoneyHandler::Instance()->RemoveResource(Coins() - Info(Sniper).Price);
    Push(Sniper);
    EXPECT_EQ(Coins(), 0);
    // No cell was tapped, so the shot goes to the aim chosen at the push, the robot at (1, 0).
    Fire();
    EXPECT_THAT(Picture(), ElementsAre("F _ _ _", "H . g b"));
    // With neither a charge nor coins the push does nothing: no aim starts and the balance does
    // not go below zero.
    Push(Sniper);
    EXPECT_FALSE(Inventory().IsActive());
    EXPECT_EQ(Coins(), 0);
}

TEST_F(InventoryTest, ASniperShotThatOutlastsItsReloadStillSparesTheHeroTheRobotsBlows) {
    // The reload ends the move while the bullet still flies.
    AddContent("Inventory/Sniper.asset", R"({"extends": "Inventory/Item", "info": {
        "type": "Sniper", "activeSprite": "Art/Loot/ammo_sniper", "inactiveSprite": "Art/Loot/ammo_sniper",
        "price": 50, "unlockLevel": 4, "maxActivationsCount": 1, "fullSetAfterUnlocking": true,
        "selectAfterPurchase": true, "canCancel": true, "updateLevelStateWhenUsed": true,
        "aimSprite": "Art/Items/crosshair", "aimButtonSprite": "Art/UI/button_red", "aimButtonText": "Item/Fire",
        "implementation": {"class": "SniperImplementation", "sniperPrefab": "Inventory/Bullet", "shotDelay": 0.3,
                           "reloadTime": 0.05, "spawnBulletBoneName": "muzzle", "rotationBulletBoneName": "rifle",
                           "sniperRifleBoneName": "rifle"}}})");
    // The robot marked with ! stands right above the hero and would strike in an ordinary turn.
    // The target at (3, 0) is at the far end of the row, which gives the bullet some way to fly.
    Start(Sniper, {"F _ _ _", "r! g g b", "H . . b"});
    bool wasItemMove = false;
    // Reads the flag at the moment the item reports its end, since the level must still count the
    // last action as an item's then, even though the reload is long over.
    Info(Sniper).Implementation->OnFinished.Add(
        [&](Ref<InventoryItemInfo>) { wasItemMove = TheLevel().LastActionIsInventory(); });
    Push(Sniper);
    Tap(ScreenPointOf({3, 0}));
    Fire();
    Run(1);
    EXPECT_TRUE(wasItemMove);
    EXPECT_EQ(HealthOf(Hero()), 5);
    EXPECT_THAT(Picture(), ElementsAre("F _ _ _", "r g g b", "H . . ."));
}

TEST_F(InventoryTest, ArmourCostsAChargeOnlyOnceItHasBeenWornForATurn) {
    Start(Armor, {"F _ _", "H r b!"});
    Push(Armor);
    EXPECT_TRUE(TheLevel().PlayerController()->HasArmor());
    SaveScreenshot("armour_worn");
    // Taking the armour off before a turn has passed gives the charge back, so the count is still
    // 1.
    Push(Armor);
    EXPECT_FALSE(TheLevel().PlayerController()->HasArmor());
    EXPECT_EQ(Info(Armor).ActivationsCount, 1);
    Push(Armor);
    // Brings the hero next to the robot marked with !. The heal test makes the same move on the
    // same board without armour and drops to 4; here the health stays at 5 and the charge is gone.
    Move({{1, 0}});
    Run(0.3f);
    EXPECT_EQ(HealthOf(Hero()), 5);
    EXPECT_EQ(Info(Armor).ActivationsCount, 0);
}

TEST_F(InventoryTest, TheHealIsSoldOnlyToAHurtHero) {
    Start(Hp, {"F _ _", "H r b!"});
    const double coins = Coins();
    // At full health the push must not take any coins.
    Push(Hp);
    EXPECT_EQ(Coins(), coins);
    Move({{1, 0}});
    ASSERT_EQ(HealthOf(Hero()), 4);
    SaveScreenshot("heal_offer");
    Push(Hp);
    EXPECT_EQ(HealthOf(Hero()), 5);
    // The coins were counted before the move, so the whole difference is the price of one heal: 4
    // health becomes 5 for a single payment.
    EXPECT_EQ(Coins(), coins - Info(Hp).Price);
}

TEST_F(InventoryTest, ABombPutBackWhileItChoosesItsCrossLeavesTheBoardAlone) {
    Start(Bomb, {"F _ _ _", "g g b g", "r y y y", "H b r b"});
    Push(Bomb);
    // Selects directly rather than by a tap, so that no time passes before the item is put back
    // and the change of scale is cut off at its start.
    Inventory().TrySelect(Cell({2, 2}));
    Info(Bomb).Item->SetSelected(false, false, false);
    Run(0.5f);
    // Whatever size the aim gave the robots in its cross, each occupant must be back to normal;
    // cells with nobody on them are skipped.
    for (const auto& [coords, tile] : Grid().Tiles())
        if (const Ref<Character> occupant = At(coords))
            EXPECT_EQ(occupant->ScaleState(), CharacterScaleState::Normal) << coords.x << ", " << coords.y;
    EXPECT_FALSE(Inventory().IsActive());
}

TEST_F(InventoryTest, TheHeroCanFallToHisOwnBomb) {
    Start(Bomb, {"F _ _ _", "H r r r"});
    // One point of health, so a single blast is enough. The first aim is (1, 0), in the hero's own
    // row, and the blast reaches him.
    Hero().GetHealthController().HealthVitality()->SetCurrentValue(1);
    Push(Bomb);
    // Fire would wait for another turn, which does not come once the hero has fallen.
    ScreensManager::Instance()->GetScreen<GameScreen>()->GetInventoryUiController()->ItemActivate();
    EXPECT_TRUE(RunUntil([] { return TheLevel().IsLevelFinished(); }));
    // Lets what follows the defeat play out, so that trouble in it shows up within this test.
    Run(3);
}

// The bomb's lesson in the level that unlocks it asks for a throw, and a player who throws at the first aim must not
// hit the hero: the blast hurts whatever stands in its row and column.
TEST_F(InventoryTest, TheFirstAimInTheLevelThatUnlocksTheBombSparesTheHero) {
    Draw({"H"});
    // Puts the real Docks in place of the drawn board, so that their layout decides the first aim.
    // The popup is switched off because the first turn would otherwise wait for it to be closed.
    AddContent("Tests/Board.prefab", R"({"extends": "Levels/Harbour/Docks",
                                         "Level": {"levelTargetController": {"shouldShowPopup": false}}})");
    ASSERT_TRUE(Boot() && WaitForTurn());
    ASSERT_EQ(Info(Bomb).UnlockLevel, 2) << "the Docks are the second level after the lessons";
    LevelExtensionSaveData::CanShowInventoryUi->SetValue(true);
    CommonTutorialManager::Instance()->Data()->CanShowTutorial["lesson_bomb"] = false;
    Inventory().SetDescriptionItem(&Info(Bomb));
    Inventory().TryUnlockDescriptionItem();
    Run(0.5f);
    Push(Bomb);
    ASSERT_TRUE(Inventory().SelectedTile());
    const Vector2Int aim = Inventory().SelectedTile()->TileCoords();
    const Vector2Int hero = Hero().Coords();
    // Both coordinates must differ, because sharing one is enough to be hit: with the hero at (0,
    // 0), an aim at (0, 2) strikes him through the column.
    EXPECT_TRUE(aim.x != hero.x && aim.y != hero.y)
        << "aim " << aim.x << ", " << aim.y << "; hero " << hero.x << ", " << hero.y;
}

TEST_F(InventoryTest, TheNextLevelOfTheRunKeepsNothingOfAnAimLeftInTheLast) {
    Start(Bomb, {"F _ _ _", "g g b g", "r y y y", "H b r b"});
    Push(Bomb);
    Tap(ScreenPointOf({2, 2}));
    Run(0.3f);
    const Ref<Level> first = Level::Current();
    // Ends the level with the bomb still aimed and its charge unspent.
    first->FinishLevel(false);
    Run(3);
    GameStateManager::SpecificInstance<LocalGameStateManager>()->ShowTransition(GameState::Game);
    // The current level can be empty during the change, so the wait asks for one that exists and
    // is not the first.
    ASSERT_TRUE(RunUntil([first] { return Level::Current() && Level::Current() != first; }) && WaitForTurn());

    EXPECT_FALSE(Inventory().IsActive());
    EXPECT_FALSE(Info(Bomb).IsSelected);
    EXPECT_EQ(Info(Bomb).ActivationsCount, 1) << "the charge was not spent";
    Move({{1, 0}});
    EXPECT_EQ(TheLevel().Moves(), 1) << "a touch draws a chain, and aims nothing";
    Push(Bomb);
    const Ref<Tile> aim = Inventory().SelectedTile();
    ASSERT_TRUE(aim);
    // Compares the tile itself, not just its place: a tile left from the last level could have the
    // same coordinates and still be another object.
    EXPECT_EQ(Cell(aim->TileCoords()), aim) << "a cell of this level";
    Tap(ScreenPointOf({2, 2}));
    Run(0.3f);
    EXPECT_EQ(Inventory().SelectedTile(), Cell({2, 2}));
    Fire();
    EXPECT_EQ(Info(Bomb).ActivationsCount, 0);
}

TEST_F(InventoryTest, AnAimLeftInTheLastLevelIsDroppedBeforeAFirstTurnThatComesAtOnce) {
    // With no wait in the intro, the first turn comes before the level's item buttons are set up.
    AddContent("Board/Intro.prefab", R"({ "DefaultLevelStartupContainer": { "startDelay": 0 } })");
    Start(Bomb, {"F _ _ _", "g g b g", "r y y y", "H b r b"});
    Push(Bomb);
    // The aim has to be held when the level ends, or the checks after the change would prove
    // nothing.
    ASSERT_TRUE(Info(Bomb).IsSelected);
    const Ref<Level> first = Level::Current();
    first->FinishLevel(false);
    Run(3);
    GameStateManager::SpecificInstance<LocalGameStateManager>()->ShowTransition(GameState::Game);
    ASSERT_TRUE(RunUntil([first] { return Level::Current() && Level::Current() != first; }) && WaitForTurn());

    // The selection lies in the item's info, which is read here through the new level, so it must
    // have been cleared by the time of the first turn.
    EXPECT_FALSE(Info(Bomb).IsSelected);
    EXPECT_FALSE(Inventory().IsActive());
    EXPECT_EQ(Info(Bomb).ActivationsCount, 1);
}

TEST_F(InventoryTest, UnlocksAndChargesSurviveARestart) {
    Start(Bomb, {"F _", "H r"});
    // Unlocking gave one charge, so two more make the 3 expected after the restart.
    Inventory().AddInventoryResource(Bomb, 2);
    TheLevel().FinishLevel(false);
    Run(3);
    ASSERT_TRUE(Reboot() && WaitForTurn());
    EXPECT_FALSE(Info(Bomb).IsLocked);
    EXPECT_EQ(Info(Bomb).ActivationsCount, 3);
    // Shows that the restart brings back the unlocking of the bomb alone and does not open the
    // other items.
    EXPECT_TRUE(Info(Sniper).IsLocked);
}

} // namespace
} // namespace game
