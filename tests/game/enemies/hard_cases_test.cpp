/*
 * Puts special enemies into awkward spots: dashes past survivors, pushes with no room, deaths in
 * the middle of an action and bodies reused from the pool. BoardOf chooses the kind that E stands
 * for, and then either the hero's Move pushes it or Act plays its attack. Picture shows which cell
 * holds what, and IsDrawnOnItsCell and ExpectEveryoneOnTheirCells check that the figures and their
 * coordinates agree with it.
 */
#include "enemy_test.h"
#include "game/board/grid/spawner_controller.h"
#include "game/board/hero/level_player_controller.h"
#include "game/board/level/level_target_controller.h"

namespace game {
namespace {

class HardCasesTest : public EnemyTest {
protected:
    /// Counts the characters of a type that the level spawns from now on.
    std::shared_ptr<int> CountSpawned(CharacterType type) {
        // The listener shares the counter with the test, so it outlives this call. The level must
        // exist already, so build the board first.
        auto count = std::make_shared<int>(0);
        TheLevel().GetSpawnerController()->OnCharacterSpawned.Add(
            &TheLevel(), [count, type](Ref<Character> spawned) { *count += spawned->GetCharacterType() == type; });
        return count;
    }

    static Ref<Character> SpawnOn(Vector2Int coords, std::string_view prefab) {
        const Ref<Character> spawned = TheLevel().GetSpawnerController()->SpawnCharacterAtTile(
            Load<Character>(prefab), Cell(coords)->Root()->Position());
        // The spawner only places the body in the world; the cell holds it from here on. The task
        // is not awaited.
        Cell(coords)->SetCharacter(spawned);
        return spawned;
    }

