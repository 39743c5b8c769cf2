/*
 * Checks the two-by-two tank, whose turn is either a drive or a shot, on boards written with the
 * bottom row last and the tank's anchor in its lower-left cell. Warn makes a state current and
 * lets it choose and mark, Act carries that choice out, and Play does both in this order. The two
 * states share one attack controller, and the gun's chosen direction limits where the drive may
 * go. Tests compare the four cells, the marks, the fires and the shells back in their pool.
 */
#include <optional>

#include "enemy_test.h"
#include "framework/pool/default_pool.h"
#include "framework/shell/audio/audio_system.h"
#include "game/board/grid/spawner_controller.h"
#include "game/board/hero/level_player_controller.h"
#include "game/enemies/cannons.h"
#include "game/enemies/tank_boss.h"

namespace game {
namespace {

using Rows = std::vector<std::string>;

// Places of the two states in the tank's attack controller. SetAttackState and GetState take them
// as indexes, so they must follow the order in the tank's prefab.
constexpr int Drive = 0, Shoot = 1;

// Helpers take the tank's anchor cell, which changes as it drives: after a drive of two to the
// right, {0, 0} has to become {2, 0}.
class TankBossTest : public EnemyTest {
protected:
    /// T is the tank, written in the lower-left cell of its block.
    bool BoardOf(Rows rows) { return Board(std::move(rows), {.Legend = R"("T": {"places": "Characters/TankBoss"})"}); }

    /// Makes the state current and lets it choose afresh and mark, as before the player's move.
    static void Warn(Vector2Int tank, int state) {
        // Closes the state that is current now, so that its marks do not mix with the next one's.
        StateAt(tank).FinishAttack();
        EnemyAt(tank).GetAttackController().SetAttackState(state);
        // StateAt now gives the newly set state; finishing it drops a choice kept from earlier,
        // which PreAttack then makes anew.
        StateAt(tank).FinishAttack();
        StateAt(tank).PreAttack();
    }
    bool Act(Vector2Int tank) { return Finish(EnemyAt(tank).Attack()); }
    /// Both halves of the state's turn.
    bool Play(Vector2Int tank, int state) {
        Warn(tank, state);
        return Act(tank);
    }

    static MovementTankBossEnemyState& Mover(Vector2Int tank) {
        // The cast result is used at once, so Drive must really be the index of the moving state.
        return *EnemyAt(tank).GetAttackController().GetState(Drive).As<MovementTankBossEnemyState>();
    }
    static AttackTankBossEnemyState& Gun(Vector2Int tank) {
        return *EnemyAt(tank).GetAttackController().GetState(Shoot).As<AttackTankBossEnemyState>();
    }

    /// All four cells hold it, it has the anchor's coordinates, and its body is in the middle of them.
    static bool StandsOn(Vector2Int anchor) {
        const Ref<Character> tank = At(anchor);
        // Any of the four cells gives the same tank, so its own coordinates tell whether this one
        // is the anchor.
        if (!tank || tank->Coords() != anchor)
            return false;
        Vector3 middle(0);
        for (const Vector2Int& cell : {Vector2Int(0, 0), Vector2Int(1, 0), Vector2Int(0, 1), Vector2Int(1, 1)}) {
            if (Cell(anchor + cell)->TileCharacter() != tank)
                return false;
            // A quarter of each of the four centres adds up to their average.
            middle += Cell(anchor + cell)->Root()->Position() / 4.f;
        }
        // Depth is dropped, as the body may be drawn nearer than the cells; 0.01 allows for
        // rounding.
        return glm::length(Vector2(tank->WorldPosition() - middle)) < 0.01f;
    }

    /// The arrow's turn about the axis out of the screen, in whole degrees; none while it is hidden.
    static std::optional<int> Arrow(Vector2Int tank) {
        const Ref<SceneObject> arrow = At(tank)->GetSceneObject().Find("Pointer");
        if (!arrow->IsActiveSelf())
            return std::nullopt;
        // Right is 0 and up is 90. The remainder turns a full 360 into 0.
        return int(std::lround(arrow->EulerAngles().z)) % 360;
    }

    // Looks for a wreck that still occupies a cell, which the drawn picture alone might not
    // reveal.
    static bool HoldsNothingDead() {
        return std::ranges::none_of(Grid().Tiles(), [](const auto& entry) {
            return entry.second->TileCharacter() && !entry.second->TileCharacter()->IsAlive();
        });
    }

