/*
 * Tests for characters on a small board: damage and armour, a boss's stages, loot, movement and
 * the widgets that show their state. A board is drawn as rows of text, sometimes with a robot
 * variant made for the test, and the characters are then fetched by cell. Several tests dispose a
 * character and use it again, because state left over from one life must not reach the next.
 */
#include "engine/assets/content.h"
#include "framework/levels/common_levels_manager.h"
#include "game/board/grid/spawner_controller.h"
#include "game/board/hero/level_player_controller.h"
#include "game/board/level/level_target_controller.h"
#include "game/characters/kinds/enemy_implementation.h"
#include "game/characters/widgets/health_ui_element.h"
#include "game/characters/widgets/info_widgets.h"
#include "support/board_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class CharactersTest : public BoardTest {
protected:
    // Fields not set here keep the values of the default hit. Without an owner the hit belongs to
    // nobody, which CanKill treats differently from a hit by another robot.
    static DamageInfo Hit(float damage, Ref<Character> owner = {}, bool isOneShot = false) {
        DamageInfo info = DamageInfo::Default();
        info.Damage = damage;
        info.Owner = std::move(owner);
        info.IsOneShot = isOneShot;
        return info;
    }

    /// "E" places a robot whose `Character` has these members changed.
    void BoardWithVariant(const std::vector<std::string>& rows, const std::string& character,
                          const std::string& level = "") {
        // The text is pasted between the braces of the Character object, so it must be a list of
        // JSON members without outer braces. The prefab has to be added before the board is built,
        // because the legend refers to it by name.
        AddContent("Characters/Variant.prefab",
                   R"({ "extends": "Characters/Robot", "Character": {)" + character + "} }");
        Board(rows, {.Legend = R"("E": { "places": "Characters/Variant", "setup": {} })", .Level = level});
    }

    // The handlers keep a reference to the list, so it must outlive every event the controller may
    // still raise.
    static void Record(HealthController& health, std::vector<std::string>& events) {
        health.OnKilled.Add([&] { events.emplace_back("killed"); });
        health.OnDamagedNotKilled.Add([&] { events.emplace_back("survived"); });
        health.OnDamaged.Add([&] { events.emplace_back("damaged"); });
    }
};

TEST_F(CharactersTest, ArmourTakesAWholeHitUnlessItIsOneShot) {
    Board({"F _ _", "H r2 r2"});
    std::vector<std::string> events;
    const Ref<Character> first = At({1, 0}), second = At({2, 0});
    Record(first->GetHealthController(), events);
    // The armour absorbs the whole hit, however large, and nothing carries over to health. The
    // robot therefore ends at size 0 but alive.
    first->TakeDamage(Hit(50));
    EXPECT_EQ(first->MinimalSize(), 0);
    EXPECT_THAT(events, ElementsAre("survived", "damaged"));

    // The answer depends on the striker: another robot's hit of 50 cannot kill, while the same hit
    // from the hero or from nobody can.
    EXPECT_FALSE(second->CanKill(Hit(50, first)));
    EXPECT_TRUE(second->CanKill(Hit(50, &Hero())));
    EXPECT_TRUE(second->CanKill(Hit(50)));
    // Both robots write to the same list, so the first one's events are cleared before the second
    // is hit.
    events.clear();
    Record(second->GetHealthController(), events);
    // A one-shot hit goes through the armour even when another robot deals it. The killed event
    // then takes the place of the survived one, and the damaged event still comes last.
    second->TakeDamage(Hit(50, first, true));
    EXPECT_THAT(events, ElementsAre("killed", "damaged"));
}

TEST_F(CharactersTest, TheImmortalIgnoreEvenForcedHits) {
    Board({"F", "H"});
    // Rows are written from the top down, so the upper of the two has y = 1.
    const Ref<Character> guard = At({0, 1});
    guard->TakeDamage(Hit(50), false, true);
    guard->Kill(Hit(50));
    EXPECT_TRUE(guard->IsAlive());
}

TEST_F(CharactersTest, HealingIsCappedAndDoesNotRaiseTheDead) {
    Board({"F", "H"});
    HealthController& health = Hero().GetHealthController();
    Hero().TakeDamage(Hit(1));
    // The hero has lost 1 and is offered 50, so only the cap keeps his health at the maximum.
    health.IncrementHp(50);
    EXPECT_EQ(HealthOf(Hero()), health.MaxHealth());
    // Kill works even with a damage of 0, and the healing after it must not bring him back.
    Hero().Kill(Hit(0));
    health.IncrementHp(1);
    EXPECT_FALSE(Hero().IsAlive());
}