    static void MakeImmortal(Vector2Int coords) {
        At(coords)->GetHealthController().HealthVitality()->IsImmortal = true;
    }
    // A total that keeps growing, so the tests compare it before and after.
    static int Kills() { return TheLevel().GetLevelTargetController()->FinishKillsCount(); }
};

// clang-format off

TEST_F(HardCasesTest, ADasherThatPassesASurvivorEndsDrawnOnTheCellThatItHolds) {
    ASSERT_TRUE(BoardOf("Dasher", {"H X r . E"}));
    MakeImmortal({2, 0});
    Warn({4, 0});
    // The dash passes the immortal robot at {2, 0}, but X holds the cell beyond it. The dasher
    // must stop before the robot, on {3, 0}, and must not be left drawn further on.
    ASSERT_TRUE(Act({4, 0}));
    EXPECT_EQ(Picture(), Rows{"H X r S ."});
    EXPECT_TRUE(IsDrawnOnItsCell({3, 0}));
    EXPECT_TRUE(IsDrawnOnItsCell({2, 0}));

}

TEST_F(HardCasesTest, ADasherThatPassesASurvivorLandsOnAFreeCellBeyondIt) {
    // At the row's end it can only dash toward the hero.
    ASSERT_TRUE(BoardOf("Dasher", {"H . r E"}));
    MakeImmortal({2, 0});
    Warn({3, 0});
    ASSERT_TRUE(Act({3, 0}));
    // Here {1, 0}, beyond the survivor, is free, so the dasher ends there.
    EXPECT_EQ(Picture(), Rows{"H S r ."});
    EXPECT_TRUE(IsDrawnOnItsCell({1, 0}));
    EXPECT_TRUE(IsDrawnOnItsCell({2, 0}));
}

TEST_F(HardCasesTest, TheDashBossPointsWhereItWillGoAndHidesItsPointerWhenItCannotGo) {
    ASSERT_TRUE(BoardOf("DashBoss", {"# # . .",
                                     "E # H E"}));
    const Ref<Character> boxedIn = At({0, 0}), free = At({3, 0});
    const auto pointer = [](const Ref<Character>& boss) { return boss->GetSceneObject().Find("Pointer"); };
    Warn({0, 0});
    EXPECT_FALSE(pointer(boxedIn)->IsActiveSelf());
    Warn({3, 0});
    EXPECT_TRUE(pointer(free)->IsActiveSelf());
    ASSERT_TRUE(Act({0, 0}));
    EXPECT_TRUE(IsDrawnOnItsCell({0, 0}));
    const Task dash = EnemyAt({3, 0}).Attack();
    // The pointer goes as soon as the dash starts, before the task is finished.
    EXPECT_FALSE(pointer(free)->IsActiveSelf());
    ASSERT_TRUE(Finish(dash));
    ExpectEveryoneOnTheirCells();
}

TEST_F(HardCasesTest, ATrashCanJumpsHolesAndCountsOnlyTheRobotsThatItKills) {
    ASSERT_TRUE(BoardOf("TrashCan", {"H E _ r . g"}));
    const int before = Kills();
    ASSERT_TRUE(Move({{1, 0}}));
    // The can crosses the hole at {2, 0}, kills the robot at {3, 0} and ends on {4, 0}, so g
    // lives. The hole adds nothing to the count.
    EXPECT_EQ(Picture(), Rows{". H _ . X g"});
    EXPECT_EQ(Kills() - before, 1);
    EXPECT_TRUE(IsDrawnOnItsCell({4, 0}));
}

TEST_F(HardCasesTest, ATrashCanGoesBackFromWhatSurvivesIt) {
    ASSERT_TRUE(BoardOf("TrashCan", {"H E r . ."}));
    MakeImmortal({2, 0});
    ASSERT_TRUE(Move({{1, 0}}));
    EXPECT_EQ(Picture(), Rows{"H X r . ."});
    EXPECT_TRUE(IsDrawnOnItsCell({1, 0}));
}

TEST_F(HardCasesTest, TrashCansInARowStopTheHeroWhereHeStands) {
    ASSERT_TRUE(BoardOf("TrashCan", {"H E E E . r ."}));
    ASSERT_TRUE(Move({{1, 0}}));
    // The free cell behind the last can does not help: nothing in the row moves, and the hero
    // stays too.
    EXPECT_EQ(Picture(), Rows{"H X X X . r ."});
    for (const Vector2Int& cell : {Vector2Int(0, 0), Vector2Int(1, 0), Vector2Int(2, 0), Vector2Int(3, 0)})
        EXPECT_TRUE(IsDrawnOnItsCell(cell));
    ExpectEveryoneOnTheirCells();
}

TEST_F(HardCasesTest, ATrashCanWithNowhereToGoBumpsAndStays) {
    ASSERT_TRUE(BoardOf("TrashCan", {"H E"}));
    ASSERT_TRUE(Move({{1, 0}}));
    EXPECT_EQ(Picture(), Rows{"H X"});
    EXPECT_TRUE(IsDrawnOnItsCell({1, 0}));
}

TEST_F(HardCasesTest, ABarrelWithNowhereToRollExplodesWhereItStands) {
    ASSERT_TRUE(BoardOf("Barrel", {"H E"}));
    ASSERT_TRUE(Move({{1, 0}}));
    EXPECT_EQ(Picture(), Rows{". H"});
    EXPECT_EQ(HealthOf(Hero()), 4);
}

TEST_F(HardCasesTest, ABarrelExplodesWhereItStandsWhenWhatItHitsHopsAway) {
    ASSERT_TRUE(BoardOf("Barrel", {"H E o . ."}));
    // Gives the loot a cell to hop to. The barrel then has nothing left to hit, and it still goes
    // off next to the hero.
    Cell({4, 0})->ClearAllAddons();
    ASSERT_TRUE(Move({{1, 0}}));
    EXPECT_EQ(Picture(), Rows{". H . . o"});
    EXPECT_EQ(HealthOf(Hero()), 4);
}

TEST_F(HardCasesTest, ARolledBarrelCountsWhatItKillsAndMarksAroundItsNewCell) {
    ASSERT_TRUE(BoardOf("Barrel", {"H E r . . ."}));
    EXPECT_EQ(Marked(), (Cells{{0, 0}, {1, 0}, {2, 0}}));
    const int before = Kills();
    ASSERT_TRUE(Move({{1, 0}}));
    EXPECT_EQ(Picture(), Rows{". H . . X ."});
    EXPECT_EQ(Kills() - before, 1);
    // Before the push the marks covered the barrel's cell and both neighbours; after the roll to
    // {4, 0} the old ones are gone and its own cell alone is marked.
    EXPECT_EQ(Marked(), (Cells{{4, 0}}));
}

TEST_F(HardCasesTest, TheGeneratorAngersEveryCalmRobotWhenItWantsMore) {
    AddContent("Tests/Generator.prefab", R"({"extends": "Characters/AngerGenerator", "Character": {"implementation": {
        "attackController": {"implementations": [{"class": "AngryGeneratorEnemy", "angryCountMin": 5,
                                                  "angryCountMax": 5, "angryMakerPrefab": "Characters/AngerMaker"}]}}}})");
    ASSERT_TRUE(Board({"H r o r b! x r G"}, {.Legend = R"("G": {"places": "Tests/Generator"})"}));
    const auto makers = CountSpawned(CharacterType::Special);
    ASSERT_TRUE(Act({7, 0}));
    // Five are wanted, but only the robots at 1, 3 and 6 are calm. Each gets one maker; the loot,
    // the robot that is already angry and the barrier at 5 get none.
    EXPECT_EQ(*makers, 3);
    for (int x : {1, 3, 4, 6})
        EXPECT_TRUE(EnemyAt({x, 0}).IsAngry()) << x;
    EXPECT_FALSE(EnemyAt({5, 0}).IsAngry());
    EXPECT_EQ(Picture(), Rows{"H r o r b X r S"});
}

