/*
 * Tests the debug menu the way a user works it, by tapping its button, typing into fields and
 * choosing from lists, and then reads the managers that each entry should have changed. The menu
 * must be enabled between the start and the end of the boot, which the fixture takes care of. The
 * level tests also move the game through its states, since a chosen level is handled differently
 * during play. The final test steps the app at fixed rates to check the frame rate tracker.
 */
#include "app/composition.h"
#include "engine/assets/localization.h"
#include "engine/platform/clock.h"
#include "engine/platform/frame_pacing.h"
#include "framework/economy/currencies/currency_handlers.h"
#include "framework/levels/common_levels_manager.h"
#include "framework/player/player_clocks.h"
#include "framework/services/ads/advertisement_manager.h"
#include "framework/shell/debug/fps_counter.h"
#include "framework/shell/debug/marketing_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "game/game.h"
#include "game/hud/game_screen.h"
#include "game/results/result_screens.h"
#include "support/game_test.h"

namespace game {
namespace {

// Parts of the menu are found by their path below the manager's object, where each entry is named
// after its visible title. A changed title therefore breaks the lookup.
class DebugMenuTest : public GameTest {
protected:
    void BootWithMenu() {
        StartBoot();
        app::EnableDebugMenu();
        FinishBoot();
        Run(0.5f);
    }
    void Open() {
        BootWithMenu();
        TapOn(Part("Opener/Button"));
    }
    void Close() { TapOn(Part("Panel/Frame/Close")); }

    // The result is dereferenced at once, so the part must exist. A test that expects a part to be
    // missing has to call Find itself.
    static SceneObject& Part(const std::string& path) {
        return *MarketingManager::Instance()->GetSceneObject().Find(path);
    }
    static bool IsOpen() { return Part("Panel").IsActiveSelf(); }
    static SceneObject& InputOf(const std::string& entry) { return Part("Panel/Frame/Body/" + entry + "/Input"); }
    void Apply(const std::string& entry) { TapOn(Part("Panel/Frame/Body/" + entry + "/Apply")); }
    void Flip(const std::string& entry) { TapOn(InputOf(entry)); }

    void Enter(const std::string& entry, const std::string& text) {
        TapOn(InputOf(entry));
        // The length is read once, before the first backspace shortens the text, so the old
        // content is removed completely. Otherwise new text would be added to what the field held.
        for (size_t left = InputOf(entry).GetComponent<InputField>()->Text().size(); left > 0; --left)
            Service<Input>().OnKey.Raise(Key::Backspace);
        Service<Input>().OnText.Raise(text);
        Apply(entry);
    }