    // Follows the order of the grid's tiles, which the expected lists below write as rows from the
    // bottom up, left to right.
    static Cells Burning() {
        Cells cells;
        for (const auto& [coords, tile] : Grid().Tiles())
            if (tile->HasAttack())
                cells.push_back(coords);
        return cells;
    }

    /// Shells waiting in their pool.
    static int ParkedShells() {
        // Counts shells lying unused: 0 when none has been fired yet, 2 when both shells of a shot
        // have come back.
        return DefaultPoolManager::Instance()->GetContainer(Load<BulletBase>("Characters/Bullets/TankShell")).Count();
    }

    /// The hero wears armour, which hits back, and one more hit finishes the tank. True when the state's attack has
    /// wrecked it.
    bool WreckOnArmour(Vector2Int tank, int state) {
        if (!Finish(TheLevel().PlayerController()->SetArmor(true, false)))
            return false;
        // Held before the attack, because a wrecked tank leaves its cells and At could no longer
        // find it.
        const Ref<Character> body = At(tank);
        body->SetMinimalSize(0);
        // With no armour and one life left, the hit that the hero's armour returns is the last.
        body->GetHealthController().HealthVitality()->SetCurrentValue(1);
        return Play(tank, state) && !body->IsAlive();
    }
};

// clang-format off

// Only the way to the right is open: above is water, and the board ends on the other sides.
const Rows OpenToTheRight = {
    "H ~ ~ ~ ~ ~",
    ". . . . . .",
    "T . . . . ."};

TEST_F(TankBossTest, DrivesItsDistanceAndMarksTheLeadingEdges) {
    ASSERT_TRUE(BoardOf(OpenToTheRight));
    Warn({0, 0}, Drive);
    // The first step enters column 2 and the second column 3, in both rows. Cells under the tank's
    // start are not marked.
    EXPECT_EQ(Marked(), (Cells{{2, 0}, {3, 0}, {2, 1}, {3, 1}}));
    EXPECT_EQ(Arrow({0, 0}), 0);
    SaveScreenshot("tank_warns_of_a_drive");
    const Task drive = EnemyAt({0, 0}).Attack();
    // Stops in mid-drive for the picture, then the same task is run to its end.
    Run(0.4f);
    SaveScreenshot("tank_drives");
    ASSERT_TRUE(Finish(drive));
    EXPECT_TRUE(StandsOn({2, 0}));
    EXPECT_EQ(Picture()[2], ". . B B . .") << "its old cells are free";
    EXPECT_TRUE(Marked().empty());
    EXPECT_EQ(Arrow({2, 0}), std::nullopt);
}

TEST_F(TankBossTest, RamsThroughARobotAndBacksUpFromAnArmouredOne) {
    ASSERT_TRUE(BoardOf({"H ~ ~ ~ ~ ~",
                         ". . . r5 . .",
                         "T . g . . ."}));
    ASSERT_TRUE(Play({0, 0}, Drive));
    // The first step kills g and ends at x = 1. The second meets r5 in column 3, takes its armour
    // to 4 and is undone, so the tank rests at 1 and not at 0.
    EXPECT_TRUE(StandsOn({1, 0}));
    // Water is drawn as a dot, like an empty cell.
    EXPECT_EQ(Picture(), (Rows{"H . . . . .",
                               ". B B r . .",
                               ". B B . . ."}));
    EXPECT_EQ(At({3, 1})->MinimalSize(), 4);
    EXPECT_TRUE(HoldsNothingDead());
}

TEST_F(TankBossTest, BacksUpFromTheHeroWhomItHurts) {
    ASSERT_TRUE(BoardOf({"~ ~ ~ ~ ~ ~",
                         ". . . . . .",
                         "T . H . . ."}));
    ASSERT_TRUE(Play({0, 0}, Drive));
    // The hero stands in the way of the very first step, so backing up means returning to the
    // start.
    EXPECT_TRUE(StandsOn({0, 0}));
    EXPECT_EQ(HealthOf(Hero()), 4);
    EXPECT_TRUE(Cell({2, 0})->HoldsPlayer());
}

TEST_F(TankBossTest, BoxedInItStaysAndMarksItsAnchor) {
    ASSERT_TRUE(BoardOf({"H ~ ~ ~",
                         ". . K .",
                         "T . C ."}));
    Warn({0, 0}, Drive);
    // The key and the chest fill column 2, so no step is possible; the anchor alone is marked and
    // the turn passes without a move.
    EXPECT_EQ(Marked(), (Cells{{0, 0}}));
    EXPECT_EQ(Arrow({0, 0}), std::nullopt) << "it points nowhere";
    ASSERT_TRUE(Act({0, 0}));
    EXPECT_TRUE(StandsOn({0, 0}));
    EXPECT_EQ(Picture()[2], "B B C .");
}

TEST_F(TankBossTest, DoesNotDriveWhereItsGunPoints) {
    ASSERT_TRUE(BoardOf({". . H",
                         ". . ~",
                         ". . ~",
                         "T . ~"}));
    Warn({0, 0}, Shoot);
    ASSERT_EQ(Gun({0, 0}).AttackDirection(), Vector2Int(0, 1));
    // Done by hand, since Warn would first finish the shooting state and so wipe the direction
    // that this test needs.
    EnemyAt({0, 0}).GetAttackController().SetAttackState(Drive);
    StateAt({0, 0}).FinishAttack();
    StateAt({0, 0}).PreAttack();
    ASSERT_TRUE(Act({0, 0}));
    EXPECT_TRUE(StandsOn({0, 0})) << "up is the only way, and the gun points there";

    // Forgetting the gun's direction opens the way up again, and the same board now allows the
    // drive.
    Gun({0, 0}).FinishAttack();
    Warn({0, 0}, Drive);
    EXPECT_EQ(Arrow({0, 0}), 90);
    ASSERT_TRUE(Act({0, 0}));
    EXPECT_TRUE(StandsOn({0, 2}));
}

TEST_F(TankBossTest, PassesOverAStepThatHasNoCell) {
    // This one drives two cells at a time, and the first block on its way lacks its lower-left cell.
    AddContent("Tests/StridingTank.prefab", R"({"extends": "Characters/TankBoss", "Character": {"implementation": {
        "attackController": {"implementations": [{"extends": "Characters/Base/Threat",
            "class": "MovementTankBossEnemyState", "movingDirections": [[2, 0]], "movingDistance": 2, "speed": 8}]}}}})");
    ASSERT_TRUE(Board({"H ~ ~ ~ ~ ~",
                       ". . . . . .",
                       "T . _ . . ."},
                      {.Legend = R"("T": {"places": "Tests/StridingTank"})"}));
    Warn({0, 0}, Drive);
    // A step is two cells here. The block at x = 2 lacks a cell and is passed over, the next
    // stands at x = 4, and its leading edge is column 5.
    EXPECT_EQ(Marked(), (Cells{{5, 0}, {5, 1}}));
    ASSERT_TRUE(Act({0, 0}));
    EXPECT_TRUE(StandsOn({4, 0}));
    EXPECT_EQ(Picture(), (Rows{"H . . . . .",
                               ". . . . B B",
                               ". . _ . B B"}));
}