TEST_F(CharactersTest, ABossLosesAStageWithEachArmourBreakAndDiesInTheLast) {
    BoardWithVariant(
        {"F _", "H E"},
        R"("characterType": "Boss", "levelTargetType": ["Boss"], "healthController": { "maxHealth": 2, "startHealth": 2 },
        "implementation": { "class": "BossImplementation", "attackController": { "implementations": ["DummyEnemy"] },
            "states": [{ "selectCounter": 3, "point": "@" }, { "selectCounter": 5, "point": "@" }] })",
        R"("levelTargetController": { "targetInfos": [{ "type": ["Boss"] }] })");
    const Ref<Character> boss = At({1, 0});
    const auto targets = TheLevel().GetLevelTargetController();
    // The first stage starts with 3, so a hit of 2 leaves 1.
    boss->TakeDamage(Hit(2));
    EXPECT_EQ(boss->MinimalSize(), 1);
    EXPECT_FALSE(boss->CanKill(Hit(50, &Hero())));
    // The hit of 50 breaks the last 1 and the rest is lost. The boss enters the second stage with
    // a full 5, and one stage of two gives a progress of 0.5.
    boss->TakeDamage(Hit(50));
    EXPECT_EQ(boss->MinimalSize(), 5);
    EXPECT_EQ(targets->TargetProgress(), 0.5f);

    // As the hero's armour does, past the boss's own rules.
    boss->GetHealthController().TryDamage(Hit(5));
    EXPECT_TRUE(boss->CanKill(Hit(1, &Hero())));
    boss->TakeDamage(Hit(1));
    EXPECT_FALSE(boss->IsAlive());
    EXPECT_EQ(targets->TargetProgress(), 1);
}

TEST_F(CharactersTest, ALootTableLastsOneLifeAndIsPrunedOnlyInItsCopy) {
    // The Health limit of 0 rules the heart out, so trying to spawn loot removes that entry and
    // leaves only the one without a character.
    BoardWithVariant({"F _", "H E"}, R"("implementation": { "lootController": { "randomData": [
        { "character": "Characters/Loot/Heart", "chance": 1000 }, { "chance": 0.0001 }] } })",
                     R"("lootController": { "lootSpawnLimitInfo": [{ "types": ["Health"], "limit": 0 }] })");
    const Ref<Character> robot = At({1, 0});
    EnemyLootController& loot = robot->Implementation().As<EnemyImplementation>()->LootController();
    EXPECT_TRUE(loot.TrySpawnLoot().IsDone()) << "the entry without a template ends the drop";
    EXPECT_EQ(loot.LootData().Infos().size(), 1u);

    // The new three entries replace the copy in use, but initializing again within the same level
    // brings back the pruned single entry.
    loot.SetData(RandomData(std::vector<LootRandomDataInfo>(3)));
    EXPECT_EQ(loot.LootData().Infos().size(), 3u);
    loot.Initialize(robot);
    EXPECT_EQ(loot.LootData().Infos().size(), 1u) << "a new life in the same level keeps the pruning";

    // After a restart the table is copied afresh from the prefab, so both of its entries are there
    // again.
    CommonLevelsManager::Instance()->RestartLevel();
    loot.Initialize(robot);
    EXPECT_EQ(loot.LootData().Infos().size(), 2u);
}

TEST_F(CharactersTest, TheAttackTimerShowsAgainInAnEnemysNextLife) {
    AddContent("Characters/Timed.prefab", R"({ "extends": "Characters/Base/Special", "Character": {
        "implementation": { "attackController": { "implementations": ["DummyEnemy"] } } } })");
    Board({"H E"}, {.Legend = R"("E": { "places": "Characters/Timed" })"});
    const Ref<Character> enemy = At({1, 0});
    // The timer starts hidden, and an ordinary search might pass over it.
    const auto timer = enemy->GetComponentInChildren<TimeToAttackInfoController>(Search::IncludeInactive);
    for (int life = 0; life < 2; ++life) {
        EXPECT_FALSE(timer->IsActive);
        enemy->Implementation().As<EnemyImplementation>()->OnTimeToAttackChanged.Raise(2);
        EXPECT_TRUE(timer->IsActive) << "life " << life;
        // Disposing and initializing again gives the same object a second life. The timer must be
        // hidden at its start and must still react to the event.
        enemy->Dispose();
        enemy->Initialize();
    }
}