TEST_F(HardCasesTest, ABarrelBurntDuringItsRollTakesNoCellAndDoesNotExplode) {
    ASSERT_TRUE(BoardOf("Barrel", {"H E Z . r"}));
    ASSERT_TRUE(Move({{1, 0}}));
    EXPECT_EQ(Picture(), Rows{". H . . r"});
    EXPECT_EQ(HealthOf(Hero()), 5);
    ExpectEveryoneOnTheirCells();
}

TEST_F(HardCasesTest, ABarrelBlownUpWhileItsTimeRunsOutGoesOffOnceAndAtOnce) {
    AddContent("Tests/SlowBarrel.prefab", R"({"extends": "Characters/Barrel", "Character": {"implementation": {
        "attackController": {"implementations": [{"extends": "Characters/Base/Slide", "class": "BarrelEnemy",
            "isRoundAttack": true, "preAttackDelay": 1}]}}}})");
    ASSERT_TRUE(BoardOf("Barrel", {"H B ."}, R"("B": {"places": "Tests/SlowBarrel"})"));
    const Task countdown = EnemyAt({1, 0}).Attack();
    // Well inside the delay of 1, so the countdown is still running when the blast comes.
    Run(0.3f);
    ASSERT_TRUE(Finish(At({1, 0})->TakeDamage({.Type = DamageType::Explosion, .Damage = 99})));
    EXPECT_EQ(HealthOf(Hero()), 4) << "a blast sets it off at once";
    ASSERT_TRUE(Finish(countdown));
    EXPECT_EQ(HealthOf(Hero()), 4) << "and its time running out does not set it off again";
    EXPECT_FALSE(At({1, 0}));
}

