/*
 * Checks the timing meters, where a marker runs back and forth over a range and the place at which
 * it stops earns a grade. A ratio from 0 to 1 gives the marker's place, and the controller turns
 * it into a position or an angle; settings hold rising bands, and the first one that reaches the
 * value gives the result. Tests place the marker by ratio or raw value, start it, let time pass
 * and stop it. The fixture's Run(seconds) advances time, while the meter's own Run() starts the
 * movement.
 */
#include "economy_test.h"
#include "framework/economy/timing/successful_action_ui_controller.h"

namespace framework {
namespace {

class TimingTest : public EconomyTest {
protected:
    TimingTest() {
        // Each maxRatio is an upper bound: up to 0.1 is Perfect, from there to 0.4 Medium, and the
        // rest up to 1 Bad.
        AddContent("Test/Grades.asset", R"({"class": "SuccessfulActionSettings", "actions": [
            {"actionType": "Perfect", "maxRatio": 0.1, "resultValue": 3},
            {"actionType": "Medium", "maxRatio": 0.4, "resultValue": 2},
            {"actionType": "Bad", "maxRatio": 1, "resultValue": 1}]})");
        // Bounds in degrees for meters that grade the raw value. Nothing covers angles above 100,
        // so a stop there has no grade.
        AddContent("Test/Angles.asset", R"({"class": "SuccessfulActionSettings", "actions": [
            {"actionType": "Perfect", "maxRatio": 60, "resultValue": 3},
            {"actionType": "Bad", "maxRatio": 100, "resultValue": 1}]})");
    }

    /// A bar 400 wide whose arrow sweeps it in 2 s.
    Ref<AnchoredPositionSuccessfulActionUiController> Bar(const std::string& fields = "") {
        auto meter = SpawnOnCanvas(R"({"RectTransform": [400, 40],
            "AnchoredPositionSuccessfulActionUiController": {"movingTransform": "@Arrow", "arrowRootRect": "@.",
                "settings": "Test/Grades", "runSpeed": 2)" +
                                   fields + R"(},
            "children": {"Arrow": {"RectTransform": {"anchor": "Left", "size": [20, 40]}}}})")
                         ->GetComponent<AnchoredPositionSuccessfulActionUiController>();
        meter->Create();
        return meter;
    }

    // Here fields comes after a comma and closes the object, so it needs neither a leading nor a
    // trailing one. It must name the settings, which have no preset.
    Ref<RotationSuccessfulActionUiController> Needle(const std::string& fields) {
        return SpawnOnCanvas(R"({"RotationSuccessfulActionUiController": {"movingTransform": "@Needle",
                "runSpeed": 1, )" +
                             fields + R"(}, "children": {"Needle": {"RectTransform": [10, 100]}}})")
            ->GetComponent<RotationSuccessfulActionUiController>();
    }
};

TEST_F(TimingTest, TheArrowSweepsFromItsStartToTheEndsAndBackOnRealTime) {
    // From 0.75 it reaches 1 in a quarter of the 2 s sweep, then turns back.
    const std::pair<float, float> path[] = {{0, 0.75f}, {0.25f, 0.875f}, {0.25f, 1}, {1, 0.5f}, {1, 0}, {0.5f, 0.25f}};
    // With a time scale of 0 the game stands still, yet the arrow must follow the same path.
    for (const float timeScale : {1.0f, 0.0f}) {
        const Ref<AnchoredPositionSuccessfulActionUiController> meter = Bar();
        Time::SetScale(timeScale);
        meter->Show();
        for (const auto& [seconds, ratio] : path) {
            Run(seconds);
            EXPECT_NEAR(meter->CurrentRatio(), ratio, 0.02f) << "time scale " << timeScale;
        }
        // A quarter of the width of 400; the margin of 8 is the same 0.02 as for the ratio.
        EXPECT_NEAR(meter->CurrentValue(), 100, 8);
        meter->Hide();
        // Half a second would move a running arrow by 0.25, so an unchanged ratio shows that
        // hiding stopped it.
        Run(0.5f);
        EXPECT_NEAR(meter->CurrentRatio(), 0.25f, 0.02f);
        // The scale is global and would carry over into later tests.
        Time::SetScale(1);
    }
}

TEST_F(TimingTest, OnlyAnArrowAtTheFarEndTurnsBack) {
    const Ref<AnchoredPositionSuccessfulActionUiController> meter = Bar();
    // Starting at 1 the arrow can only go down; from 0 or from the middle it rises. The 0.1 s of
    // running moves it by 0.05.
    for (const auto& [start, isRising] : {std::pair{1.0f, false}, {0.0f, true}, {0.3f, true}}) {
        meter->ApplyRatio(start);
        meter->Run();
        Run(0.1f);
        EXPECT_EQ(meter->CurrentRatio() > start, isRising) << start;
    }
}

