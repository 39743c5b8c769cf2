/*
 * Checks how a wheel lays out its slices, spins to a given or a drawn slice, and keeps a lose
 * streak in the preferences. Minimal config, slice and wheel types fill the base templates, and
 * the wheel records every stop. The fixture registers these types, writes one config asset per
 * wheel and spawns a wheel that refers to it. A test then calls Initialize to set the resting
 * slice, StartSpin to begin and Step to let frames pass, before it reads stops, angles or the
 * streak.
 */
#include "economy_test.h"
#include "engine/assets/type_registry.h"
#include "engine/platform/preferences.h"
#include "framework/economy/wheel/base_wheel.h"

namespace framework {
namespace {

struct TestSliceConfig : BaseWheelSliceConfiguration {
    std::string prize;

    // Listing prize among the described members lets the loader fill it from the "prize" key of
    // the JSON. The slice type below leaves its own members out, since Initialize sets them from
    // code.
    BOOST_DESCRIBE_CLASS(TestSliceConfig, (BaseWheelSliceConfiguration), (prize), (), ())
};

class TestWheelConfig : public BaseWheelConfiguration<TestSliceConfig> {
    BOOST_DESCRIBE_CLASS(TestWheelConfig, (BaseWheelConfiguration<TestSliceConfig>), (), (), ())
};

class TestSlice : public BaseWheelSlice<TestSliceConfig> {
public:
    void Initialize(const TestSliceConfig& config, int wheelIndex) override {
        prize = config.prize;
        index = wheelIndex;
    }

    std::string prize;
    // Starts at -1 so that a slice which Initialize never reached cannot pass for slice 0.
    int index = -1;

    BOOST_DESCRIBE_CLASS(TestSlice, (BaseWheelSlice<TestSliceConfig>), (), (), ())
};

using TestWheelBase = BaseWheel<TestSlice, TestWheelConfig, TestSliceConfig>;

class TestWheel : public TestWheelBase {
public:
    std::vector<int> stops;

private:
    // Reached through the base class when a spin ends, so the length of stops is the number of
    // finished spins and its last entry the latest result.
    void OnStoppedOnIndex(int index) override { stops.push_back(index); }

    BOOST_DESCRIBE_CLASS(TestWheel, (TestWheelBase), (), (), ())
};

class WheelTest : public EconomyTest {
protected:
    WheelTest() {
        OnEveryStart([] { Service<TypeRegistry>().Add<TestWheelConfig, TestSlice, TestWheel>(); });
        AddContent("Test/Slice.prefab", R"({"TestSlice": {}})");
    }

    /// A wheel of `count` slices, those in `rare` exceptional.
    Ref<TestWheel> Wheel(int count, const std::string& fields, std::set<int> rare = {}) {
        std::string slices;
        // For two slices with 1 rare this gives {"prize": "p0", "exceptionalReward": false},
        // {"prize": "p1", "exceptionalReward": true}. The separator goes before every entry but
        // the first, which keeps the array valid JSON.
        for (int i = 0; i < count; ++i)
            slices +=
                fmt::format(R"({}{{"prize": "p{}", "exceptionalReward": {}}})", i ? ", " : "", i, rare.contains(i));
        // The counter gives each wheel a path of its own, so a test that makes several wheels
        // never loads the configuration of an earlier one.
        const std::string path = fmt::format("Test/Wheel{}", ++_count);
        // The text in fields follows a comma inside the object, so it must hold at least one
        // "key": value pair and no outer braces. Doubled braces are fmt's escape for a single one.
        AddContent(path + ".asset", fmt::format(R"({{"class": "TestWheelConfig", "slicesCount": {},
                                                    "sliceConfigurations": [{}], {}}})",
                                                count, slices, fields));
        return Spawn(fmt::format(R"({{"TestWheel": {{"wheelSlicePrefab": "Test/Slice", "wheelConfiguration": "{}"}}}})",
                                 path))
            ->GetComponent<TestWheel>();
    }

    // Expected and actual angles both go through Repeat, so a slice at -67.5 degrees matches one
    // that the scene reports as 292.5.
    static float Angle(const SceneObject& object) { return Repeat(object.LocalEulerAngles().z, 360); }
    static float Turn(float degrees) { return Repeat(degrees, 360); }
    // The default of -1 tells a streak that was never stored from one that stands at 0.
    static int Streak() { return Service<Preferences>().GetInt("LoseStreakCounter", -1); }

    int _count = 0;
};