TEST_F(HardCasesTest, AReusedLineBombCountsItsTurnsAfresh) {
    ASSERT_TRUE(BoardWith(R"({"extends": "Characters/Base/Threat", "class": "LineBomb", "attackDirections": [[-1, 0]],
                              "movesBeforeAttack": 1})", {"H . E"}));
    ASSERT_TRUE(Act({2, 0}));
    const Ref<Character> bomb = At({2, 0});
    ASSERT_TRUE(bomb);
    ASSERT_TRUE(Finish(bomb->Kill(DamageInfo::Default())));
    Run(2);
    const Ref<Character> again = SpawnOn({2, 0}, "Tests/Enemy");
    EXPECT_EQ(&*again, &*bomb) << "the pool gives the same body back";
    // The bomb waits one turn and fires on the next. Its body has already used that wait once, so
    // a count kept from the last life would hit the hero in this call.
    ASSERT_TRUE(Act({2, 0}));
    EXPECT_EQ(HealthOf(Hero()), 5);
    ASSERT_TRUE(Act({2, 0}));
    EXPECT_EQ(HealthOf(Hero()), 4);
    EXPECT_FALSE(At({2, 0}));
}

TEST_F(HardCasesTest, ABoxThrowsBetweenItsCountsOfBombsAndNoneWhereNothingCanLand) {
    ASSERT_TRUE(BoardOf("Box", {"E H r . r . r . r"}));
    const auto bombs = CountSpawned(CharacterType::InventoryBomb);
    ASSERT_TRUE(Finish(At({0, 0})->Kill(DamageInfo::Default())));
    const auto survivors = std::ranges::count_if(Picture()[0], [](char cell) { return cell == 'r'; });
    // The number of bombs may differ from run to run, so it is worked out from the robots: each
    // bomb must have killed exactly one of the four, with none wasted.
    EXPECT_EQ(*bombs, 4 - survivors);
    EXPECT_TRUE(*bombs == 2 || *bombs == 3) << *bombs;
    EXPECT_EQ(HealthOf(Hero()), 5);
}

TEST_F(HardCasesTest, ABombPushesATrashCanAwayFromWhereItBlasts) {
    ASSERT_TRUE(BoardOf("Box", {". . X .",
                                ". . . .",
                                "H . T .",
                                "E . r ."}, R"("T": {"places": "Characters/TrashCan"})"));
    ASSERT_TRUE(Finish(At({0, 0})->Kill(DamageInfo::Default())));
    // The bomb lands on the robot at {2, 0} and pushes the can from {2, 1} up to {2, 2}, where the
    // barrier at {2, 3} stops it.
    EXPECT_EQ(Picture(), (Rows{". . X .",
                               ". . X .",
                               "H . . .",
                               ". . . ."})) << "straight up from the robot's cell, not away from the box";
}

TEST_F(HardCasesTest, FireBurnsOnlyALivingAttacker) {
    ASSERT_TRUE(BoardOf("Box", {"H Z E . r"}));
    const auto bombs = CountSpawned(CharacterType::InventoryBomb);
    const Ref<Character> box = At({2, 0});
    ASSERT_TRUE(Finish(box->Kill(DamageInfo::Default())));
    ASSERT_EQ(*bombs, 1);
    // Gives the box a target again. Without one, a second throw would find nowhere to land and go
    // unnoticed.
    SpawnOn({4, 0}, "Characters/Robot");

    // The dead box would throw its bombs a second time.
    ASSERT_TRUE(Finish(At({1, 0})->TakeDamage(Hit(DamageType::Default, box))));
    EXPECT_EQ(*bombs, 1);
    EXPECT_TRUE(At({4, 0}));
    EXPECT_FALSE(At({1, 0}));

    // Without an attacker, the fire alone is hurt.
    SpawnOn({1, 0}, "Characters/Fire");
    ASSERT_TRUE(Finish(At({1, 0})->TakeDamage(Hit(DamageType::Default))));
    EXPECT_FALSE(At({1, 0}));
    EXPECT_EQ(HealthOf(Hero()), 5);
}