TEST_F(TimingTest, StoppingGradesWhereTheArrowStandsAndLeavesItThere) {
    const Ref<AnchoredPositionSuccessfulActionUiController> meter = Bar();
    struct Case {
        float ratio;
        SuccessfulActionType grade;
        float result;
    };
    // The ratio 0.1 lies exactly on a bound and still counts as Perfect, and 1 still counts as
    // Bad: bounds belong to the lower band.
    for (const Case& test : {Case{0.05f, SuccessfulActionType::Perfect, 3},
                             Case{0.1f, SuccessfulActionType::Perfect, 3}, Case{0.3f, SuccessfulActionType::Medium, 2},
                             Case{0.9f, SuccessfulActionType::Bad, 1}, Case{1, SuccessfulActionType::Bad, 1}}) {
        meter->ApplyRatio(test.ratio);
        meter->Run();
        // Applied again after the start, so the grade is read at exactly this ratio wherever Run()
        // put the arrow.
        meter->ApplyRatio(test.ratio);
        EXPECT_EQ(meter->CurrentResult(), test.result) << test.ratio;
        const SuccessfulActionInfo* grade = meter->Stop();
        ASSERT_TRUE(grade);
        EXPECT_EQ(grade->ActionType, test.grade) << test.ratio;
        // A moving arrow would cover 0.1 in this time, far more than the tolerance.
        Run(0.2f);
        EXPECT_NEAR(meter->CurrentRatio(), test.ratio, 0.0001f);
    }
}

TEST_F(TimingTest, ANeedleTurnsThroughItsArcAndCanGradeByItsAngle) {
    const Ref<RotationSuccessfulActionUiController> needle =
        Needle(R"("settings": "Test/Grades", "angles": [30, 150])");
    // Halfway through the arc from 30 to 150 is 30 + 0.5 * 120 = 90; the other way, (120 - 30) /
    // 120 = 0.75.
    needle->ApplyRatio(0.5f);
    EXPECT_NEAR(needle->CurrentValue(), 90, 0.01f);
    needle->SetCurrentValue(120);
    EXPECT_NEAR(needle->CurrentRatio(), 0.75f, 0.001f);

    // An arc across 0 reads its angles as written, not as whole turns.
    const Ref<RotationSuccessfulActionUiController> across =
        Needle(R"("settings": "Test/Grades", "angles": [-60, 60])");
    across->ApplyRatio(0);
    EXPECT_NEAR(across->CurrentValue(), -60, 0.01f);
    EXPECT_NEAR(across->CurrentRatio(), 0, 0.001f);

    const Ref<RotationSuccessfulActionUiController> raw =
        Needle(R"("settings": "Test/Angles", "angles": [0, 120], "useRatioForResult": false)");
    // By angle, 45 is within 60 and gives 3, 90 is within 100 and gives 1, and 110 is past the
    // last band, so the result is 0 and Stop returns null. Graded by ratio, the three would lie
    // below 1 and give 3 each.
    for (const auto& [angle, result] : {std::pair{45.0f, 3.0f}, {90.0f, 1.0f}, {110.0f, 0.0f}}) {
        raw->SetCurrentValue(angle);
        EXPECT_EQ(raw->CurrentResult(), result) << angle;
        EXPECT_EQ(raw->Stop() != nullptr, result != 0) << angle;
    }
}

TEST_F(TimingTest, BandsAndSpeedsThatCannotGradeEveryStopAreRefused) {
    // Bands are checked when the settings load: each bound must exceed the one before, and the
    // list may not be empty.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"class": "SuccessfulActionSettings", "actions": [{"maxRatio": 0.5}, {"maxRatio": 0.2}]})", "must rise"},
        {R"({"class": "SuccessfulActionSettings", "actions": []})", "at least one band"},
    };
    for (const auto& [text, reason] : cases) {
        AddContent("Test/Wrong.asset", text);
        EXPECT_THAT([] { Load<SuccessfulActionSettings>("Test/Wrong"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(reason)));
    }
    // Valid as settings, since the bounds rise. It is refused only by a meter that grades by
    // ratio, where a stop between 0.8 and 1 would fall outside the bands.
    AddContent("Test/Short.asset", R"({"class": "SuccessfulActionSettings", "actions": [{"maxRatio": 0.8}]})");
    const std::pair<std::string, std::string> meters[] = {
        {R"("settings": "Test/Grades", "runSpeed": 0)", "\"runSpeed\" must be above 0"},
        {R"("settings": "Test/Grades", "runSpeed": -1)", "\"runSpeed\" must be above 0"},
        {R"("settings": "Test/Short", "runSpeed": 1)", "would have no grade"},
    };
    for (const auto& [fields, reason] : meters) {
        EXPECT_THAT(
            [&] {
                Spawn(
                    R"({"RectTransform": [10, 10], "RotationSuccessfulActionUiController": {"movingTransform": "@.", )" +
                    fields + "}}");
            },
            testing::ThrowsMessage<ContentError>(testing::HasSubstr(reason)));
    }
    // Raw values may lie beyond 1, so a short table is theirs to choose.
    Spawn(
        R"({"RectTransform": [10, 10], "RotationSuccessfulActionUiController": {"movingTransform": "@.", "settings": "Test/Short",
              "runSpeed": 1, "useRatioForResult": false}})");
}

} // namespace
} // namespace framework
