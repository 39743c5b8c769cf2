/*
 * Checks how an experience curve turns a value into a level, how a controller moves along it, and
 * how a bar shows the movement. The settings add the curve's keys up into running totals, which
 * mark where the levels start. A controller clamps each new value to those totals and raises
 * events for a changed level or emptied progress. The bar receives its controller through a show
 * info and animates towards the new value over several frames. Helpers build each part from JSON,
 * and the controllers' events land in one shared log.
 */
#include "economy_test.h"
#include "framework/economy/progression/common_progression_ui_controller.h"
#include "framework/ui/screens/screen_infos.h"

namespace framework {
namespace {

// Carries the controller to the bar: the screen base makes it acceptable as a show info, and the
// second interface lets the bar ask for the controller.
struct ProgressionShowInfo : ScreenBaseShowInfo, IProgressionScreenShowInfo {
    Ref<CommonProgressionController> controller;

    Ref<CommonProgressionController> GetProgressionController() const override { return controller; }
    void SetProgressionController(Ref<CommonProgressionController> value) override { controller = value; }
};

class ProgressionTest : public EconomyTest {
protected:
    /// Levels that need 10, 20 and 30 to leave: they start at 10, 30 and 60.
    Ref<CommonProgressionSettings> Settings(const std::string& keys = "[[0, 10], [1, 20], [2, 30]]",
                                            const std::string& fields = "") {
        // The counter gives each call its own path, so settings made in one test never share an
        // asset.
        const std::string path = fmt::format("Test/Progression{}", ++_count);
        // Extra fields are inserted right after the key list, so a text that is not empty must
        // begin with a comma.
        AddContent(path + ".asset", fmt::format(R"({{"class": "CommonProgressionSettings",
                                                    "experienceToNextLevel": {}{}}})",
                                                keys, fields));
        return Load<CommonProgressionSettings>(path);
    }

    // A maxLevel of 0 sets no limit and leaves the whole curve in use. The handlers are added
    // after construction, so the log holds only what later changes raise.
    Owned<CommonProgressionController> Controller(Ref<CommonProgressionSettings> settings, int maxLevel = 0) {
        auto controller =
            MakeOwned<CommonProgressionController>(CommonProgressionInitInfo{std::move(settings), maxLevel});
        controller->OnLevelChanged.Add(
            [&log = _log](int from, int to) { log.push_back(fmt::format("{}>{}", from, to)); });
        controller->OnProgressEmptied.Add(Note("emptied"));
        return controller;
    }

    Ref<CommonProgressionUiController> Bar(const Ref<CommonProgressionController>& controller) {
        auto bar = SpawnOnCanvas(R"({"RectTransform": [400, 60],
            "CommonProgressionUiController": {"changeFillDuration": 1, "currentLevelText": "@Level",
                "nextLevelText": "@Next", "experienceText": "@Exp", "currentFillBar": "@Current",
                "fallingFillBar": "@Falling", "maxLevelSwitcher": {"enabledGameObjects": ["@Crown"]}},
            "children": {"Level": {"Label": {}, "TextUniversal": {}}, "Next": {"Label": {}, "TextUniversal": {}},
                         "Exp": {"Label": {}, "TextUniversal": {}}, "Falling": {"Image": {}},
                         "Current": {"Image": {}}, "Crown": {}}})")
                       ->GetComponent<CommonProgressionUiController>();
        // The bar has to be created, given its controller and shown in this order before a test
        // can read its labels.
        auto info = std::make_shared<ProgressionShowInfo>();
        info->controller = controller;
        bar->Create();
        bar->Initialize(info);
        bar->Show();
        return bar;
    }

    static std::string Text(const Ref<CommonProgressionUiController>& bar, const char* name) {
        return bar->GetSceneObject().Find(name)->GetComponent<TextUniversal>()->Text();
    }
    static float Fill(const Ref<CommonProgressionUiController>& bar, const char* name) {
        return bar->GetSceneObject().Find(name)->GetComponent<Image>()->FillAmount();
    }

    int _count = 0;
};