TEST_F(TankBossTest, WreckedByItsOwnRamItTakesNoCell) {
    ASSERT_TRUE(BoardOf({"~ ~ ~ ~",
                         ". . . .",
                         "T . H ."}));
    // The hero's armour returns the ram's hit while the tank is between cells, so it must not be
    // entered on a block afterwards.
    ASSERT_TRUE(WreckOnArmour({0, 0}, Drive));
    EXPECT_TRUE(HoldsNothingDead());
    EXPECT_EQ(Picture()[1], ". . . .");
    EXPECT_EQ(Picture()[2], ". . H .");
    // The armour has taken the blow for him.
    EXPECT_EQ(HealthOf(Hero()), 5);
    EXPECT_TRUE(Marked().empty());
}

TEST_F(TankBossTest, LootThatFallsOnItsBlockMeanwhileLandsElsewhere) {
    // The robot stops it, so that it backs up onto the cell where the coin has fallen. The fire is the only other
    // cell where loot can land.
    ASSERT_TRUE(BoardOf({"H ~ ~ ~",
                         ". . r5 .",
                         "T . . f"}));
    Warn({0, 0}, Drive);
    const Task drive = EnemyAt({0, 0}).Attack();
    // A driving tank gives up its old cells, and from that moment loot can be put on the anchor.
    ASSERT_TRUE(RunUntil([] { return !Cell({0, 0})->TileCharacter(); }));
    const Ref<Character> coin = PutCoinOn({0, 0});
    ASSERT_TRUE(coin);
    ASSERT_TRUE(Finish(drive));
    EXPECT_TRUE(StandsOn({0, 0}));
    ASSERT_TRUE(coin->IsAlive());
    // The returning tank needs all four cells, so the coin is sent off to the fire at x = 3 and
    // survives.
    EXPECT_EQ(coin->Coords(), Vector2Int(3, 0));
    EXPECT_EQ(Cell({3, 0})->TileCharacter(), coin);
}

