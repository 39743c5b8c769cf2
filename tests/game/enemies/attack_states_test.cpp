/*
 * Plays enemies through their attack states and checks which state is current, which cells are
 * marked, how long anger lasts and what an attack leaves behind. BoardWith writes the given states
 * into the prefab that E places, so a state's index is its position in that list. A Move by the
 * hero lets the level step the states, while direct calls of PreAttack, Attack and FinishAttack
 * play one phase alone.
 */
#include "enemy_test.h"
#include "engine/assets/type_registry.h"
#include "game/board/grid/spawner_controller.h"
#include "game/board/level/highlight_grid_controller.h"
#include "game/board/tiles/damage_addon.h"
#include "game/board/turn/level_state_controller.h"

namespace game {
namespace {

class AttackStatesTest : public EnemyTest {
protected:
    // Builds one item for BoardWith's list. The fields land between two commas, so there must be
    // at least one, with no comma at either end; doubled braces are fmt's escape for single ones.
    static std::string Basic(std::string_view fields) {
        return fmt::format(R"({{"class": "BasicEnemy", {}, "attackTime": 0.1, "backTime": 0.1,
                               "attackEasing": "Linear", "backEasing": "Linear",
                               "tileHighlights": [{{"highlightPrefab": "Board/ThreatNow"}}]}})",
                           fields);
    }
    static constexpr std::string_view Marking = R"("useHighlightTile": true)";
};

// clang-format off

TEST_F(AttackStatesTest, StatesFollowInTurnExceptAfterAnItem) {
    ASSERT_TRUE(BoardWith(R"("IdleEnemyState", "DummyEnemy")", {"H r r . E"}));
    EXPECT_EQ(StateAt({4, 0}).Index(), 0);
    ASSERT_TRUE(Move({{1, 0}}));
    EXPECT_EQ(StateAt({4, 0}).Index(), 1);

    // Raising the event by hand ends a turn without a move. A step taken here would wrap from 1 to
    // 0, so an unchanged 1 shows that the item cost no state.
    TheLevel().SetLastActionIsInventory(true);
    TheLevel().StateController()->OnLastStateFinished.Raise();
    EXPECT_EQ(StateAt({4, 0}).Index(), 1);
    TheLevel().SetLastActionIsInventory(false);

    ASSERT_TRUE(Move({{2, 0}}));
    EXPECT_EQ(StateAt({4, 0}).Index(), 0);
}

TEST_F(AttackStatesTest, ALatecomerKeepsItsFirstStateThroughTheNextTurn) {
    ASSERT_TRUE(BoardWith(R"("IdleEnemyState", "DummyEnemy")", {"H r r . ."}));
    Cell({4, 0})->SetCharacter(TheLevel().GetSpawnerController()->SpawnCharacterAtTile(
        Load<Character>("Tests/Enemy"), Cell({4, 0})->Root()->Position()));
    // This enemy joined after the start, so the first move must leave it at 0, where one drawn on
    // the board would go to 1.
    ASSERT_TRUE(Move({{1, 0}}));
    EXPECT_EQ(StateAt({4, 0}).Index(), 0);
    ASSERT_TRUE(Move({{2, 0}}));
    EXPECT_EQ(StateAt({4, 0}).Index(), 1);
}

TEST_F(AttackStatesTest, AStateIsChosenByAClampedIndexOrAsTheNearestThatAttacks) {
    ASSERT_TRUE(BoardWith(R"("IdleEnemyState", "BasicEnemy", "DummyEnemy", "BasicEnemy", "DummyEnemy")", {"H . E"}));
    AttackController& controller = EnemyAt({2, 0}).GetAttackController();
    // Each row holds the index asked for, the index after clamping to 0..4, and the one that the
    // call without an index then picks. From 4 it picks 1 although 3 is closer, as a search that
    // goes forward and wraps does: 4, 0, 1. State 3 attacks already and is kept.
    for (auto [asked, clamped, attacking] : {std::tuple{-5, 0, 1}, {99, 4, 1}, {3, 3, 3}}) {
        controller.SetAttackState(asked);
        EXPECT_EQ(StateAt({2, 0}).Index(), clamped);
        controller.SetAttackState();
        EXPECT_EQ(StateAt({2, 0}).Index(), attacking);
    }
    EXPECT_EQ(controller.GetNearestAttackStateIndex(4), 1);
    EXPECT_FALSE(controller.GetState(-1));
    EXPECT_FALSE(controller.GetState(5));
}

