/*
 * Follows currency from a collected reward through flying coins to the counters that show it. The
 * balance itself changes at once, while the counters and the callbacks wait for the flight. Most
 * tests therefore log the "first" and "last" callbacks and check that each request reports exactly
 * once and in order, even when it is cut short, has no coins or overlaps another. The remaining
 * tests cover particle flights, the counting text and the key slots.
 */
#include "economy_test.h"
#include "framework/ui/currency/currency_particle_animation_controller.h"
#include "framework/ui/currency/currency_ui_controller.h"

namespace framework {
namespace {

class CurrencyUiTest : public EconomyTest {
protected:
    CurrencyUiTest() {
        Money().SetResource(100);
        Bar()->Show();
        Step();
    }

    static Ref<SceneObject> InBar(std::string_view path) { return Bar()->GetSceneObject().Find(path); }
    static int FlyingCount() { return InBar("Flying")->ChildCount(); }
    static bool IsInputBlocked() { return Screens().CurrentBlockType() != ScreenBlockType::None; }

    // The info is taken by value, so blocking the interface here does not alter the caller's copy.
    // The name is a prefix that tells overlapping requests apart in the log.
    void Fly(std::string_view type, CurrencyAnimationSpawnInfo info, const std::string& name = "") {
        info.ShouldBlockUi = true;
        Bar()->PlayCurrencyAnimation(type, info, Note(name + "last"), Note(name + "first"));
    }
    bool RunUntilLogged(size_t count) {
        return RunUntil([&] { return _log.size() >= count; }, 5);
    }

    // Create has to run before Show. The type can be a derived controller, as long as the spawned
    // object has it as a component.
    template <class T = CurrencyUiController>
    Ref<T> ShowCounter(std::string text) {
        const Ref<T> counter = SpawnOnCanvas(std::move(text))->GetComponent<T>();
        counter->Create();
        counter->Show();
        return counter;
    }
    Ref<RewardUIElementBase> SpawnView() {
        return SpawnOnCanvas(R"({"extends": "UI/Currency/RewardView"})")->GetComponent<RewardUIElementBase>();
    }
    // The particles live for 4 seconds, much longer than the homing takes, so a report that comes
    // early must be due to arrival. A burst of 0 gives an effect without particles.
    Ref<CurrencyParticleAnimationController> SpawnParticleController(int burst) {
        AddContent("Test/Sparks.prefab",
                   fmt::format(R"({{"ParticleSystem": {{"burst": {}, "duration": 0.1, "lifetime": 4}},
            "ParticleHoming": {{"maxSpeed": 10, "minVelocity": 5, "collisionRadius": 0.4}},
            "CurrencyParticle": {{"particleHoming": "@", "mainParticle": "@"}}}})",
                               burst));
        return Spawn(R"({"EffectSpawner": {}, "children": {"Target": {"position": [3, 4]}},
            "CurrencyParticleAnimationController": {"particleSpawner": "@", "targetCurrencyPoint": "@Target",
                "animationInfo": {"class": "CurrencyParticleAnimationSettings", "particle": "Test/Sparks"}}})")
            ->GetComponent<CurrencyParticleAnimationController>();
    }
};

TEST_F(CurrencyUiTest, ACollectedRewardFliesIntoItsCounterEvenWhileTimeStands) {
    const auto view = SpawnView();
    view->Initialize(CommonRewardEntity{1500, Load<RewardSO>("Economy/Coin")}, Note("shown"));
    view->OnCollected.Add(Note("collected"));
    Settle();
    EXPECT_EQ(TextOf(&view->GetSceneObject()), "+1.5K");

    // Stops scaled time, so the flight and the bounce only finish if they run on unscaled time.
    Time::SetScale(0);
    Money().UpdateBalance.Add(Note("announced"));
    view->Collect(true, Note("done"));
    // The credit of 1500 is made as soon as Collect is called, before any coin has landed.
    EXPECT_EQ(Money().Balance(), 1600);
    const Ref<SceneObject> coin = InBar("Flying")->Child(0), icon = InBar("Safe/Main/Pill/Icon");
    float lastDistance = 0;
    ASSERT_TRUE(RunUntil([&] {
        // The distance is only recorded while the coin is active, so the last value is from just
        // before it landed.
        if (coin->IsActiveInHierarchy())
            lastDistance = glm::distance(coin->Position(), icon->Position());
        // The log already holds "shown", so a second entry means that the balance was announced,
        // which must happen as the first coin arrives and not at the start.
        return _log.size() > 1;
    }));
    EXPECT_LT(lastDistance, 1);
    EXPECT_THAT(_log, ElementsAre("shown", "announced"));
    EXPECT_GT(FlyingCount(), 0);
    Step(3);
    EXPECT_GT(icon->LocalScale().x, 1);

    Run(1);
    EXPECT_THAT(_log, ElementsAre("shown", "announced", "collected", "done"));
    EXPECT_EQ(TextOf(InBar("Safe/Main")), "1.6K");
    EXPECT_EQ(Money().Balance(), 1600);
    EXPECT_EQ(FlyingCount(), 0);
    EXPECT_FLOAT_EQ(icon->LocalScale().x, 1);
}

