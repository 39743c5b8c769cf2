/*
 * Opens each meta example from the hub in turn, works it by taps and checks its results, at three
 * screen sizes. The fixture boots the example scene and resizes it; the one long test then goes
 * through fever, timing meter, wheel, stats and experience bar, going back to the hub after each,
 * because Open looks for its button there. Between the steps Look keeps a picture and examines the
 * visible labels, so wording and layout are checked in the states that the taps produce.
 */
#include <regex>

#include "app/composition.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "examples/hub/example_hub_screen.h"
#include "examples/meta/experience_example_screen.h"
#include "examples/meta/fever_example_screen.h"
#include "examples/meta/fortune_wheel_example.h"
#include "examples/meta/stats_example_screen.h"
#include "examples/meta/timing_example_screen.h"
#include "framework/economy/progression/common_progression_ui_controller.h"
#include "framework/ui/screens/screens_manager.h"
#include "support/game_test.h"

namespace examples {
namespace {

// Gives the suite readable test names, such as 540x960. Only letters, digits and underscores are
// allowed in them, which this form respects.
std::string SizeName(const testing::TestParamInfo<Vector2Int>& size) {
    return fmt::format("{}x{}", size.param.x, size.param.y);
}

/// The example scene at one of the sizes that the game is made for, each meta example opened from the hub and used.
class MetaExamplesTest : public GameTest, public testing::WithParamInterface<Vector2Int> {
protected:
    // The resize comes after the boot, so the scene has to adapt to the new size; the run gives it
    // time to do so before the test looks at it.
    MetaExamplesTest() {
        app::StartExamples();
        FinishBoot();
        App().Resize(GetParam());
        Run(0.5f);
    }

    static ScreensManager& Screens() { return *ScreensManager::Instance(); }

    /// By a path below the screen, or by a name of its own.
    static Ref<SceneObject> Find(const CanvasVisualBase& screen, std::string_view name) {
        // A slash decides how the name is read. A path is followed from the screen's root; a bare
        // name is searched among all children, inactive ones included, and the first match wins.
        // Names that occur more than once, such as Text, therefore need a path.
        if (name.find('/') != std::string_view::npos)
            return screen.GetSceneObject().Find(name);
        for (const auto& object : screen.GetComponentsInChildren<RectTransform>(Search::IncludeInactive))
            if (object->GetSceneObject().Name() == name)
                return &object->GetSceneObject();
        ADD_FAILURE() << "nothing is called " << name;
        return {};
    }
    static std::string TextOf(const CanvasVisualBase& screen, std::string_view name) {
        return Find(screen, name)->GetComponent<Label>()->Text();
    }

    void Tap(const CanvasVisualBase& screen, std::string_view name, float settle = 0.3f) {
        TapOn(*Find(screen, name));
        Run(settle);
    }

    /// Opens an example from the hub.
    template <class T>
    Ref<T> Open(std::string_view button) {
        // Waits longer than an ordinary tap, since a change of screen has to finish before the
        // current screen is asked for.
        Tap(*Screens().GetCurrentScreen<ExampleHubScreen>(), button, 0.6f);
        Ref<T> screen = Screens().GetCurrentScreen<T>();
        EXPECT_TRUE(screen) << button;
        return screen;
    }
    void Close(const CanvasVisualBase& screen) {
        Tap(screen, "Close", 0.6f);
        EXPECT_TRUE(Screens().GetCurrentScreen<ExampleHubScreen>());
    }