TEST_F(WheelTest, SlicesAreLaidOutAroundTheSliceThatTheWheelRestsOn) {
    struct Case {
        int count, restsOn, slice;
        float sliceAngle, startAngle, sliceRotation, wheelRotation;
    };
    // Each slice spans 360 / count degrees and slice i sits at the start angle minus i spans,
    // while the wheel turns by one span per index. With 8 slices, slice 3 is at 67.5 - 3 * 45 =
    // -67.5, and resting on slice 2 turns the wheel to 2 * 45 = 90.
    for (const Case& test :
         {Case{8, 2, 3, 45, 67.5f, -67.5f, 90}, Case{6, 4, 2, 60, 60, -60, 240}, Case{6, 0, 5, 60, 60, -240, 0}}) {
        const Ref<TestWheel> wheel = Wheel(test.count, R"("rotationStartSpeed": 10)");
        wheel->Initialize(test.restsOn);
        EXPECT_EQ(wheel->SliceAngle, test.sliceAngle);
        EXPECT_EQ(wheel->StartAngle, test.startAngle);
        ASSERT_EQ(wheel->WheelSlices.size(), size_t(test.count));
        const TestSlice& slice = *wheel->WheelSlices[test.slice];
        EXPECT_EQ(slice.index, test.slice);
        EXPECT_EQ(slice.prize, fmt::format("p{}", test.slice));
        EXPECT_EQ(slice.GetSceneObject().Parent(), &wheel->GetSceneObject());
        EXPECT_NEAR(Angle(slice.GetSceneObject()), Turn(test.sliceRotation), 0.01f);
        EXPECT_NEAR(Angle(wheel->GetSceneObject()), Turn(test.wheelRotation), 0.01f);
    }
}

TEST_F(WheelTest, ASpinTurnsWholeTurnsAndTheStepsToItsTargetAndStopsExactlyThere) {
    struct Case {
        int count, from, to;
        float turns, expectedDegrees, endAngle;
    };
    // The distance is the whole turns plus the steps forward to the target, wrapping past the last
    // slice. From 6 to 1 of 8 is 3 steps, so 3 * 360 + 3 * 45 = 1215 degrees. From 3 to 3 no steps
    // are added and just the one full turn remains.
    for (const Case& test : {Case{8, 6, 1, 3, 1215, 45}, Case{6, 4, 1, 1, 540, 60}, Case{8, 3, 3, 1, 360, 135}}) {
        const Ref<TestWheel> wheel =
            Wheel(test.count, fmt::format(R"("rotationStartSpeed": 15, "timesToRotate": {}, "curve": 0)", test.turns));
        wheel->Initialize(test.from);
        wheel->StartSpin(test.to);
        // Without a slowdown, 15 degrees a frame.
        const int frames = int(test.expectedDegrees / 15);
        // For 1215 degrees this is 79 of 81 frames. Even with the first move made by StartSpin
        // itself, the wheel has covered at most 80 * 15 = 1200 degrees, so it must still be
        // turning. The three frames after that carry it past the end of the distance.
        Step(frames - 2);
        EXPECT_TRUE(wheel->IsSpinning()) << test.to;
        EXPECT_THAT(wheel->stops, IsEmpty());
        Step(3);
        EXPECT_FALSE(wheel->IsSpinning());
        EXPECT_EQ(wheel->stops, std::vector<int>{test.to});
        EXPECT_EQ(wheel->CurrentSliceIndex, test.to);
        EXPECT_NEAR(Angle(wheel->GetSceneObject()), test.endAngle, 0.001f);
    }
}

TEST_F(WheelTest, TheCurveSlowsTheSpinToATenthOfADegreeAFrame) {
    const Ref<TestWheel> wheel = Wheel(8, R"("rotationStartSpeed": 10, "timesToRotate": 2, "curve": 1)");
    wheel->Initialize(0);
    wheel->StartSpin(4);
    // The first 10 degrees are applied within StartSpin, before any frame has passed.
    EXPECT_NEAR(Angle(wheel->GetSceneObject()), 10, 0.01f);
    // This call must be ignored, or it would move the wheel another 10 degrees at once. Ten frames
    // at the slowest speed then add 10 * 0.1 = 1 degree.
    wheel->StartSpin(2);
    Step(10);
    EXPECT_NEAR(Angle(wheel->GetSceneObject()), 11, 0.01f);
}

