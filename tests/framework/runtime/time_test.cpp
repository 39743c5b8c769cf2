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
        EXPECT_FLOAT_EQ(Time::MaxDelta(), atStart * scale);
    }
}

TEST_F(TimeManagerTest, AGradualChangeLeavesAFreezeAndCanBeCutShort) {
    int completions = 0;
    _time->SetZeroImmediate();
    _time->SetDefault(0.5f, [&] { ++completions; });
    Run(0.25f);
    EXPECT_NEAR(Time::Scale(), 0.75f, 0.05f);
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
    EXPECT_THAT(handler->switches, testing::ElementsAre(false, true));
}

TEST(TimeUtilsTest, WritesSpans) {
    EXPECT_EQ(TimeUtils::DefaultTimeToString({0, 1, 2, 3}), "01:02:03");
    EXPECT_EQ(TimeUtils::DefaultTimeToString({0, 0, 0, -5}), "00:00:00");
    EXPECT_EQ(TimeUtils::DefaultTimeToString({1, 2, 5, 0}, {TimeSpanType::Hours | TimeSpanType::Minutes}), "26:05");
    TimeVisualizeInfo automatic{.IsAutomaticFormat = true};
    EXPECT_EQ(TimeUtils::TimeToString({2, 3, 4, 5}, automatic), "02:03:04");
    EXPECT_EQ(TimeUtils::TimeToString({0, 1, 0, 0}, automatic), "60:00");
    EXPECT_EQ(TimeUtils::TimeToString({0, 0, 0, 50}, automatic), "00:50");
}

} // namespace
} // namespace framework
