/*
 * Fires turrets, small shooters and drones on small boards and walks the drones along their paths.
 * BoardOf turns each Placed into a legend entry, whose marker gives the cannon its direction and
 * path. Ready selects a state and lets it warn, which is when a shot marks its line and a walk
 * picks its step; Act then carries that out, so a test can change the board between the two. The
 * results are read from the drawn picture, the marks, the health and the number of bullets in the
 * scenes.
 */
#include <fmt/ranges.h>

#include "enemy_test.h"
#include "engine/scene/scenes.h"
#include "framework/shell/audio/audio_system.h"
#include "game/board/grid/spawner_controller.h"
#include "game/board/tiles/cannon_tile_addon.h"
#include "game/enemies/cannons.h"

namespace game {
namespace {

using Rows = std::vector<std::string>;
using Cells = std::vector<Vector2Int>;

/// Where a cannon stands: a kind on a marker, as a level's legend places it.
struct Placed {
    char Symbol;
    std::string_view Kind;
    // One grid step with y pointing up, so {0, 1} fires upwards. The path below holds steps too,
    // each taken from where the drone then stands, and not cells.
    Vector2Int Direction{0, 0};
    std::vector<Vector2Int> Path = {};
    /// Without it the cell has no marker at all.
    bool HasMarker = true;
};

// The BoardOf, Act and IsDrawnOnItsCell declared here hide those of EnemyTest, so a change to the
// base ones does not reach these tests.
class CannonsTest : public EnemyTest {
protected:
    /// R is a robot that takes three hits.
    bool BoardOf(Rows rows, const std::vector<Placed>& cannons) {
        AddContent(
            "Tests/Tough.prefab",
            R"({"extends": "Characters/Robot", "Character": {"healthController": {"startHealth": 3, "maxHealth": 3}}})");
        // The legend starts with an entry of its own, so that each cannon's entry can begin with a
        // comma.
        std::string legend = R"("R": {"places": "Tests/Tough"})";
        for (const Placed& cannon : cannons) {
            std::string addons;
            if (cannon.HasMarker) {
                std::vector<std::string> steps;
                steps.reserve(cannon.Path.size());
                for (Vector2Int step : cannon.Path)
                    steps.push_back(fmt::format("[{}, {}]", step.x, step.y));
                addons = fmt::format(R"(, "addons": [{{"class": "CannonTileAddonData", "config": "Board/Addons/Cannon",
                                         "attackDirection": [{}, {}], "movingPath": [{}]}}, "Board/Addons/CannonPad"])",
                                     cannon.Direction.x, cannon.Direction.y, fmt::join(steps, ", "));
            }
            legend += fmt::format(R"(, "{}": {{"places": "{}"{}}})", cannon.Symbol, cannon.Kind, addons);
        }
        return Board(std::move(rows), {.Legend = legend});
    }

    /// Tests/Turret: a turret whose shot has these fields too.
    void TurretWith(std::string_view fields) {
        // The fields follow a comma at the end of the state, so they must not be empty. The idle
        // state stays first in the list, which keeps the shot at index Fire. Call this before
        // BoardOf, whose board places the prefab.
        AddContent("Tests/Turret.prefab",
                   fmt::format(R"({{"extends": "Characters/Turret", "Character": {{"implementation": {{
            "attackController": {{"implementations": [{{"class": "IdleEnemyState"}}, {{
                "extends": "Characters/Base/Shot", "class": "CannonEnemyState", "radius": 4,
                "bulletPrefab": "Characters/Bullets/Shell", "shotAudioUnit": "Audio/TurretShot",
                "backgroundLoopAudioUnits": ["Audio/ShellWhistle"], {}}}]}}}}}}}})",
                               fields));
    }

    /// Makes the cannon's state at that index current, and lets it warn.
    static void Ready(Vector2Int coords, int state) {
        EnemyAt(coords).GetAttackController().SetAttackState(state);
        // The warning has to come after the switch, since StateAt returns whichever state is
        // current.
        StateAt(coords).PreAttack();
    }
    bool Act(Vector2Int coords) { return Finish(EnemyAt(coords).Attack()); }
    bool Turn(Vector2Int coords, int state) {
        Ready(coords, state);
        return Act(coords);
    }

    // A bullet that went back to its pool is no longer found in the scenes, so this counts those
    // in flight and those still waiting after a hit.
    static int BulletsOut() { return static_cast<int>(Service<Scenes>().FindComponents<BulletBase>().size()); }
    // Compares x and y alone, so a difference in depth does not matter. An empty cell gives false.
    static bool IsDrawnOnItsCell(Vector2Int coords) {
        return At(coords) &&
               glm::length(Vector2(At(coords)->WorldPosition() - Cell(coords)->Root()->Position())) < 0.01f;
    }
};