TEST_F(ProgressionTest, ValuesMapToLevelsByTheRunningTotalsOfTheCurve) {
    // The keys 10, 20 and 30 add up to 10, 30 and 60. The first total is the lowest value and not
    // zero, and three keys make 2 the highest level.
    const Ref<CommonProgressionSettings> settings = Settings();
    EXPECT_EQ(settings->MinValue, 10);
    EXPECT_EQ(settings->MaxLevelCurve, 2);
    EXPECT_EQ(settings->MaxLevel(), 2);
    EXPECT_EQ(settings->MaxValue(), 60);
    struct Case {
        float value;
        int level;
        float ratio;
    };
    // A boundary belongs to the level it opens, so 30 is level 1 with ratio 0. The highest level
    // has nothing after it, and there 60 counts as full with ratio 1.
    for (const Case& test : {Case{10, 0, 0}, Case{20, 0, 0.5f}, Case{29.99f, 0, 0.9995f}, Case{30, 1, 0},
                             Case{45, 1, 0.5f}, Case{60, 2, 1}}) {
        EXPECT_EQ(settings->LevelForValue(test.value), test.level) << test.value;
        EXPECT_NEAR(settings->RatioForValue(test.value), test.ratio, 0.0001f) << test.value;
    }
    // Halfway through level 1 is 30 + 0.5 x 30 = 45. At the highest level the ratio no longer
    // matters and the result stays 60.
    EXPECT_EQ(settings->ValueForRatio(0.5f, 1), 45);
    EXPECT_EQ(settings->ValueForRatio(0.5f, 2), 60);
    // The key at 1 is the way from 10 to 30, the start of level 1.
    EXPECT_EQ(settings->ExpForLevelUp(1), 20);

    Owned<CommonProgressionController> controller = Controller(settings);
    EXPECT_EQ(controller->CurrentValue(), 10);
    EXPECT_EQ(controller->CurrentLevel(), 0);
}

TEST_F(ProgressionTest, TheRunningTotalsAreStraightBetweenLevels) {
    // Uneven levels: a curved join would bend the totals between their keys, and near a boundary past it.
    const Ref<CommonProgressionSettings> settings = Settings("[[0, 1], [1, 400], [2, 1], [3, 400], [4, 2]]");
    float start = settings->MinValue;
    for (int level = 0; level < settings->MaxLevelCurve; ++level) {
        const float end = settings->ValueForLevel(level + 1);
        // The shares 0.01 and 0.99 lie close to the boundaries. For level 1, a share of 0.25 is
        // the value 401.25, and the curve must give 1.25 for it.
        for (const float share : {0.01f, 0.25f, 0.5f, 0.99f}) {
            const float value = start + (end - start) * share;
            EXPECT_NEAR(settings->LevelForExperience().Evaluate(value), float(level) + share, 0.0005f) << value;
            EXPECT_NEAR(settings->ExperienceForLevel().Evaluate(float(level) + share), value, 0.05f) << value;
            EXPECT_EQ(settings->LevelForValue(value), level) << value;
            EXPECT_NEAR(settings->RatioForValue(value), share, 0.001f) << value;
        }
        start = end;
    }
}

TEST_F(ProgressionTest, TheValueIsClampedToTheLevelsInUse) {
    // With level 1 as the limit, the highest value is that level's start, 30, so 50 is cut to 30
    // and already counts as the maximum.
    Owned<CommonProgressionController> capped = Controller(Settings(), 1);
    EXPECT_EQ(capped->MaxLevel(), 1);
    capped->SetCurrentValue(50);
    EXPECT_EQ(capped->CurrentValue(), 30);
    EXPECT_TRUE(capped->IsMax());

    Owned<CommonProgressionController> whole = Controller(Settings(), 0);
    EXPECT_EQ(whole->MaxLevel(), 2);
    whole->SetCurrentValue(1000);
    EXPECT_EQ(whole->CurrentValue(), 60);
    // A jump over several levels raises one event with its two ends: 0>2, not 0>1 and 1>2.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"0>1", "0>2"}));
}

TEST_F(ProgressionTest, OnlyALaterReturnToTheLowestValueEmptiesTheProgress) {
    Owned<CommonProgressionController> controller = Controller(Settings());
    controller->SetCurrentValue(40);
    // 2 lies below the lowest value and is raised to 10. The change of level is reported before
    // the emptied progress.
    controller->SetCurrentValue(2);
    EXPECT_EQ(controller->CurrentValue(), 10);
    EXPECT_THAT(TakeLog(), ElementsAre("0>1", "1>0", "emptied"));
}

// 60 is the start of the highest level. The fall to 40 counts only with the setting on, and the
// rise to 70 ends at 60 either way.
TEST_F(ProgressionTest, AFallAtTheHighestLevelIsIgnoredUnlessTheSettingsAllowIt) {
    for (const bool canDecrease : {false, true}) {
        Owned<CommonProgressionController> controller = Controller(
            Settings("[[0, 10], [1, 20], [2, 30]]", fmt::format(R"(, "canDecreaseOnMaxLevel": {})", canDecrease)));
        controller->SetCurrentValue(60);
        controller->SetCurrentValue(40);
        EXPECT_EQ(controller->CurrentValue(), canDecrease ? 40 : 60);
        controller->SetCurrentValue(70);
        EXPECT_EQ(controller->CurrentValue(), 60);
    }
}