TEST_F(CurrencyUiTest, AViewThatFliesNothingReportsAtOnce) {
    const auto view = SpawnView();
    view->Initialize(Load<RewardSO>("Economy/Coin"), Note("shown"));
    view->ForceSkip();
    // Skipping twice must not report "shown" twice.
    view->ForceSkip();
    EXPECT_TRUE(view->IsComplete());
    EXPECT_THAT(_log, ElementsAre("shown"));
    // Collecting with false credits nothing, which is why the balance is still 100 further down.
    EXPECT_TRUE(view->Collect(false).IsDone());

    // Reused for a reward that is no currency, it must not credit the coin again.
    view->Dispose();
    view->Initialize(MakeAsset<RewardSO>("Group", R"({"class": "GroupRewardSO", "rewards": ["Economy/Brick"]})"));
    EXPECT_TRUE(view->Collect(true).IsDone());
    EXPECT_EQ(BuildingCurrencyHandler::Instance()->Balance(), 1);
    EXPECT_EQ(Money().Balance(), 100);

    view->Dispose();
    view->Initialize(MakeAsset<RewardSO>("WithoutPanel", R"({"class": "PremiumCurrencyRewardSO", "amountToAdd": 3})"));
    PremiumMoneyHandler::Instance()->UpdateBalance.Add(Note("announced"));
    // No coins fly for this currency, so the grant is announced and the task is done within the
    // call.
    EXPECT_TRUE(view->Collect(true).IsDone());
    EXPECT_THAT(_log, ElementsAre("shown", "announced"));
}

TEST_F(CurrencyUiTest, RequestsWithoutCoinsEndOnTheNextFrame) {
    for (const char* key : {"", "building_state"}) {
        Fly("Build", {.OverridenSpawnCount = 0, .ControllerKey = key});
        // The callbacks must not run inside the request itself, even though there is nothing to
        // wait for.
        EXPECT_THAT(_log, IsEmpty());
        Step(2);
        EXPECT_THAT(TakeLog(), ElementsAre("first", "last"));
        EXPECT_FALSE(IsInputBlocked());
    }
}

TEST_F(CurrencyUiTest, AFlightThatIsCutShortAtAnyMomentStillReportsOnce) {
    // Cuts the flight at frames 0, 7, 14 and so on up to 77, to cover moments from before the
    // first coin moves to late in the flight.
    for (int frames = 0; frames < 80; frames += 7) {
        Fly("Main", {});
        EXPECT_TRUE(IsInputBlocked());
        Step(frames);
        Bar()->SwitchPanelActivity("Main", false);
        EXPECT_EQ(FlyingCount(), 0);
        // Requested while the panel is off. It must still report both callbacks, after those of
        // the flight that was cut.
        Fly("Main", {}, "hidden ");
        Bar()->SwitchPanelActivity("Main", true);
        Run(1);
        EXPECT_THAT(TakeLog(), ElementsAre("first", "last", "hidden first", "hidden last")) << frames;
        EXPECT_FALSE(IsInputBlocked());
    }

    const auto counter = ShowCounter(R"({"extends": "UI/Currency/Counter"})");
    counter->PlayCurrencyAnimation({}, Note("last"), Note("first"));
    Step(20);
    // Destroying the counter in the middle of a flight must also deliver both callbacks.
    counter->GetSceneObject().Destroy();
    Step(2);
    EXPECT_THAT(_log, ElementsAre("first", "last"));
}

TEST_F(CurrencyUiTest, OverlappingBuildingFlightsAllReportAndEndAtTheirTarget) {
    CurrencyAnimationSpawnInfo info{.SpawnPosition = {100, 200, 0},
                                    .OverridenSpawnCount = 3,
                                    .OverridenTargetPosition = Vector3(540, 960, 0),
                                    .ControllerKey = "building_state"};
    Fly("Build", info, "a ");
    const Ref<SceneObject> brick = InBar("Flying")->Child(0);
    Step(29);
    // The target (540, 960) is in canvas units and corresponds to (270, 480) on the screen. After
    // 29 frames the brick must be within 15 of it.
    EXPECT_LT(glm::distance(Screens().MainCanvas()->WorldToScreen(brick->Position()), Vector2(270, 480)), 15);

    Fly("Build", info, "b ");
    ASSERT_TRUE(RunUntilLogged(2));
    // Both requests have reported their first arrival while five of the six bricks are still under
    // Flying, so neither flight ended the other.
    EXPECT_EQ(FlyingCount(), 5);
    ASSERT_TRUE(RunUntilLogged(4));
    EXPECT_THAT(_log, ElementsAre("a first", "b first", "a last", "b last"));
    EXPECT_EQ(FlyingCount(), 0);
    EXPECT_FALSE(IsInputBlocked());
}