    // The list is searched after the tap that opens it. A failed assertion leaves only this
    // helper, so the calling test carries on without the choice being applied.
    void Choose(const std::string& entry, const std::string& option) {
        TapOn(InputOf(entry));
        const auto labels = InputOf(entry).Find("List")->GetComponentsInChildren<Label>();
        const auto found = std::ranges::find(labels, option, &Label::Text);
        ASSERT_NE(found, labels.end()) << option;
        TapOn(**found);
        Apply(entry);
    }
};

TEST_F(DebugMenuTest, IsThereOnlyWhenAskedFor) {
    Boot();
    Run(0.5f);
    EXPECT_FALSE(MarketingManager::HasInstance());
}

TEST_F(DebugMenuTest, TheButtonCanBeDraggedAndWorksWhileInvisible) {
    BootWithMenu();
    const SceneObject& button = Part("Opener/Button");
    const Vector2 start = button.GetComponentInParent<Canvas>()->WorldToScreen(button.Position());
    // The drag starts on the button and ends at 300, 300. It must move the button without counting
    // as a tap, so the panel stays closed until the real tap at the new place.
    Drag({start, {200, 400}, {300, 300}});
    EXPECT_FALSE(IsOpen());
    Tap({300, 300});
    ASSERT_TRUE(IsOpen());
    EXPECT_FALSE(Part("Opener").IsActiveSelf());

    Flip("Menu button visibility");
    Close();
    EXPECT_FALSE(IsOpen());
    // The button is only transparent and still takes input, otherwise hiding it would leave no way
    // back into the menu.
    EXPECT_EQ(button.GetComponent<CanvasGroup>()->Alpha(), 0);
    Tap({300, 300});
    EXPECT_TRUE(IsOpen());
}

TEST_F(DebugMenuTest, ChangesWhatIsShownAndHowOften) {
    // The language gets a term before the menu opens, as it has to be among the choices later on.
    Service<Localization>().SetTerm("Welsh", "Menu/Play", "Chwarae");
    Open();
    Flip("Ui visibility");
    EXPECT_EQ(ScreensManager::Instance()->MainCanvasGroup()->Alpha(), 0);
    Flip("Ui visibility");
    EXPECT_EQ(ScreensManager::Instance()->MainCanvasGroup()->Alpha(), 1);

    // Vertical sync is switched on first so that the 0 below proves that the frame limit turned it
    // off.
    Service<FramePacing>().SetVSyncCount(1);
    Enter("Max fps", "30");
    EXPECT_EQ(Service<FramePacing>().TargetFrameRate(), 30);
    EXPECT_EQ(Service<FramePacing>().VSyncCount(), 0);

    const Ref<Label> counter =
        ScreensManager::Instance()->GetScreen<FpsCounterScreen>()->GetComponentInChildren<Label>();
    EXPECT_FALSE(counter->IsActiveAndEnabled());
    Flip("FPS counter");
    Run(1.5f);
    EXPECT_TRUE(counter->IsActiveAndEnabled());
    EXPECT_EQ(counter->Text(), "60 FPS");

    Choose("Language", "Welsh");
    EXPECT_EQ(Translate("Menu/Play"), "Chwarae");
}

TEST_F(DebugMenuTest, AddsMoneyButNothingThatIsNotAFiniteNumber) {
    Open();
    const double money = MainMoneyHandler::Instance()->Balance(), premium = PremiumMoneyHandler::Instance()->Balance();
    Enter("Add money", "12.5");
    Enter("Add premium", "3");
    // NaN and Infinity are words that a number parser may accept, and 1e999 is too large for a
    // double. If one got through, the balance could not be used for sums any more.
    for (const char* text : {"lots", "", "NaN", "Infinity", "1e999"})
        Enter("Add money", text);
    ExpectError("Can't parse value");
    EXPECT_EQ(MainMoneyHandler::Instance()->Balance(), money + 12.5);
    EXPECT_EQ(PremiumMoneyHandler::Instance()->Balance(), premium + 3);
}

TEST_F(DebugMenuTest, TheAdsSwitchStartsAtTheSavedFlag) {
    const std::string entry = "Ads disabling (FALSE = ENABLED)";
    Open();
    EXPECT_FALSE(AdvertisementManager::Instance()->IsAdsDisabled());
    Flip(entry);
    // The second start must read the saved flag, and the switch has to show it. A switch that
    // started off would disagree with the manager.
    Restart();
    Open();
    EXPECT_TRUE(AdvertisementManager::Instance()->IsAdsDisabled());
    EXPECT_TRUE(InputOf(entry).GetComponent<Toggle>()->IsOn());
}

TEST_F(DebugMenuTest, MovesTheDateButNotOutOfTheCalendar) {
    // The difference from the real clock is the shift alone, so the test does not depend on the
    // day it runs.
    const auto offset = [] { return CommonDateManager::Instance()->Now() - Clock::Now(); };
    Open();
    Enter("Add date DAYS", "2");
    Enter("Add date HOURS", "-3");
    Enter("Add date MINUTES", "4");
    // The first count is the largest 32-bit integer. Three million days are over 8200 years and
    // 800000 are about 2190, so these leave the calendar at its end and at its beginning. A
    // refused entry must leave the earlier shift as it was.
    for (const char* days : {"2147483647", "3000000", "-800000"})
        Enter("Add date DAYS", days);
    ExpectError("years 1 to 9999");
    EXPECT_EQ(offset(), TimeSpan(2, -3, 4, 0));
    Apply("Clear DATE");
    EXPECT_EQ(offset(), TimeSpan());
}

TEST_F(DebugMenuTest, AChosenLevelStartsAtOnceUnlessOneIsBeingPlayed) {
    Open();
    CommonLevelsManager& levels = *CommonLevelsManager::Instance();
    GameStateManager& states = *GameStateManager::Instance();
    const CommonLocationsSettings& campaign = *levels.CurrentLocationsSettings();
    // Level numbers start at 1, so the count itself is the number of the last level.
    const LocatedLevel last = campaign.LevelInfoByNumber(campaign.LevelsCount()).value();
    const Ref<CommonLevel> first = levels.CurrentLevel();
    Choose("Choose level", last.Level->Name);
    Run(1);
    // A level is being played, so the choice must not replace it.
    EXPECT_EQ(levels.CurrentLevel(), first);

    const LocatedLevel second = campaign.LevelInfoByNumber(2).value();
    // Once the state is Finish the same action starts the chosen level and returns the state to
    // Game. The Menu state below behaves alike.
    states.SetGameState(GameState::Finish);
    Choose("Choose level", second.Level->Name);
    Run(1);
    EXPECT_EQ(states.GetGameState(), GameState::Game);
    EXPECT_EQ(levels.CurrentLevelInfo(), second.Level);

    states.SetGameState(GameState::Menu);
    Choose("Choose level", last.Level->Name);
    Run(1);
    EXPECT_EQ(states.GetGameState(), GameState::Game);
    EXPECT_EQ(levels.CurrentLevelInfo(), last.Level);
    EXPECT_EQ(levels.CurrentLocationInfo(), last.Location);
}

TEST_F(DebugMenuTest, AChosenLevelReplacesTheResultMenuAndBuildingScreens) {
    Open();
    CommonLevelsManager& levels = *CommonLevelsManager::Instance();
    ScreensManager& screens = *ScreensManager::Instance();
    const CommonLocationsSettings& campaign = *levels.CurrentLocationsSettings();
    // Counting starts after the tutorial and goes up by 2 per round, so each round picks a
    // different, ordinary level.
    int number = campaign.TutorialLevelsCount();
    for (const GameState state : {GameState::Finish, GameState::Menu, GameState::Guns}) {
        SCOPED_TRACE(static_cast<int>(state));
        // A lost level is finished through the level itself, so the real result screen comes up.
        // The other two states are set directly.
        if (state == GameState::Finish)
            levels.CurrentLevel()->FinishLevel(false);
        else
            GameStateManager::Instance()->SetGameState(state);
        Run(2.5f);
        ASSERT_EQ(GameStateManager::Instance()->GetGameState(), state);
        // The game screen must be gone before the choice, or finding it afterwards would prove
        // nothing.
        ASSERT_FALSE(screens.GetCurrentScreen<GameScreen>());

        const LocatedLevel chosen = campaign.LevelInfoByNumber(number += 2).value();
        Choose("Choose level", chosen.Level->Name);
        Run(2.5f);
        EXPECT_EQ(levels.CurrentLevelInfo(), chosen.Level);
        EXPECT_TRUE(screens.GetCurrentScreen<GameScreen>());
        EXPECT_EQ(screens.CurrentBlockType(), ScreenBlockType::None);
    }
}

TEST_F(DebugMenuTest, AChosenLevelPlaysWithItsOwnNumberAndLeavesTheProgressAlone) {
    Open();
    CommonLevelsManager& levels = *CommonLevelsManager::Instance();
    ScreensManager& screens = *ScreensManager::Instance();
    const CommonLocationsSettings& campaign = *levels.CurrentLocationsSettings();
    // The count is taken before anything is played and compared at the very end, after a chosen
    // level has been won.
    const int completed = CommonStatisticsManagerData::FullCompletedLevelsCount();
    // A lesson past the first, and an ordinary level well past the player.
    for (const std::string name : {"depot_3", "harbour_8"}) {
        SCOPED_TRACE(name);
        GameStateManager::Instance()->SetGameState(GameState::Menu);
        Run(1);
        const LocatedLevel chosen = campaign.LevelInfoByName(name).value();
        const int number = campaign.LevelNumber(*chosen.Location, *chosen.Level);
        Choose("Choose level", name);
        Run(2.5f);
        ASSERT_EQ(levels.CurrentLevelInfo(), chosen.Level);
        // The index starts at 0 and the number at 1, so the two differ by one for the same level.
        EXPECT_EQ(levels.CurrentLevel()->LevelIndex(), number - 1);
        EXPECT_EQ(levels.CurrentLevelAnalytics().LevelNumber, number);
        // Only the ordinary level is played to a win. The lesson is checked just for its index and
        // number.
        if (name != "harbour_8")
            continue;

        levels.CurrentLevel()->FinishLevel(true);
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(screens.GetCurrentScreen<WinScreen>()); }, 5));
        const auto texts = screens.GetCurrentScreen<WinScreen>()->GetComponentsInChildren<TextUniversal>();
        EXPECT_TRUE(std::ranges::any_of(texts, [&](const Ref<TextUniversal>& text) {
            // The win screen leaves the tutorial levels out of its count, so the shown number is
            // smaller than the campaign number.
            return text->Text() == fmt::format("Level {}", number - campaign.TutorialLevelsCount());
        }));
    }
    EXPECT_EQ(CommonStatisticsManagerData::FullCompletedLevelsCount(), completed);
}

