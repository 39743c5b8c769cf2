/*
 * Checks what follows from a change of time scale: the longest frame, gradual changes, handlers
 * and physics bodies, and also how time spans are written. The fixture first supplies the
 * container prefab and registers its types, then creates the time manager. The tests set scales
 * through that manager rather than through the engine, since the manager is what passes a change
 * on.
 */
#include "engine/assets/type_registry.h"
#include "framework/state/game_container.h"
#include "framework/state/time_manager.h"
#include "framework/state/time_utils.h"
#include "support/engine_test.h"

namespace framework {
namespace {

class TimeManagerTest : public EngineTest {
protected:
    TimeManagerTest() {
        AddContent("Prefabs/GameContainer.prefab",
                   R"({"GameContainer": {"textsSettings": {"class": "TextsSettings"}}})");
        Service<TypeRegistry>().Add<GameContainer, TextsSettings>();
        _time = TimeManager::Instance();
    }

    Ref<TimeManager> _time;
};

TEST_F(TimeManagerTest, TheLongestFrameKeepsItsProportionThroughAFreeze) {
    const float atStart = Time::MaxDelta();
    for (float scale : {0.5f, 0.0f, 0.25f, 1.0f}) {
        _time->SetTimeScale(scale);
        // Measured against the value at the start, not the previous one: after a scale of 0 a
        // proportion to the last value would be lost.
        EXPECT_FLOAT_EQ(Time::MaxDelta(), atStart * scale);
    }
}

TEST_F(TimeManagerTest, AGradualChangeLeavesAFreezeAndCanBeCutShort) {
    int completions = 0;
    _time->SetZeroImmediate();
    _time->SetDefault(0.5f, [&] { ++completions; });
    Run(0.25f);
    // Halfway through the change the scale is already near 0.75, not 0.5.
    EXPECT_NEAR(Time::Scale(), 0.75f, 0.05f);
    // Setting a scale directly ends the change under way: its callback runs once, and the later
    // frames no longer move the scale.
    _time->SetTimeScale(0.5f);
    EXPECT_EQ(completions, 1);
    Run(0.5f);
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(TimeManagerTest, AHandlerIsSwitchedBackOnOnlyAfterAFreeze) {
    struct Handler : TimeScaleHandler {
        void SwitchActivity(bool isActive) override { switches.push_back(isActive); }
        std::vector<bool> switches;
    };
    Ref<Handler> handler = SceneObject::Create("Handler")->AddComponent<Handler>();
    for (float scale : {1.0f, 0.0f, 0.5f, 0.9995f, 1.0f})
        _time->SetTimeScale(scale);
    // Five scales give two switches. The leading 1 causes none, as nothing was frozen, and 0.9995
    // and 1 together must not switch the handler on twice.
    EXPECT_THAT(handler->switches, testing::ElementsAre(false, true));
}

TEST_F(TimeManagerTest, AFrozenBodyGetsItsOwnKinematicFlagBack) {
    Service<TypeRegistry>().Add<RigidbodyTimeScaleHandler>();
    struct Case {
        bool isKinematic;
        std::vector<float> scales;
        std::vector<bool> whileFrozen;
    } cases[] = {
        {false, {0, 1}, {true, false}},
        {true, {0, 1}, {true, true}},
        // A second freeze must not take the frozen flag for the body's own.
        {false, {0, 0, 1}, {true, true, false}},
        {false, {1, 0.5f, 1}, {false, false, false}},
    };
    for (const Case& c : cases) {
        const Ref<SceneObject> crate =
            Spawn(R"({"Rigidbody": {}, "BoxCollider": {}, "RigidbodyTimeScaleHandler": {}})");
        const Ref<Rigidbody> body = crate->GetComponent<Rigidbody>();
        body->SetIsKinematic(c.isKinematic);
        std::vector<bool> seen;
        for (float scale : c.scales) {
            _time->SetTimeScale(scale);
            seen.push_back(body->IsKinematic());
        }
        EXPECT_EQ(seen, c.whileFrozen) << c.isKinematic << " " << c.scales.size();
        // Destroyed at once, so that this crate's handler does not take part in the next case.
        crate->DestroyNow();
    }
}

TEST(TimeUtilsTest, WritesSpans) {
    EXPECT_EQ(TimeUtils::DefaultTimeToString({0, 1, 2, 3}), "01:02:03");
    EXPECT_EQ(TimeUtils::DefaultTimeToString({0, 0, 0, -5}), "00:00:00");
    // Days are folded into the largest unit shown: 1 day and 2 hours make 26 hours.
    EXPECT_EQ(TimeUtils::DefaultTimeToString({1, 2, 5, 0}, {TimeSpanType::Hours | TimeSpanType::Minutes}), "26:05");
    TimeVisualizeInfo automatic{.IsAutomaticFormat = true};
    EXPECT_EQ(TimeUtils::TimeToString({2, 3, 4, 5}, automatic), "02:03:04");
    // One hour exactly still counts as minutes and seconds, hence 60:00, while a span with days
    // drops its seconds.
    EXPECT_EQ(TimeUtils::TimeToString({0, 1, 0, 0}, automatic), "60:00");
    EXPECT_EQ(TimeUtils::TimeToString({0, 0, 0, 50}, automatic), "00:50");
}

} // namespace
} // namespace framework