TEST_F(HardCasesTest, AHunterLeavesItsSpawnOnTheCellThatItGivesUpButNotWhenItDies) {
    ASSERT_TRUE(BoardWith(R"({"extends": "Characters/Base/Lunge", "class": "FollowerAttackerEnemy",
                              "spawnOnAttackCharacter": "Characters/Crate"})",
                          {"H Z E .",
                           ". . . E"}));
    ASSERT_TRUE(Act({2, 1}));
    Run(1);
    EXPECT_EQ(Picture()[0], "H . . .") << "the hunter that burnt took no cell and left nothing";
    // This hunter takes {2, 1}, the cell where the first one stood, and leaves its crate on {3,
    // 0}.
    ASSERT_TRUE(Act({3, 0}));
    EXPECT_EQ(Picture()[1], ". . . X") << "the one that moved left a crate";
    EXPECT_TRUE(At({2, 1}));
    ExpectEveryoneOnTheirCells();
}

TEST_F(HardCasesTest, AnAttackerKilledByTheHerosArmourLeavesNoBody) {
    ASSERT_TRUE(BoardOf("Follower", {"H E"}));
    // Takes away the enemy's own armour, so that the hero's can kill it.
    At({1, 0})->SetMinimalSize(0);
    TheLevel().PlayerController()->SetArmor(true, false);
    ASSERT_TRUE(Act({1, 0}));
    EXPECT_EQ(Picture(), Rows{"H ."});
    EXPECT_EQ(HealthOf(Hero()), 5);
}

TEST_F(HardCasesTest, ATrashCanThatLootStopsLeavesTheHeroOnHisCell) {
    // The can may be pushed onto loot, but loot that has nowhere to hop stays, and so does the can.
    ASSERT_TRUE(BoardOf("TrashCan", {"H E o . ."}));
    // No cell was cleared of its addons, unlike in the barrel's test, so the coin cannot hop away.
    ASSERT_TRUE(Move({{1, 0}}));
    EXPECT_EQ(Picture(), Rows{"H X o . ."});
    for (const Vector2Int& cell : {Vector2Int(0, 0), Vector2Int(1, 0), Vector2Int(2, 0)})
        EXPECT_TRUE(IsDrawnOnItsCell(cell)) << cell.x;
    ExpectEveryoneOnTheirCells();
}

TEST_F(HardCasesTest, ABarrelMadeAgainFromTheBodyOfOneThatBlewUpIsDrawn) {
    // Its blast hides a barrel before it dies; the barrel that the pool makes of that body must not keep the death.
    ASSERT_TRUE(BoardOf("Barrel", {". . E . .",
                                   ". . . . .",
                                   "H E # . ."}));
    // Expects the cell to be empty, waits for the body to return to the pool and builds a barrel
    // from it. The time of 4 at the end shows that the countdown started anew. A failed ASSERT
    // leaves only this lambda, not the test.
    const auto expectMadeAgain = [this](Vector2Int coords, const Ref<Character>& body) {
        ASSERT_FALSE(At(coords));
        Run(2);
        const Ref<Character> again = SpawnOn(coords, "Characters/Barrel");
        ASSERT_EQ(&*again, &*body) << "the pool gives the same body back";
        Run(1);
        const Ref<SceneObject> figure = again->GetSceneObject().Find("Visual/Figure");
        EXPECT_TRUE(figure->IsActiveInHierarchy());
        EXPECT_GT(figure->Scale().x, 0.5f) << "it does not stay in the pose of its last death";
        EXPECT_EQ(StateAt(coords).GetTimeToAttack(), 4);
    };

    // Rolled into a wall.
    const Ref<Character> rolled = At({1, 0});
    ASSERT_TRUE(Move({{1, 0}}));
    // The hero stepped onto the barrel's cell when he pushed it, and must leave it before a new
    // one can stand there.
    ASSERT_TRUE(Move({{0, 0}}));
    expectMadeAgain({1, 0}, rolled);

    // Its time ran out.
    const Ref<Character> counted = At({2, 2});
    // The hero's moves may have used up part of the countdown, so the loop stops as soon as the
    // cell is empty; Act needs an enemy there. Four turns are the most it can take.
    for (int turn = 0; turn < 4 && At({2, 2}); ++turn)
        ASSERT_TRUE(Act({2, 2}));
    expectMadeAgain({2, 2}, counted);
}

// clang-format on

} // namespace
} // namespace game