TEST_F(ProgressionTest, TheBarRollsOverEveryLevelBoundaryOfOneChangeOnRealTime) {
    // Levels start at 10, 30, 60 and 100.
    Owned<CommonProgressionController> controller = Controller(Settings("[[0, 10], [1, 20], [2, 30], [3, 40]]"));
    // Set before the bar exists, so the bar opens at 20 without an animation. Its labels count
    // levels from 1.
    controller->SetCurrentValue(20);
    const Ref<CommonProgressionUiController> bar = Bar(controller.Get());
    EXPECT_EQ(Text(bar, "Level"), "Level 1");
    EXPECT_EQ(Text(bar, "Exp"), "20/30");

    struct Case {
        float to;
        const char* animated;
        int rollovers;
        float endFill;
        const char* endLevel;
    };
    // With game time stopped, the bar can move only if it runs on real time.
    Time::SetScale(0);
    // 75 lies in the level from 60 to 100, so the fill ends at 15 / 40 = 0.375 after passing 30
    // and 60. A rise moves the Current bar, and the way back to 20 moves the Falling one over the
    // same two boundaries.
    for (const Case& test : {Case{75, "Current", 2, 0.375f, "Level 3"}, Case{20, "Falling", 2, 0.5f, "Level 1"}}) {
        controller->SetCurrentValue(test.to);
        std::vector<std::string> levels;
        int rollovers = 0;
        float last = Fill(bar, test.animated);
        for (int frame = 0; frame < 90; ++frame) {
            Step();
            const float fill = Fill(bar, test.animated);
            // At a boundary the fill jumps between full and empty, so a change of more than half a
            // bar in one frame counts as a rollover.
            rollovers += std::abs(fill - last) > 0.5f;
            last = fill;
            // Records a label only when it changes, so passing two boundaries must leave exactly
            // three entries.
            if (levels.empty() || levels.back() != Text(bar, "Level"))
                levels.push_back(Text(bar, "Level"));
            // The label stays within the level that the bars pass through.
            const std::string points = Text(bar, "Exp");
            const auto slash = points.find('/');
            // The fallbacks differ so that a label with no readable numbers fails the check: -1 is
            // not at most -2.
            EXPECT_LE(ParseFloat(points.substr(0, slash)).value_or(-1),
                      ParseFloat(points.substr(slash + 1)).value_or(-2))
                << points;
        }
        EXPECT_EQ(rollovers, test.rollovers) << test.to;
        EXPECT_EQ(levels.size(), 3u) << test.to;
        EXPECT_FALSE(bar->IsChanging());
        EXPECT_NEAR(Fill(bar, "Current"), test.endFill, 0.001f);
        EXPECT_NEAR(Fill(bar, "Falling"), test.endFill, 0.001f);
        EXPECT_EQ(Text(bar, "Level"), test.endLevel);
        EXPECT_NEAR(bar->ShownValue(), test.to, 0.2f);
    }
    // The time scale is global, so it is put back for whatever runs next.
    Time::SetScale(1);
}

TEST_F(ProgressionTest, TheHighestLevelShowsItsOwnLabels) {
    Owned<CommonProgressionController> controller = Controller(Settings());
    const Ref<CommonProgressionUiController> bar = Bar(controller.Get());
    EXPECT_EQ(Text(bar, "Next"), "Level 2");
    EXPECT_FALSE(bar->GetSceneObject().Find("Crown")->IsActiveSelf());
    controller->SetCurrentValue(35);
    // Longer than the one-second fill, so the labels are read after the bar has come to rest.
    Run(1.5f);
    // 35 is in level 1, and the next level is already the highest, so it is named Max before it is
    // reached.
    EXPECT_EQ(Text(bar, "Next"), "Level Max");
    controller->SetCurrentValue(60);
    Run(1.5f);
    EXPECT_EQ(Text(bar, "Level"), "Level Max");
    // There is no level after the highest, so the next label names none.
    EXPECT_EQ(Text(bar, "Next"), "Level Max");
    EXPECT_TRUE(bar->GetSceneObject().Find("Crown")->IsActiveSelf());
    EXPECT_EQ(Fill(bar, "Current"), 1);

    // A hidden bar lets its controller go.
    bar->Hide();
    controller->SetCurrentValue(10);
    EXPECT_FALSE(bar->Controller());
    EXPECT_EQ(Fill(bar, "Current"), 1);
}

} // namespace
} // namespace framework