TEST_F(TankBossTest, ItsEngineSoundIsLetGoWhenItStops) {
    ASSERT_TRUE(BoardOf(OpenToTheRight));
    const auto engine = Load<AudioSystemUnit>("Audio/TankEngine");
    Warn({0, 0}, Drive);
    const Task drive = EnemyAt({0, 0}).Attack();
    Ref<AudioSystemAudioSource> source;
    // Looks through the pool until one source plays the engine, and keeps that source to follow it
    // after the drive.
    ASSERT_TRUE(RunUntil([&] {
        for (const auto& playing : SfxAudioSystem::Instance()->Pool().Sources())
            if (playing->CurrentUnit() == engine)
                source = playing;
        return bool(source);
    }));
    ASSERT_TRUE(Finish(drive));
    // Waited for separately, as the sound may fade on after the tank has stopped.
    ASSERT_TRUE(RunUntil([&] { return source->IsFree(); }));
    // The pool hands the source to another sound, which the tank must leave alone.
    const auto other = Load<AudioSystemUnit>("Audio/LevelMusic");
    // Stands in for the pool giving the freed source away. A tank that still remembered it would
    // stop this music when disposed of.
    source->Play(other);
    At({2, 0})->Dispose();
    EXPECT_EQ(source->CurrentUnit(), other);
    EXPECT_FALSE(source->IsStopping());
}

TEST_F(TankBossTest, ATankFromThePoolChoosesAfresh) {
    ASSERT_TRUE(BoardOf(OpenToTheRight));
    Warn({0, 0}, Drive);
    // Switched without finishing the drive, so both states hold a choice when the tank is disposed
    // of.
    EnemyAt({0, 0}).GetAttackController().SetAttackState(Shoot);
    StateAt({0, 0}).PreAttack();
    ASSERT_EQ(Gun({0, 0}).AttackDirection(), Vector2Int(1, 0));
    ASSERT_FALSE(Mover({0, 0}).GetAttackTilesCoords().empty());
    const Ref<Character> tank = At({0, 0});
    tank->Dispose();
    tank->Initialize();
    EXPECT_TRUE(Mover({0, 0}).GetAttackTilesCoords().empty());
    EXPECT_EQ(Gun({0, 0}).AttackDirection(), Vector2Int(0));
    EnemyAt({0, 0}).GetAttackController().SetAttackState(Drive);
    // Called without FinishAttack before it, unlike in Warn, so a choice left from the earlier
    // life would show. The state lists its cells step by step, not in the grid's order.
    Mover({0, 0}).PreAttack();
    EXPECT_EQ(Mover({0, 0}).GetAttackTilesCoords(), (Cells{{2, 0}, {2, 1}, {3, 0}, {3, 1}}));
}