TEST_F(CharactersTest, AJumpPeaksOverItsHigherEndAndArrives) {
    BoardWithVariant({"F _", "H E"},
                     R"("movement": { "implementation": { "class": "LootMoveImplementation", "flyHeight": 2 } })");
    const Ref<Character> jumper = At({1, 0});
    // The target lies 1 below the start, so the start is the higher end and the peak is expected 2
    // above it.
    const Vector3 start = jumper->WorldPosition(), target = start + Vector3(3, -1, 0);
    const Task jump = jumper->Movement().Implementation()->JumpToTarget(target);
    float highest = start.y;
    // The height is sampled once per check, so the true peak can fall between two samples, hence
    // the margin of 0.1.
    RunUntil([&] {
        highest = std::max(highest, jumper->WorldPosition().y);
        return jump.IsDone();
    });
    EXPECT_NEAR(highest, start.y + 2, 0.1f);
    EXPECT_LT(glm::distance(jumper->WorldPosition(), target), 1e-4f);
}

TEST_F(CharactersTest, AFallOrJumpThatIsDisposedLeavesTheBodyToItsNextLife) {
    BoardWithVariant({"F _ _", "H E E"},
                     R"("movement": { "implementation": { "class": "LootMoveImplementation", "flyTime": 0.5 } })");
    // Each kind of move gets its own robot, the fall in column 1 and the jump in column 2, so the
    // first case cannot affect the second.
    for (const bool isJump : {false, true}) {
        const Ref<Character> body = At({isJump ? 2 : 1, 0});
        const Ref<SortingGroup> layer = body->GetComponentInChildren<SortingGroup>(Search::IncludeInactive);
        ASSERT_TRUE(layer);
        MovementImplementation& movement = *body->Movement().Implementation();
        const Vector3 target = body->WorldPosition() + Vector3(0, -1, 0);
        const Task move = isJump ? movement.JumpToTarget(target) : movement.SetTargetPosition(target, 0, true, true);
        // After 0.1 of the 0.5 seconds the body is still in the air, which the assertion below
        // confirms.
        Run(0.1f);
        ASSERT_FALSE(move.IsDone());
        body->Dispose();
        // What a pooled body's next life sets in the same frame.
        layer->SetSortingOrder(7);
        // A full second is longer than the whole flight, so a move that went on after disposal
        // would have time to overwrite the 7.
        Run(1);
        EXPECT_TRUE(move.IsDone());
        EXPECT_EQ(layer->SortingOrder(), 7) << (isJump ? "jump" : "fall");
    }
}

TEST_F(CharactersTest, ABarsTrailingLayerShowsALossAndLeadsAGain) {
    Board({"F", "H"});
    const Ref<SceneObject> object = Spawn(R"({
        "HealthUiElement": { "currentHealthBar": "@Value", "fallingHealthBar": "@Trail", "changeFillTime": 0.2, "changeFillDelay": 0.2 },
        "children": { "Value": { "Image": {} }, "Trail": { "Image": {} } } })");
    const auto fills = [&] {
        return std::pair(object->Find("Value")->GetComponent<Image>()->FillAmount(),
                         object->Find("Trail")->GetComponent<Image>()->FillAmount());
    };
    const auto vitality = std::make_shared<VitalityInfo>(VitalityType::Health, 8.f, 8.f);
    const auto bar = object->GetComponent<HealthUiElement>();
    // The bar gets its vitality before Initialize, so the later changes to that shared object
    // reach the bar.
    bar->Vitality = vitality;
    bar->Initialize();

    vitality->Damage(6);
    // 8 - 6 = 2, and 2 / 8 is 0.25. The value layer drops at once while the trail waits at 1.
    EXPECT_EQ(fills(), std::pair(0.25f, 1.f));
    // Half a second covers the delay of 0.2 and the fill time of 0.2.
    Run(0.5f);
    vitality->SetCurrentValue(6);
    // On a gain the roles swap: the trail jumps to 6 / 8 = 0.75 and the value layer catches up
    // later.
    EXPECT_EQ(fills(), std::pair(0.25f, 0.75f));
    Run(0.5f);
    EXPECT_EQ(fills(), std::pair(0.75f, 0.75f));
}

} // namespace
} // namespace game