TEST_F(AttackStatesTest, ALoneRandomStateIsCurrentAndNeverLeft) {
    // The extra field needs its trailing comma, because BoardWith puts it right before
    // "implementations".
    ASSERT_TRUE(BoardWith(R"("DummyEnemy")", {"H r E"}, R"("useRandomState": true,)"));
    EnemyAt({2, 0}).GetAttackController().SetAttackState();
    ASSERT_TRUE(Move({{1, 0}}));
    EXPECT_EQ(StateAt({2, 0}).Index(), 0);
}

TEST_F(AttackStatesTest, OnlyAnAngryRobotInLineWithTheHeroHitsHimAndItStepsBack) {
    ASSERT_TRUE(Board({"g! g  g!",
                       "H  r  b!",
                       ".  .  . "}));
    const int health = HealthOf(Hero());
    const Vector3 home = At({2, 1})->WorldPosition();
    ASSERT_TRUE(Move({{1, 1}}));
    // At {1, 1} the hero has the angry b beside him, a calm g above him and two angry ones on the
    // diagonals. Losing exactly one hit shows that b alone struck.
    EXPECT_EQ(HealthOf(Hero()), health - At({2, 1})->CharacterDamageInfo().Damage);
    EXPECT_LT(glm::distance(At({2, 1})->WorldPosition(), home), 0.001f);
    EXPECT_TRUE(EnemyAt({2, 1}).IsAngry());
}

TEST_F(AttackStatesTest, TheLungeIsSkippedWhenTheHeroDiesDuringItsDelay) {
    ASSERT_TRUE(BoardWith(Basic(R"("useHighlightTile": true, "preAttackDelay": 0.1)"), {"H E!"}));
    const Vector3 home = At({1, 0})->WorldPosition();
    const Task attack = EnemyAt({1, 0}).Attack();
    Hero().Kill(DamageInfo::Default());
    // The position is compared inside the predicate, at each poll, because a check at the end
    // alone would miss a lunge that had already gone back.
    ASSERT_TRUE(RunUntil([&] {
        EXPECT_EQ(At({1, 0})->WorldPosition(), home);
        return attack.IsDone();
    }));
    EXPECT_EQ(Marked(), Cells{});
}

TEST_F(AttackStatesTest, MarksSkipGapsAndTheExitAndGoWithTheirEnemy) {
    ASSERT_TRUE(BoardWith(Basic(Marking), {". . F  .",
                                           "H # E! _",
                                           "E . .  ."}));
    // Around {2, 1} the wall on the left and the free cell below are marked, the exit above and
    // the gap on the right are not. The calm E in the corner marks nothing.
    EXPECT_EQ(Marked(), (Cells{{2, 0}, {1, 1}}));
    StateAt({2, 1}).SetActiveAttackHighlightTiles(true);
    EXPECT_EQ(Cell({2, 0})->Highlights().size(), 1u);

    At({2, 1})->Kill(DamageInfo::Default());
    EXPECT_EQ(Marked(), Cells{});
}