TEST_F(TankBossTest, ShootsTwoLinesThatStopAtSurvivorsAndLeaveFire) {
    ASSERT_TRUE(BoardOf({"~ ~ . . . . H",
                         ". . r . . g .",
                         "T . . r5 b . ."}));
    Warn({0, 0}, Shoot);
    // Each line is four cells long, from x = 2 to x = 5, and the cells are listed in pairs, left
    // line first. Facing right, the left line is the upper row.
    EXPECT_EQ(StateAt({0, 0}).GetAttackTilesCoords(),
              (Cells{{2, 1}, {2, 0}, {3, 1}, {3, 0}, {4, 1}, {4, 0}, {5, 1}, {5, 0}})) << "the left line is on top";
    EXPECT_EQ(Marked().size(), 8u);
    SaveScreenshot("tank_warns_of_a_shot");
    const Task shot = EnemyAt({0, 0}).Attack();
    Run(0.3f);
    SaveScreenshot("tank_shoots");
    ASSERT_TRUE(Finish(shot));
    EXPECT_EQ(Picture()[1], "B B . . . . .") << "the left shell flies on through both robots";
    EXPECT_EQ(Picture()[2], "B B . r b . .") << "the right one stops at the armoured robot";
    // Six of the eight marked cells burn. The other two, at x = 3 and 4 of the bottom row, still
    // hold robots; x = 5 behind them burns although the shell did not get there.
    EXPECT_EQ(Burning(), (Cells{{2, 0}, {5, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));
    EXPECT_TRUE(Marked().empty());
    EXPECT_EQ(ParkedShells(), 2);
    EXPECT_FALSE(At({0, 0})->Implementation()->IsAngry());
}

TEST_F(TankBossTest, AKeyStopsAShellUnhurt) {
    ASSERT_TRUE(BoardOf({"~ ~ . . . . H",
                         ". . . K g . .",
                         "T . . . . . ."}));
    ASSERT_TRUE(Play({0, 0}, Shoot));
    // The robot right behind the key is spared too, so the shell really ended at the key.
    EXPECT_EQ(Picture()[1], "B B . K g . .");
    EXPECT_EQ(At({3, 1})->GetHealthController().HealthVitality()->CurrentValue(), 1);
}

TEST_F(TankBossTest, WhenTheRightLineEndsFirstTheLeftShellGoesOn) {
    ASSERT_TRUE(BoardOf({". _ H",
                         "r _ ~",
                         ". . ~",
                         ". . ~",
                         "T . ~"}));
    // Facing up, the left line is column 0 with three cells. The right line, column 1, has just y
    // = 2 before the cells give out.
    Warn({0, 0}, Shoot);
    ASSERT_EQ(Gun({0, 0}).AttackDirection(), Vector2Int(0, 1));
    ASSERT_TRUE(Act({0, 0}));
    EXPECT_EQ(Picture()[1], ". _ .") << "the robot above the gap is hit";
    // The end of the short line must not end the shot: column 0 burns up to y = 4.
    EXPECT_EQ(Burning(), (Cells{{0, 2}, {1, 2}, {0, 3}, {0, 4}}));
    EXPECT_EQ(ParkedShells(), 2);
}

TEST_F(TankBossTest, BoxedInItHoldsItsFire) {
    ASSERT_TRUE(BoardOf({"H ~ ~ .",
                         ". . ~ .",
                         "T . ~ ."}));
    Warn({0, 0}, Shoot);
    // The hero stands right above the tank's left column, but beside him is water, and the gun
    // takes no direction.
    EXPECT_EQ(Gun({0, 0}).AttackDirection(), Vector2Int(0));
    EXPECT_TRUE(Marked().empty());
    ASSERT_TRUE(Act({0, 0}));
    EXPECT_EQ(ParkedShells(), 0) << "no shell was taken";
    EXPECT_TRUE(Burning().empty());
    EXPECT_TRUE(StandsOn({0, 0}));
}

TEST_F(TankBossTest, WreckedByItsOwnShotItStopsShooting) {
    ASSERT_TRUE(BoardOf({"~ ~ . . . .",
                         ". . H . g .",
                         "T . . . . ."}));
    ASSERT_TRUE(WreckOnArmour({0, 0}, Shoot));
    EXPECT_EQ(Picture()[1], ". . H . g .") << "the robot behind the hero is not reached";
    // Both shells return to the pool even though their shooter died before the shot was over.
    EXPECT_EQ(ParkedShells(), 2);
    EXPECT_TRUE(HoldsNothingDead());
}

TEST_F(TankBossTest, PlacedByALegendEntryItTakesItsTurns) {
    ASSERT_TRUE(BoardOf({"~ ~ . . H .",
                         ". . . . . .",
                         "T . . . . ."}));
    EXPECT_TRUE(StandsOn({0, 0}));
    // No Warn was called here: the level's own start has made the tank choose.
    EXPECT_EQ(Marked(), (Cells{{2, 0}, {3, 0}, {2, 1}, {3, 1}})) << "it warns before the first move";
    ASSERT_TRUE(Move({{5, 2}}));
    EXPECT_TRUE(StandsOn({2, 0}));
    EXPECT_TRUE(EnemyAt({2, 0}).GetAttackController().CurrentAttack().As<AttackTankBossEnemyState>())
        << "a drive is followed by a shot";
    EXPECT_NE(Gun({2, 0}).AttackDirection(), Vector2Int(0));
    // The gun's list can reach past the board or onto final cells, which get no mark, so they are
    // left out of the count. Looking the cell up in the grid comes first, before it is asked
    // about.
    const auto onBoard = [](Vector2Int cell) { return Grid().Tiles().contains(cell) && !Cell(cell)->IsFinalTile(); };
    EXPECT_EQ(std::ssize(Marked()), std::ranges::count_if(Gun({2, 0}).GetAttackTilesCoords(), onBoard));
}

// clang-format on

} // namespace
} // namespace game