TEST_F(WheelTest, RarePrizesWaitForTheirLoseStreak) {
    const std::set<int> rare = {0, 1, 2, 3, 4, 5};
    const Ref<TestWheel> wheel =
        Wheel(8, R"("rotationStartSpeed": 1000, "useMinLoseStreakForExceptional": true, "minLoseStreak": 3)", rare);
    wheel->Initialize(0);
    // At 1000 degrees a frame the spin ends within the two steps. That matters because back()
    // needs at least one recorded stop.
    auto spin = [&] {
        wheel->StartSpin(-1);
        Step(2);
        return wheel->stops.back();
    };
    Service<Preferences>().SetInt("LoseStreakCounter", 0);
    // The streak rises 1, 2, 3 while it is below the minimum, and during that time the draw is
    // limited to slices 6 and 7.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(rare.contains(spin()));
        EXPECT_EQ(Streak(), i);
    }
    // Then rare prizes come up at their own rate, and one that does starts the streak again.
    int spins = 0;
    // A miss leaves the streak at 3 instead of raising it further. The limit of 50 keeps the loop
    // finite, and if it were reached the check for 0 below would fail.
    while (!rare.contains(spin()) && ++spins < 50)
        EXPECT_EQ(Streak(), 3);
    EXPECT_EQ(Streak(), 0);
    EXPECT_FALSE(rare.contains(spin()));
    EXPECT_EQ(Streak(), 1);
}

TEST_F(WheelTest, WithoutAStoredStreakTheFirstSpinMayWinARarePrize) {
    const Ref<TestWheel> wheel = Wheel(
        4, R"("rotationStartSpeed": 1000, "useMinLoseStreakForExceptional": true, "minLoseStreak": 5)", {0, 1, 2, 3});
    wheel->Initialize(0);
    wheel->StartSpin(-1);
    Step(2);
    ASSERT_EQ(wheel->stops.size(), 1u);
    // A rare win stores 0, so from here on the minimum of 5 applies, although it did not while
    // nothing was stored.
    EXPECT_EQ(Streak(), 0);
    // With nothing but rare prizes the draw cannot be held back, and does not hang.
    wheel->StartSpin(-1);
    Step(2);
    EXPECT_EQ(wheel->stops.size(), 2u);
    EXPECT_EQ(Streak(), 1);
}

TEST_F(WheelTest, TheDrawFollowsTheSeededStream) {
    const Ref<TestWheel> wheel = Wheel(8, R"("rotationStartSpeed": 1000)");
    std::vector<int> runs[2];
    for (std::vector<int>& run : runs) {
        // Seeding comes before Initialize so that both runs start from the same point in the
        // stream, including whatever Initialize draws.
        Random::Seed(77);
        wheel->Initialize(-1);
        run.push_back(wheel->CurrentSliceIndex);
        for (int i = 0; i < 5; ++i) {
            wheel->StartSpin(-1);
            Step(2);
            run.push_back(wheel->CurrentSliceIndex);
        }
    }
    EXPECT_EQ(runs[0], runs[1]);
    // Guards the comparison above, which a draw that always gave the same slice would pass too.
    EXPECT_GT(std::set<int>(runs[0].begin(), runs[0].end()).size(), 1u);
}

TEST_F(WheelTest, ASliceThatIsNotThereIsRefusedAndOneSpinRunsAtATime) {
    const Ref<TestWheel> wheel = Wheel(6, R"("rotationStartSpeed": 5, "curve": 0)");
    wheel->Initialize(0);
    // Valid indices for six slices are 0 to 5, so 6 is the first one out of range. The wheel logs
    // an error and stays idle, which leaves it free for the next spin.
    wheel->StartSpin(6);
    ExpectError("there is no slice 6 of 6");
    EXPECT_FALSE(wheel->IsSpinning());
    wheel->StartSpin(3);
    wheel->StartSpin(1);
    Run(2);
    EXPECT_EQ(wheel->stops, std::vector<int>{3});
}

TEST_F(WheelTest, AConfigurationWithoutSlicesForAllOfItsCountIsRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("slicesCount": 0, "sliceConfigurations": [])", "\"slicesCount\" must be at least 1"},
        {R"("slicesCount": 3, "sliceConfigurations": [{}, {}])", "has 2 entries for 3 slices"},
    };
    // Both faults are found while the asset loads, so no wheel is needed. The count is checked
    // against the entries: 2 for 3 slices is refused.
    for (const auto& [fields, reason] : cases) {
        AddContent("Test/Broken.asset", fmt::format(R"({{"class": "TestWheelConfig", {}}})", fields));
        EXPECT_THAT([] { Load<TestWheelConfig>("Test/Broken"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(reason)));
    }
}

} // namespace
} // namespace framework