TEST_F(CurrencyUiTest, ParticlesHomeInOnTheTargetLongBeforeTheyWouldDie) {
    const auto controller = SpawnParticleController(6);
    for (int round = 0; round < 2; ++round) {
        controller->Play({.ShouldBlockUi = true}, Note("last"), Note("first"));
        Run(0.3f);
        EXPECT_THAT(_log, IsEmpty());
        Run(2);
        EXPECT_THAT(TakeLog(), ElementsAre("first", "last"));
        EXPECT_FALSE(IsInputBlocked());
        // Lets the 4 seconds of particle life pass before the second round, which checks that the
        // controller can play again.
        Run(4);
    }
}

TEST_F(CurrencyUiTest, AnEffectThatEmitsNothingStillReports) {
    SpawnParticleController(0)->Play({}, Note("last"), Note("first"));
    Settle();
    EXPECT_THAT(_log, ElementsAre("first", "last"));
}

TEST_F(CurrencyUiTest, CounterCountsOnFromWhatItShowsAndStopsWhenHidden) {
    const auto counter = ShowCounter(
        R"({"extends": "UI/Currency/Counter", "CurrencyTextualUiController": {"shouldSimplifyText": false}})");
    Money().SetResource(1000);
    Run(0.2f);
    const double shown = counter->LastBalance();
    Money().SetResource(0);
    Step(3);
    // Counting down must start from the number on display. A restart from 1000 would still be
    // above it after three frames, and a jump would already be at 0.
    EXPECT_THAT(counter->LastBalance(), testing::AllOf(testing::Lt(shown), testing::Gt(shown / 2)));

    counter->Hide();
    const double stopped = counter->LastBalance();
    // Larger than a 32-bit integer can hold and with a fraction, which the text must drop. The
    // hidden counter ignores the change and shows the final number as soon as it is shown again.
    Money().SetResource(5'000'000'000.9);
    Settle();
    EXPECT_EQ(counter->LastBalance(), stopped);
    counter->Show();
    EXPECT_EQ(TextOf(&counter->GetSceneObject()), "5000000000");
}

TEST_F(CurrencyUiTest, KeySlotsFillUpAndTheNewestBounces) {
    AddContent("Test/Slot.prefab", R"({"CanvasGroup": {}, "SwitchableUiCanvasGroupElement": {}})");
    // The inherited text controller is set to null, leaving the slots as the only display of the
    // balance.
    const auto counter = ShowCounter(R"({"extends": "UI/Currency/Counter", "CurrencyTextualUiController": null,
        "CanvasGroup": {}, "SwitchableUiCanvasGroupElement": {}, "children": {"Slots": {}},
        "CurrencyKeysUiController": {"infoReward": {"class": "KeysCurrencyReward"}, "root": "@", "durationOfAccrual": 0,
            "animationController": "@Pill", "elementPrefab": "Test/Slot", "createRoot": "@Slots", "keysCount": 3,
            "exts": [{"class": "ZeroSwitchCurrencyUiExt", "hasBalanceSwitch": "@"}]}})");
    const auto isOn = [](const Ref<SceneObject>& object) { return object->GetComponent<CanvasGroup>()->Alpha() == 1; };

    // A capital is a slot that bounces.
    for (const auto& [keys, expected] : {std::pair{0.0, "..."}, {1.0, "K.."}, {2.7, "kK."}, {4.0, "kkk"}}) {
        KeysCurrencyHandler::Instance()->SetResource(keys);
        // Few enough frames to catch the bounce while the slot is still enlarged.
        Step(3);
        std::string slots;
        for (const Ref<SceneObject>& slot : counter->GetSceneObject().Find("Slots")->Children())
            slots += !isOn(slot) ? '.' : slot->LocalScale().x > 1 ? 'K' : 'k';
        EXPECT_EQ(slots, expected);
        EXPECT_EQ(isOn(&counter->GetSceneObject()), keys > 1);
        // Lets the bounce end, so that an enlarged slot in the next case can only be a newly
        // filled one.
        Settle();
    }
}

} // namespace
} // namespace framework