// The states, in their lists.
constexpr int Fire = 1, Walk = 0, DroneFire = 1;

// clang-format off

TEST_F(CannonsTest, TurretWarnsOfItsLineAndShootsThroughRobotsToTheHero) {
    ASSERT_TRUE(BoardOf({"T . r H g"}, {{'T', "Characters/Turret", {1, 0}}}));
    Ready({0, 0}, Fire);
    // The line passes through the robot at {2, 0} and ends on the hero at {3, 0}. The robot behind
    // him is neither marked nor hit.
    EXPECT_EQ(Marked(), (Cells{{1, 0}, {2, 0}, {3, 0}}));
    ASSERT_TRUE(Act({0, 0}));
    EXPECT_EQ(Picture(), Rows{"S . . H g"});
    EXPECT_EQ(HealthOf(Hero()), 4);
    EXPECT_TRUE(Marked().empty());
    Run(0.2f);
    EXPECT_EQ(BulletsOut(), 0) << "the spent shell goes back to its pool";
}

/// A turret in the top-left corner that fires to the right.
struct LineCase {
    Rows Board;
    Cells Marked;
    Rows After;

    // GoogleTest finds this by argument-dependent lookup and names a failing case by its rows.
    friend void PrintTo(const LineCase& line, std::ostream* out) { *out << fmt::format("{}", fmt::join(line.Board, " / ")); }
};

class TurretLineTest : public CannonsTest, public testing::WithParamInterface<LineCase> {};

// Picture does not give back the letters that were drawn: a turret is read as S, the tough robot
// as b and water as a dot.
INSTANTIATE_TEST_SUITE_P(Lines, TurretLineTest, testing::Values(
    // The tough robot survives, and shields the one behind it.
    LineCase{{"T R g", "H . ."}, {{1, 1}}, {"S b g", "H . ."}},
    // Water ends the line before it.
    LineCase{{"T g ~ b", "H . . ."}, {{1, 1}}, {"S . . b", "H . . ."}},
    // Boxed in: nothing to fire at.
    LineCase{{"T ~ g", "H . ."}, {}, {"S . g", "H . ."}},
    // A barrier that cannot die ends the line, as it stops the shell.
    LineCase{{"T X g", "H . ."}, {{1, 1}}, {"S X g", "H . ."}}));

TEST_P(TurretLineTest, EndsAtWhatItCannotKillOrEnter) {
    const auto& [board, marked, after] = GetParam();
    ASSERT_TRUE(BoardOf(board, {{'T', "Characters/Turret", {1, 0}}}));
    // Rows are counted from the bottom, so the top-left corner of a board with two rows is {0, 1}.
    const Vector2Int turret{0, static_cast<int>(board.size()) - 1};
    Ready(turret, Fire);
    EXPECT_EQ(Marked(), marked);
    ASSERT_TRUE(Act(turret));
    EXPECT_EQ(Picture(), after);
    EXPECT_TRUE(Marked().empty());
}