    /// Keeps a picture, and checks that every text shown is worded and lies on the screen.
    void Look(const std::string& name) {
        // The size is part of the name, so the runs at different sizes do not overwrite each
        // other's pictures.
        SaveScreenshot(fmt::format("meta_{}_{}x{}", name, GetParam().x, GetParam().y));
        const Vector2 screen = Vector2(Screen::Size());
        // Matches words joined by slashes, the shape of a term that was not replaced by its
        // wording. As regex_match needs the whole text to fit, a text such as "5/10" or a sentence
        // containing a slash passes. Static, so that it is compiled once.
        static const std::regex rawTerm(R"([A-Za-z]+(/[A-Za-z0-9]+)+)");
        const Ref<Canvas> canvas = Screens().MainCanvas();
        // Searches from the main canvas and not from one screen, so labels of whatever else is
        // open on it are checked too.
        for (const Ref<Label>& label : canvas->GetComponentsInChildren<Label>()) {
            const std::string& text = label->Text();
            if (text.empty() || !label->GetSceneObject().IsActiveInHierarchy())
                continue;
            // A brace left in the text means a placeholder that was never filled in.
            EXPECT_EQ(text.find('{'), std::string::npos) << name << ": " << text;
            EXPECT_FALSE(std::regex_match(text, rawTerm)) << name << ": " << text;
            const auto corners = RectTransform::Of(label->GetSceneObject())->WorldCorners();
            // Two opposite corners are enough to tell whether an upright rectangle lies inside the
            // screen.
            for (const Vector3& corner : {corners[0], corners[2]}) {
                const Vector2 point = canvas->WorldToScreen(corner);
                // Allows less than one pixel over each edge for rounding: at a width of 540, x may
                // lie between -1 and 541.
                EXPECT_TRUE(point.x > -1 && point.x < screen.x + 1 && point.y > -1 && point.y < screen.y + 1)
                    << name << ": \"" << text << "\" runs off the screen";
            }
        }
    }
};

TEST_P(MetaExamplesTest, EachMetaExampleIsReachedFromTheHubAndWorks) {
    Look("hub");

    // The fever: charged to full, started, and over after its five seconds.
    const Ref<FeverExampleScreen> fever = Open<FeverExampleScreen>("Fever");
    Look("fever");
    // Charges until Start appears, but ten times at most, so a fever that never fills fails at the
    // assertion below instead of looping for ever.
    for (int i = 0; i < 10 && !Find(*fever, "Start")->IsActiveInHierarchy(); ++i)
        Tap(*fever, "Charge", 0.05f);
    ASSERT_TRUE(Find(*fever, "Start")->IsActiveInHierarchy());
    Look("fever_ready");
    Tap(*fever, "Start", 1);
    EXPECT_TRUE(fever->Model()->IsActive());
    EXPECT_TRUE(Find(*fever, "Word")->IsActiveInHierarchy());
    Look("fever_active");
    // With the second already run after the tap on Start this makes 5.5 s, just past the fever's
    // five.
    Run(4.5f);
    EXPECT_FALSE(fever->Model()->IsActive());
    EXPECT_FALSE(Find(*fever, "Word")->IsActiveInHierarchy());
    EXPECT_EQ(TextOf(*fever, "Count"), "Fevers left: 2");
    Close(*fever);

    // The timing meter: stopped, graded, and started again.
    const Ref<TimingExampleScreen> timing = Open<TimingExampleScreen>("Timing");
    // Lets the meter move for a moment before it is stopped.
    Run(0.4f);
    Look("timing");
    Tap(*timing, "Stop");
    // Where the meter stops is not fixed, so any number of coins is accepted, with a multiplier of
    // 1, 2 or 5.
    EXPECT_THAT(TextOf(*timing, "Result"), testing::MatchesRegex(R"(.* [0-9]+ coins \(x[125]\))"));
    // One button does both jobs: stopped, it offers "Again", and the next tap on it starts the
    // meter and brings back "Stop".
    EXPECT_EQ(TextOf(*timing, "Safe/Body/Stop/Text"), "Again");
    Look("timing_stopped");
    Tap(*timing, "Stop");
    EXPECT_EQ(TextOf(*timing, "Safe/Body/Stop/Text"), "Stop");
    Close(*timing);

    // The wheel: spun, and stopped on the prize that it names.
    const Ref<WheelExampleScreen> wheel = Open<WheelExampleScreen>("Wheel");
    Look("wheel");
    Tap(*wheel, "Spin", 0.5f);
    EXPECT_TRUE(wheel->Wheel()->IsSpinning());
    // Hidden during the spin, so a second spin cannot be started by a tap before the first has
    // ended.
    EXPECT_FALSE(Find(*wheel, "Spin")->IsActiveSelf());
    Look("wheel_spinning");
    // The length of a spin is not assumed; the test waits for its end, for up to 20 s.
    ASSERT_TRUE(RunUntil([&] { return !wheel->Wheel()->IsSpinning(); }, 20));
    Run(0.2f);
    EXPECT_TRUE(Find(*wheel, "Spin")->IsActiveSelf());
    // The prize is read from the slice where the wheel came to rest, so the check holds whichever
    // slice it is. The index is used after the spin has ended, when it is final.
    const PrizeSliceConfiguration& prize =
        wheel->Wheel()->Config().sliceConfigurations[wheel->Wheel()->CurrentSliceIndex];
    EXPECT_NE(TextOf(*wheel, "Result").find(std::to_string(prize.amount)), std::string::npos)
        << TextOf(*wheel, "Result");
    Look("wheel_prize");
    Close(*wheel);

    // The stats: an item previews its gain and its loss, and equipping applies them.
    const Ref<StatsExampleScreen> stats = Open<StatsExampleScreen>("Stats");
    // Equip looks unavailable until an item is chosen, and again once it is equipped.
    const auto equipLooksReady = [&] {
        // Readiness is judged by looks alone: the green sprite means that Equip can be used.
        return Find(*stats, "Equip")->GetComponent<Image>()->GetSprite() == Load<Sprite>("Art/UI/button_green");
    };
    EXPECT_FALSE(equipLooksReady());
    Tap(*stats, "Hammer");
    EXPECT_TRUE(equipLooksReady());
    // Returns the bar's three fills in the order Current, Add, Less; the indices below follow it.
    const auto fills = [&](PlayerCharacteristicsType type) {
        const Ref<PlayerCharacteristicsUiElement> bar =
            stats->GetComponentInChildren<PlayerCharacteristicsUiController>()->Bar(type);
        auto fill = [&](const char* part) {
            return bar->GetSceneObject().Find(std::string("Track/") + part)->GetComponent<Image>()->FillAmount();
        };
        return std::array{fill("Current"), fill("Add"), fill("Less")};
    };
    // A change shows as the part by which another fill is longer than Current: Add for a gain,
    // Less for a loss. The hammer gives damage and costs speed.
    EXPECT_GT(fills(PlayerCharacteristicsType::Damage)[1], fills(PlayerCharacteristicsType::Damage)[0]);
    EXPECT_GT(fills(PlayerCharacteristicsType::Speed)[2], fills(PlayerCharacteristicsType::Speed)[0]);
    Look("stats_preview");
    Tap(*stats, "Armour");
    // Choosing another item replaces the preview: Add is level with Current again, so nothing of
    // the hammer's damage is left.
    EXPECT_EQ(fills(PlayerCharacteristicsType::Damage)[1], fills(PlayerCharacteristicsType::Damage)[0]);
    Tap(*stats, "Equip");
    EXPECT_FALSE(equipLooksReady());
    // The armour brings health to 95, and taking it off below returns it to 50, so its share is 45
    // and none of it may stay behind.
    EXPECT_EQ(PlayerCharacteristicsManager::Instance()->ValueForType(PlayerCharacteristicsType::Health), 95);
    EXPECT_EQ(PlayerCharacteristicsManager::Instance()->ValueForType(PlayerCharacteristicsType::Speed), 2);
    Look("stats_equipped");
    Tap(*stats, "TakeOff");
    EXPECT_EQ(PlayerCharacteristicsManager::Instance()->ValueForType(PlayerCharacteristicsType::Health), 50);
    Close(*stats);

    // The experience bar: one big gain rolls over two levels.
    const Ref<ExperienceExampleScreen> experience = Open<ExperienceExampleScreen>("Experience");
    Look("experience");
    Tap(*experience, "Big", 0.5f);
    Look("experience_rolling");
    const Ref<CommonProgressionUiController> bar = experience->GetComponentInChildren<CommonProgressionUiController>();
    // The bar rolls on over many frames and its texts are settled at the end, so they are read
    // once it has stopped changing.
    ASSERT_TRUE(RunUntil([&] { return !bar->IsChanging(); }, 5));
    EXPECT_EQ(TextOf(*experience, "Safe/Body/Panel/Badge/Level"), "Level 3");
    EXPECT_EQ(TextOf(*experience, "Notice"), "Level up! Welcome to level 3.");
    Look("experience_level3");
    Tap(*experience, "Lose", 0.2f);
    ASSERT_TRUE(RunUntil([&] { return !bar->IsChanging(); }, 5));
    EXPECT_EQ(TextOf(*experience, "Notice"), "Down to level 2.");
    EXPECT_EQ(TextOf(*experience, "Safe/Body/Panel/Badge/Level"), "Level 2");
    // More gains than the remaining levels can take. The taps come 0.2 s apart without waiting for
    // the bar, so it must also cope with gains that arrive in quick succession.
    for (int i = 0; i < 4; ++i)
        Tap(*experience, "Big", 0.2f);
    ASSERT_TRUE(RunUntil([&] { return !bar->IsChanging(); }, 5));
    // At the top there is no next level to name, so the badge and the line for the next level show
    // the same words.
    EXPECT_EQ(TextOf(*experience, "Safe/Body/Panel/Badge/Level"), "Top level");
    EXPECT_EQ(TextOf(*experience, "Safe/Body/Panel/Next"), "Top level");
    Look("experience_top");
    Tap(*experience, "Reset", 0.2f);
    EXPECT_EQ(TextOf(*experience, "Notice"), "Back at the very start.");
    Close(*experience);
}

// The whole test runs once for each size, with a fixture and a boot of its own.
INSTANTIATE_TEST_SUITE_P(Sizes, MetaExamplesTest,
                         testing::Values(Vector2Int{540, 960}, Vector2Int{540, 1260}, Vector2Int{768, 1024}), SizeName);

} // namespace
} // namespace examples