TEST_F(AttackStatesTest, MarksCanSpareWallsAndGoWhenTheAttackStarts) {
    ASSERT_TRUE(BoardWith(Basic(R"("useHighlightTile": true, "useHighlightTileByNoSelectableTile": false,
                                   "disableHighlightAfterAttackStarts": true)"), {"H E! #"}));
    EXPECT_EQ(Marked(), (Cells{{0, 0}}));
    const Task attack = EnemyAt({1, 0}).Attack();
    EXPECT_FALSE(attack.IsDone());
    EXPECT_EQ(Marked(), Cells{});

    TheLevel().SetLastActionIsInventory(true);
    StateAt({1, 0}).PreAttack();
    EXPECT_EQ(Marked(), Cells{});
}

TEST_F(AttackStatesTest, AnEnemyWithoutMarksShowsAPreviewUntilItIsAskedAgain) {
    ASSERT_TRUE(BoardWith(Basic(R"("useHighlightTile": false)"), {"H . E!"}));
    EXPECT_EQ(Marked(), Cells{});
    StateAt({2, 0}).SetActiveAttackHighlightTiles(true);
    EXPECT_EQ(Marked(), (Cells{{1, 0}}));
    // For a preview the same argument works as a toggle: a second true hides it.
    StateAt({2, 0}).SetActiveAttackHighlightTiles(true);
    EXPECT_EQ(Marked(), Cells{});
}

TEST_F(AttackStatesTest, ATouchMovesThePreviewAndASecondOneHidesItEvenOnAnEmptiedCell) {
    ASSERT_TRUE(BoardWith(Basic(R"("useHighlightTile": false)"), {"E! . H . E!"}));
    const auto touch = [](int column) {
        TheLevel().HighlightController()->TryHighlightTiles(Cell({column, 0}));
        return Marked();
    };
    EXPECT_EQ(touch(0), (Cells{{1, 0}}));
    EXPECT_EQ(touch(4), (Cells{{3, 0}}));
    EXPECT_EQ(touch(4), Cells{});

    EXPECT_EQ(touch(4), (Cells{{3, 0}}));
    // The enemy dies while its preview is on, so the next touch of its cell counts as the second
    // one and must show nothing.
    ASSERT_TRUE(Finish(At({4, 0})->Kill(DamageInfo::Default())));
    Run(1);
    EXPECT_EQ(touch(4), Cells{});
    EXPECT_EQ(touch(0), (Cells{{1, 0}}));
}

TEST_F(AttackStatesTest, AngerLastsFromTheWarningUntilTheAttackEndsOrItsDelayDoes) {
    ASSERT_TRUE(BoardWith(R"({"class": "AngryEnemyState", "useAngry": true},
                             {"class": "AngryEnemyState", "useAngry": true, "disableAngerAfterFinishState": false,
                              "disableAngerAfterAttackStarts": true, "disableAngerAfterAttackStartsDelay": 0.5})",
                          {"H . E"}));
    EnemyImplementation& enemy = EnemyAt({2, 0});
    EXPECT_TRUE(enemy.IsAngry());
    StateAt({2, 0}).FinishAttack();
    EXPECT_FALSE(enemy.IsAngry());

    enemy.GetAttackController().NextAttackState(false);
    StateAt({2, 0}).PreAttack();
    // The second state keeps its anger through FinishAttack and drops it 0.5 after the attack
    // starts. The checks lie on both sides of that moment, at 0.4 and at 0.6.
    enemy.Attack();
    StateAt({2, 0}).FinishAttack();
    Run(0.4f);
    EXPECT_TRUE(enemy.IsAngry());
    Run(0.2f);
    EXPECT_FALSE(enemy.IsAngry());
}

/// Leaves its spawns on the cell that it is told to attack.
class Layer : public AttackImplementation {
public:
    bool IsAttackState() const override { return false; }
    Task AttackTarget(Ref<Tile> target) override {
        TrySpawnOnAttackCharacter(std::move(target));
        return {};
    }

    BOOST_DESCRIBE_CLASS(Layer, (AttackImplementation), (), (), ())
};

TEST_F(AttackStatesTest, AVacatedCellGetsTheCharacterAndTheTrapUnlessItIsTaken) {
    // The class must be registered before the board loads a prefab that names it.
    OnEveryStart([] { Service<TypeRegistry>().Add<Layer>(); });
    ASSERT_TRUE(BoardWith(R"({"class": "Layer", "spawnOnAttackCharacter": "Characters/Crate",
                              "spawnOnAttackTileAddon": "Board/Addons/Fire"})", {"H r . E"}));
    At({3, 0})->AttackTarget(Cell({1, 0}));
    At({3, 0})->AttackTarget(Cell({2, 0}));
    // The robot on {1, 0} blocks both the crate and the trap, while the empty {2, 0} gets both.
    // The first five characters are the first three cells.
    EXPECT_EQ(Picture()[0].substr(0, 5), "H r X");
    EXPECT_FALSE(Cell({1, 0})->HasAttack());
    EXPECT_TRUE(Cell({2, 0})->HasAttack());
}

// clang-format on

} // namespace
} // namespace game