TEST_F(DebugMenuTest, AGameCanAddAndRemoveEntries) {
    Open();
    std::vector<float> speeds;
    const auto entry = std::make_shared<FloatFieldElement>("Speed", [&](float speed) { speeds.push_back(speed); });
    MarketingManager::Instance()->AddElement(entry);
    // The step gives the menu a frame to build the new entry before the test types into it, and
    // the removal below gets one too.
    Step();
    Enter("Speed", "0.25");
    EXPECT_THAT(speeds, testing::ElementsAre(0.25f));
    // Removal takes the same pointer that was added, so whoever adds an entry has to keep it.
    MarketingManager::Instance()->RemoveElement(entry);
    Step();
    EXPECT_FALSE(Part("Panel/Frame/Body").Find("Speed"));
}

using FpsTrackerTest = GameTest;

TEST_F(FpsTrackerTest, LogsTheLowestRateOfEachSecondOnce) {
    // Each frame lasts 1 / rate seconds, so as many frames as the rate make one second. With 64
    // and 16 the steps are exact binary fractions, and their sums meet each second without
    // rounding error.
    const auto run = [this](int frames, int rate) {
        while (frames-- > 0)
            App().Step(1.0f / static_cast<float>(rate));
    };
    const Ref<FpsTracker> tracker =
        Spawn(R"({"FpsTracker": {"isDebug": true, "debugTrackTime": 2.5}})")->GetComponent<FpsTracker>();
    FpsCounterManager::Instance();
    // Two seconds at 64 let the smoothed rate settle. Nothing is recorded yet, so the average
    // stays at 0.
    run(128, 64);
    EXPECT_EQ(tracker->AvgFps(), 0);

    tracker->StartTrack();
    run(64, 64);
    // The smoothed rate has not quite come down to 16 after one second of it.
    run(16, 16);
    EXPECT_EQ(tracker->MinFps(), 19);
    // The average is a whole-number division, 83 / 2 = 41.
    EXPECT_EQ(tracker->AvgFps(), (64 + 19) / 2);
    // Eight frames at 16 add half a second, which brings the total to the tracked 2.5 seconds and
    // triggers the log. The unfinished third second gets no line.
    run(8, 16);
    EXPECT_THAT(Infos(), testing::ElementsAre("==========\n1, 64\n2, 19\n"));
    // Tracking has already ended by itself, so finishing it again must not log a second time.
    tracker->FinishTrack();
    EXPECT_EQ(Infos().size(), 1);
}

} // namespace
} // namespace game