TEST_F(CannonsTest, CannonWithoutAMarkerNeitherShootsItselfNorWalks) {
    ASSERT_TRUE(BoardOf({"H T r", ". D ."}, {{'T', "Characters/Turret", {}, {}, false},
                                             {'D', "Characters/Drone", {}, {}, false}}));
    // With no marker there is neither a direction nor a path. A shot with a zero direction would
    // aim at the cannon's own cell, which is why both cannons' health is checked below.
    Ready({1, 1}, Fire);
    EXPECT_TRUE(Marked().empty());
    ASSERT_TRUE(Act({1, 1}));
    ASSERT_TRUE(Turn({1, 0}, Walk));
    ASSERT_TRUE(Turn({1, 0}, DroneFire));
    EXPECT_EQ(Picture(), (Rows{"H S r", ". S ."}));
    EXPECT_EQ(HealthOf(*At({1, 1})), 1);
    EXPECT_EQ(HealthOf(*At({1, 0})), 1);
    EXPECT_EQ(BulletsOut(), 0);
}

TEST_F(CannonsTest, TurretRestsAndThenFiresInTheTurnThatItWarned) {
    ASSERT_TRUE(BoardOf({"T . . g", ". H . ."}, {{'T', "Characters/Turret", {1, 0}}}));
    ASSERT_TRUE(Move({{2, 0}}));
    // The first turn is spent in the idle state at index 0. The shot becomes current after it and
    // warns at once, and the second turn fires along those same three cells.
    EXPECT_EQ(Marked(), (Cells{{1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(Picture(), (Rows{"S . . g", ". . H ."}));
    ASSERT_TRUE(Move({{3, 0}}));
    EXPECT_EQ(Picture(), (Rows{"S . . .", ". . . H"}));
    EXPECT_TRUE(Marked().empty());
}

TEST_F(CannonsTest, SmallShooterReachesTwoCellsUpwards) {
    ASSERT_TRUE(BoardOf({"b", "g", "r", "s", "H"}, {{'s', "Characters/SmallShooter", {0, 1}}}));
    Ready({0, 1}, Fire);
    // The reach is two cells, so b at {0, 4} lives, and so does the hero, who stands behind the
    // barrel.
    EXPECT_EQ(Marked(), (Cells{{0, 2}, {0, 3}}));
    ASSERT_TRUE(Act({0, 1}));
    EXPECT_EQ(Picture(), (Rows{"b", ".", ".", "S", "H"}));
    EXPECT_EQ(HealthOf(Hero()), 5);
}

TEST_F(CannonsTest, LootHopsOffTheLineAndTheShellFliesOn) {
    ASSERT_TRUE(BoardOf({"T o . g", "H . . ."}, {{'T', "Characters/Turret", {1, 0}}}));
    // Loot needs a cell without addons to hop to. This is the one cell cleared, so the coin has to
    // land here.
    Cell({2, 0})->ClearAllAddons();
    Ready({0, 1}, Fire);
    EXPECT_EQ(Marked(), (Cells{{1, 1}, {2, 1}, {3, 1}}));
    ASSERT_TRUE(Act({0, 1}));
    Run(1);
    EXPECT_EQ(Picture(), (Rows{"S . . .", "H . o ."}));
}

TEST_F(CannonsTest, CannonThatDiesInFlightStopsItsBulletWhichStillGoesBack) {
    ASSERT_TRUE(BoardOf({"T r g b", "H . . ."}, {{'T', "Characters/Turret", {1, 0}}}));
    Ready({0, 1}, Fire);
    // Keeps hold of the turret, because its cell is empty once it is dead.
    const Ref<Character> turret = At({0, 1});
    const Task attack = EnemyAt({0, 1}).Attack();
    ASSERT_TRUE(RunUntil([] { return BulletsOut() == 1; }));
    ASSERT_TRUE(Finish(turret->Kill(DamageInfo::Default())));
    // The attack must still come to its end without its turret. The shell stops on the way: the
    // nearest robot is gone, but g and b stay.
    ASSERT_TRUE(Finish(attack));
    EXPECT_EQ(Picture(), (Rows{". . g b", "H . . ."}));
    Run(0.2f);
    EXPECT_EQ(BulletsOut(), 0);
}

TEST_F(CannonsTest, ASecondShotFirstSendsBackTheBulletThatStillWaits) {
    TurretWith(R"("destroyBulletDelay": 1.5)");
    ASSERT_TRUE(BoardOf({"T r g", "H . ."}, {{'T', "Tests/Turret", {1, 0}}}));
    ASSERT_TRUE(Turn({0, 1}, Fire));
    EXPECT_EQ(BulletsOut(), 1);
    Run(0.5f);
    ASSERT_TRUE(Turn({0, 1}, Fire));
    EXPECT_EQ(BulletsOut(), 1);
    // Now 1.7 have passed since the first shot and 1.2 since the second. The first delay of 1.5
    // has run out and the second has not, so a return that took whatever bullet is out would leave
    // 0 here. The last 0.5 brings the second to 1.7.
    Run(1.2f);
    EXPECT_EQ(BulletsOut(), 1) << "the first shot's return must not take the second bullet";
    EXPECT_EQ(Picture(), (Rows{"S . .", "H . ."}));
    Run(0.5f);
    EXPECT_EQ(BulletsOut(), 0);
}

TEST_F(CannonsTest, LoopsThatHaveStoppedAreNotStoppedAgain) {
    TurretWith(R"("destroyBulletDelay": 0, "backgroundAudioPlayDelay": 0, "backgroundAudioPlayDuration": 2)");
    ASSERT_TRUE(BoardOf({"T . g", "H . ."}, {{'T', "Tests/Turret", {1, 0}}}));
    ASSERT_TRUE(Turn({0, 1}, Fire));
    // With no delay the shell is back at once and its loop ends long before the duration of 2.
    Run(0.5f);
    // The loop's source is free again, and the first free ones serve these.
    std::vector<Ref<AudioSystemAudioSource>> others(6);
    for (auto& source : others)
        source = SfxAudioSystem::Instance()->Play(Load<AudioSystemUnit>("Audio/EngineLoop"));
    // Passes the moment when the first loop's duration would have run out, 2.5 in all. Stopping
    // its source again then would silence one of the six sounds that took it over.
    Run(2);
    for (const auto& source : others)
        EXPECT_TRUE(source && source->IsPlaying());
}

TEST_F(CannonsTest, DroneTradesCellsWithARobotAfterWaitingAtTheEdge) {
    ASSERT_TRUE(BoardOf({"r D", ". H"}, {{'D', "Characters/Drone", {0, -1}, {{1, 0}, {-1, 0}}}}));
    // Its warning at the level's start found its first step off the board: it stays, and skips that step.
    ASSERT_TRUE(Act({1, 1}));
    EXPECT_EQ(Picture(), (Rows{"r S", ". H"}));
    // The second step, {-1, 0}, leads from {1, 1} to the robot's cell, so the two change places.
    ASSERT_TRUE(Turn({1, 1}, Walk));
    EXPECT_EQ(Picture(), (Rows{"S r", ". H"}));
    EXPECT_TRUE(IsDrawnOnItsCell({0, 1}) && IsDrawnOnItsCell({1, 1}));
    EXPECT_TRUE(Marked().empty()) << "walking warns of nothing";
}

TEST_F(CannonsTest, DroneTurnsBackFromAnEnemyWhereItsPathAllows) {
    ASSERT_TRUE(BoardOf({"D . X", "H . ."}, {{'D', "Characters/Drone", {0, -1}, {{1, 0}, {1, 0}, {-1, 0}, {-1, 0}}}}));
    ASSERT_TRUE(Turn({0, 1}, Walk));
    ASSERT_EQ(Picture(), (Rows{". S X", "H . ."}));
    // The path's second {1, 0} would enter {2, 1}, which X holds. The drone takes {-1, 0} instead
    // and returns to {0, 1}, from where the next turn leads right again.
    ASSERT_TRUE(Turn({1, 1}, Walk));
    EXPECT_EQ(Picture(), (Rows{"S . X", "H . ."}));
    ASSERT_TRUE(Turn({0, 1}, Walk));
    EXPECT_EQ(Picture(), (Rows{". S X", "H . ."}));
}

TEST_F(CannonsTest, DroneThatTradesWithTheHeroMovesTheHerosCell) {
    ASSERT_TRUE(BoardOf({"D H ."}, {{'D', "Characters/Drone", {0, 1}, {{1, 0}, {-1, 0}}}}));
    ASSERT_TRUE(Turn({0, 0}, Walk));
    EXPECT_EQ(Picture(), Rows{"H S ."});
    EXPECT_EQ(Hero().Coords(), Vector2Int(0, 0));
    // The grid keeps the hero's tile apart from his own coordinates, so both must follow the
    // trade.
    EXPECT_EQ(Grid().StartPlayerTile()->TileCoords(), Vector2Int(0, 0));
    EXPECT_TRUE(IsDrawnOnItsCell({0, 0}) && IsDrawnOnItsCell({1, 0}));
}

TEST_F(CannonsTest, DroneThatWasMovedSinceItsWarningStaysWhereItIs) {
    ASSERT_TRUE(BoardOf({"D E .", "H . ."}, {{'D', "Characters/Drone", {0, 1}, {{1, 0}, {-1, 0}}},
                                             {'E', "Characters/Drone", {0, 1}, {{-1, 0}, {1, 0}}}}));
    const Ref<Character> first = At({0, 1}), second = At({1, 1});
    Ready({0, 1}, Walk);
    Ready({1, 1}, Walk);
    ASSERT_TRUE(Act({0, 1}));
    // Goes through the kept reference, because the first drone's trade has already moved this one
    // from {1, 1} to {0, 1}. The cell that it chose is the one it now stands on, so it has nowhere
    // to go.
    ASSERT_TRUE(Finish(second->Implementation().As<EnemyImplementation>()->Attack()));
    EXPECT_EQ(At({0, 1}), second);
    EXPECT_EQ(At({1, 1}), first);
    for (const Vector2Int& coords : {Vector2Int(0, 1), Vector2Int(1, 1)}) {
        EXPECT_EQ(At(coords)->Coords(), coords);
        EXPECT_TRUE(IsDrawnOnItsCell(coords));
    }
    // Staying did not use up its step. {-1, 0} is still next and leads off the board from {0, 1};
    // had it been spent, {1, 0} would trade the two drones back.
    ASSERT_TRUE(Turn({0, 1}, Walk));
    EXPECT_EQ(At({0, 1}), second) << "its next step, from the cell where it is now, leaves the board";
}

TEST_F(CannonsTest, DroneLeavesLootThatLandsOnItsNextCellWhereItLanded) {
    ASSERT_TRUE(BoardOf({"D . .", "H . ."}, {{'D', "Characters/Drone", {0, -1}, {{1, 0}, {-1, 0}}}}));
    const Ref<Character> drone = At({0, 1});
    Ready({0, 1}, Walk);
    const Task walk = EnemyAt({0, 1}).Attack();
    // Waits until the drone has visibly set off, so the coin lands on a cell that was free when
    // the walk began.
    ASSERT_TRUE(RunUntil([&] { return drone->WorldPosition().x > Cell({0, 1})->Root()->Position().x + 0.01f; }));
    const Ref<Character> coin = PutCoinOn({1, 1});
    ASSERT_TRUE(coin);
    ASSERT_TRUE(Finish(walk));
    ASSERT_TRUE(coin->IsAlive());
    EXPECT_EQ(Cell({1, 1})->TileCharacter(), coin);
    EXPECT_EQ(Cell({0, 1})->TileCharacter(), drone);
    EXPECT_TRUE(IsDrawnOnItsCell({0, 1}));
}

TEST_F(CannonsTest, DroneAlternatesWalkingAndFiringBolts) {
    ASSERT_TRUE(BoardOf({"D . .", "r g .", ". H ."}, {{'D', "Characters/Drone", {0, -1}, {{1, 0}, {-1, 0}}}}));
    ASSERT_TRUE(Turn({0, 2}, Walk));
    ASSERT_EQ(Picture(), (Rows{". S .", "r g .", ". H ."}));
    Ready({1, 2}, DroneFire);
    // The direction comes from the marker on {0, 2}, but the line starts below the drone's present
    // cell. The robot at {0, 1}, under the first cell, is therefore spared.
    EXPECT_EQ(Marked(), (Cells{{1, 0}, {1, 1}})) << "it fires along its first cell's line";
    ASSERT_TRUE(Act({1, 2}));
    EXPECT_EQ(Picture(), (Rows{". S .", "r . .", ". H ."}));
    EXPECT_EQ(HealthOf(Hero()), 4);
}

TEST_F(CannonsTest, SpikesHitADroneThatWalksOntoThem) {
    // A minimal size of 0 takes away the drone's armour, so the same spikes that cost the other
    // drone one armour kill this one.
    AddContent("Tests/BareDrone.prefab", R"({"extends": "Characters/Drone", "Character": {"minimalSize": 0}})");
    ASSERT_TRUE(BoardOf({"D . E", "^ . ^", "H . ."}, {{'D', "Characters/Drone", {1, 0}, {{0, -1}, {0, 1}}},
                                                     {'E', "Tests/BareDrone", {-1, 0}, {{0, -1}, {0, 1}}}}));
    const Ref<Character> armoured = At({0, 2});
    ASSERT_TRUE(Turn({0, 2}, Walk));
    ASSERT_TRUE(Turn({2, 2}, Walk));
    EXPECT_EQ(Picture(), (Rows{". . .", "S . .", "H . ."})) << "the one without armour dies there";
    EXPECT_EQ(armoured->GetHealthController().ArmorVitality()->CurrentValue(), 1) << "the spikes took one armour";
    EXPECT_EQ(HealthOf(*armoured), 1);
}

TEST_F(CannonsTest, ADroneFromThePoolTakesNoStepThatItChoseInItsLastLife) {
    ASSERT_TRUE(BoardOf({"D . .", ". . .", "H . ."}, {{'D', "Characters/Drone", {0, -1}, {{1, 0}, {-1, 0}}}}));
    const Ref<Character> first = At({0, 2});
    // Leaves a chosen step on the body, which then dies without taking it.
    Ready({0, 2}, Walk);
    ASSERT_TRUE(Finish(first->Kill(DamageInfo::Default())));
    TheLevel().GetSpawnerController()->DestroyCharacter(first);
    Run(1);
    const auto marker = std::make_shared<CannonTileAddon>(nullptr);
    marker->SetMovingPath({{0, 1}, {0, -1}});
    Cell({2, 0})->SetAddon(marker, false);
    const Ref<Character> again = TheLevel().GetSpawnerController()->SpawnCharacterAtTile(
        Load<Character>("Characters/Drone"), Cell({2, 0})->Root()->Position());
    // With another body the rest would prove nothing about what is kept from the last life.
    ASSERT_EQ(again, first) << "the pool gives the same body back";
    Cell({2, 0})->SetCharacter(again);
    Run(0.1f);
    // There is no Ready before this attack. A step left over from the first life would show here
    // as a move; the turn below warns first and takes the new marker's {0, 1}.
    ASSERT_TRUE(Act({2, 0}));
    EXPECT_EQ(Picture(), (Rows{". . .", ". . .", "H . S"})) << "it has chosen no step in this life";
    ASSERT_TRUE(Turn({2, 0}, Walk));
    EXPECT_EQ(Picture(), (Rows{". . .", ". . S", "H . ."}));
}

// clang-format on

} // namespace
} // namespace game
