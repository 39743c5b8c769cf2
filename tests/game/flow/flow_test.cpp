/*
 * Drives the booted game through its states, levels, covers, screens, music, rewards and saves.
 * The fixture waits for the first level to start, so a test begins inside it. The levels manager,
 * state manager and screens manager are singletons whose shared state the tests both change and
 * inspect. Covers, loading and sound take time, so frames are let pass with Run, Step or RunUntil
 * before a result is read. A level picked by hand is handed over before the transition that
 * creates it.
 */
#include "engine/assets/copies_ahead.h"
#include "engine/assets/localization.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"
#include "framework/economy/currencies/currency_handlers.h"
#include "framework/save/tolmira_save.h"
#include "framework/settings/config_registry.h"
#include "framework/settings/guid_utils.h"
#include "framework/shell/audio/audio_system.h"
#include "framework/ui/screens/screens_manager.h"
#include "game/board/exit/level_finish_controller.h"
#include "game/board/level/level.h"
#include "game/board/level/level_startup_controller.h"
#include "game/covers.h"
#include "game/flow/game_game_state_entity.h"
#include "game/flow/hud_conditions.h"
#include "game/flow/levels_manager.h"
#include "game/hud/game_screen.h"
#include "game/hud/level_info_popup.h"
#include "game/local_game_state_manager.h"
#include "game/music/music_controller.h"
#include "game/results/result_screens.h"
#include "support/game_test.h"

namespace game {
namespace {

/// The whole game, from its start to its first level.
class FlowTest : public GameTest {
protected:
    FlowTest() {
        Boot();
        // HasInstance comes first, because Levels() follows the instance without a check and the
        // manager appears some time into the boot.
        RunUntil([] { return CommonLevelsManager::HasInstance() && Levels().IsLevelStarted.Value(); });
    }

    static LevelsManager& Levels() { return *CommonLevelsManager::SpecificInstance<LevelsManager>(); }
    static LocalGameStateManager& States() { return *GameStateManager::SpecificInstance<LocalGameStateManager>(); }
    template <class Cover>
    static bool IsUp() {
        return ScreensManager::Instance()->GetScreen<Cover>()->IsActive();
    }
    // Gives one name for each source that is playing, so two tunes sounding at once show up as two
    // names.
    static std::vector<std::string> Tunes() {
        std::vector<std::string> names;
        for (const auto& source : MusicAudioSystem::Instance()->Pool().Sources())
            if (source->IsPlaying())
                names.push_back(source->CurrentUnit()->Name());
        return names;
    }
};

TEST_F(FlowTest, EverySaveClassIsLoadedAndSavedInItsPlace) {
    // The classes that the table may hold, in the order of every pass; a class of the table outside this list is
    // not checked.
    const std::vector<std::string> order{"AdvertisementManagerSaveData",
                                         "MusicAudioSaveData",
                                         "SfxAudioSaveData",
                                         "ResourceDeepLinkSaveData",
                                         "CommonLevelsManagerSaveData",
                                         "CommonTutorialManagerSaveData",
                                         "SkinShopNotificationData",
                                         "GameExitManagerSaveData",
                                         "SessionManagerSaveData",
                                         "DummySpecificStatisticsSaveData",
                                         "CommonStatisticsManagerData",
                                         "CommonDateSaveData",
                                         "FeverModeSettingsSaveData",
                                         "IdleControllerPlayerData",
                                         "InAppManagerSaveData",
                                         "OffersManagerSaveData",
                                         "RateManagerSaveData",
                                         "ExampleSkinSaveData",
                                         "KeysCurrencySaveData",
                                         "MainCurrencySaveData",
                                         "PremiumCurrencySaveData",
                                         "ShopSectionSaveData",
                                         "AnalyticsSaveData",
                                         "BuildingManagerSaveData",
                                         "InventorySaveData",
                                         "LevelExtensionSaveData",
                                         "GameLivesSaveData",
                                         "MenuSaveData",
                                         "BuildingCurrencySaveData",
                                         "TapticPlugin.TapticManagerSaveData",
                                         "Tolmira.Save.OwnTolmiraSaveData",
                                         "Tolmira.Idle.IdleProgressionManagerSaveData"};
    std::vector<std::string> table;
    // Reduces the table to the listed classes, keeping its own order.
    for (const TolmiraSave::SaveClass& type : *TolmiraSave::Classes)
        if (std::ranges::find(order, type.fullName) != order.end())
            table.push_back(type.fullName);
    std::vector<std::string> expected = order;
    // Reduces the list to classes that the table has, keeping the list's order. The two agree only
    // if the shared classes come in the same order and none twice: a table of C, A against a list
    // of A, B, C gives C, A and A, C, which differ.
    std::erase_if(expected, [&](const std::string& name) { return std::ranges::find(table, name) == table.end(); });
    EXPECT_EQ(table, expected);
    // Without a minimum, an empty table would match an empty expectation.
    EXPECT_GE(table.size(), 20u);
}

TEST_F(FlowTest, AFreshGameStartsInALevelToTheTutorialTune) {
    EXPECT_EQ(States().GetGameState(), GameState::Game);
    EXPECT_EQ(Levels().CurrentLevelInfo()->Number, 1);
    // Gives the tune time to start, since the level can be running before its music.
    Run(2);
    EXPECT_THAT(Tunes(), testing::ElementsAre("TutorialMusic"));
}

TEST_F(FlowTest, TheStateChangesBehindTheCoverAndTheNewestRequestWins) {
    std::string trace;
    States().ShowTransition(GameState::Guns, [&] { trace += "guns"; });
    // Asked for before the first request has changed anything, so it replaces that one, and the
    // callback for Guns is dropped with it.
    States().ShowTransition(GameState::Shop, [&] { trace += "shop"; });
    Run(0.15f);
    // After 0.15 seconds the cover is still growing, and the old state must stay until it hides
    // the screen.
    EXPECT_EQ(States().GetGameState(), GameState::Game);
    RunUntil([] { return States().GetGameState() == GameState::Shop; });
    EXPECT_EQ(trace, "shop");
    // The state has changed while the cover is still up, so the player does not see the switch.
    EXPECT_TRUE(IsUp<TransitionPopup>());
    Run(0.5f);
    EXPECT_FALSE(IsUp<TransitionPopup>());
    // The cover also blocks input, and that block has to go together with it.
    EXPECT_FALSE(HasFlag(ScreensManager::Instance()->CurrentBlockType(), ScreenBlockType::Transition));

    const auto chosen = Levels().CurrentLocationsSettings()->LevelInfoByNumber(2).value();
    // Location and level are both left with the Game state before the transition, as they are read
    // when the state is entered.
    GameGameStateEntity::Instance()->SetCreateLocationInfo(chosen.Location);
    GameGameStateEntity::Instance()->SetCreateLevelInfo(chosen.Level);
    States().ShowTransition(GameState::Game, [&] { trace = "game"; });
    RunUntil([] { return States().GetGameState() == GameState::Game; });
    Run(0.2f);
    // On the way into a level the callback comes later than the state: not yet after 0.2 seconds,
    // but done after 0.4.
    EXPECT_EQ(trace, "shop");
    Run(0.2f);
    EXPECT_EQ(trace, "game");
    EXPECT_EQ(Levels().CurrentLevelInfo(), chosen.Level);
}

TEST_F(FlowTest, TheLevelThatACoverLeadsToIsLoadedWhileTheCoverGrows) {
    States().ShowTransition(GameState::Shop);
    RunUntil([] { return States().GetGameState() == GameState::Shop; });
    Run(0.5f);
    const auto chosen = Levels().CurrentLocationsSettings()->LevelInfoByNumber(3).value();
    Content& content = Service<Content>();
    // The list of paths is taken once, so both counts are made over the same assets.
    const std::vector<std::string> paths = content.AllPaths();
    const auto loaded = [&] {
        return std::ranges::count_if(paths, [&](const auto& path) { return content.IsLoaded(path); });
    };
    const auto before = loaded();

    GameGameStateEntity::Instance()->SetCreateLocationInfo(chosen.Location);
    GameGameStateEntity::Instance()->SetCreateLevelInfo(chosen.Level);
    States().ShowTransition(GameState::Game);
    // The level is made in the frame that enters its state; what was loaded before that, the cover hid.
    auto covered = before;
    RunUntil([&] {
        // Sampled only while the state is still Shop, so the last sample leaves out what making
        // the level loads by itself.
        if (States().GetGameState() == GameState::Shop)
            covered = loaded();
        return States().GetGameState() == GameState::Game;
    });
    // More assets than before the transition proves that loading began under the cover.
    EXPECT_GT(covered, before);
    Run(0.1f);
    EXPECT_EQ(Levels().CurrentLevelInfo(), chosen.Level);
    EXPECT_TRUE(content.IsLoaded(chosen.Level->LevelPrefabAsset.ResourcePath()));
}

TEST_F(FlowTest, TheLettersOfTheGoalThatALevelsCardTellsAreMadeAsTheLevelIsLoadedAhead) {
    // The first level whose card tells a goal with a letter not made yet.
    Font& font = Font::Default();
    // A letter counts as made if it has no width, like a space, if its field is being made ahead,
    // or if the field is there.
    const auto isMade = [&](std::string_view text) {
        return std::ranges::all_of(DecodeUtf8(text), [&](char32_t letter) {
            const Font::Glyph& glyph = font.GetGlyph(letter);
            return glyph.rect.width == 0 || glyph.isFieldAhead || !glyph.field.empty();
        });
    };
    std::optional<LocatedLevel> chosen;
    std::string goal;
    // Starts at 2, as level 1 is being played and its letters are in use. A level whose goal is
    // empty or fully made is reset, which keeps the loop going until one fits or the numbers run
    // out.
    for (int number = 2; !chosen; ++number) {
        chosen = Levels().CurrentLocationsSettings()->LevelInfoByNumber(number);
        ASSERT_TRUE(chosen) << "no level's goal has new letters";
        goal = Translate(
            Load<Level>(chosen->Level->LevelPrefabAsset.ResourcePath())->GetLevelTargetController()->LevelGoalText());
        if (goal.empty() || isMade(goal))
            chosen.reset();
    }

    // As while a cover grows. With no window, no letter is in an atlas, so every one is made ahead.
    const Task preload = Levels().PreloadLevel({.LocationInfo = chosen->Location, .LevelInfo = chosen->Level});
    RunUntil([&] { return preload.IsDone(); });
    EXPECT_TRUE(isMade(goal)) << goal;
}

/// A level's objects as text: their names, flags, places and the classes of their components, but none of what
/// chance chose as it was made.
std::string DescribeTree(const SceneObject& object) {
    // Places are written to three decimals, so tiny rounding differences between two builds do not
    // count.
    const Vector3 at = object.Offset();
    std::string text =
        fmt::format("{}{} at {:.3f},{:.3f}:", object.Name(), object.IsActiveSelf() ? "" : " (off)", at.x, at.y);
    for (const auto& component : object.ComponentList()) {
        // Through a reference to a polymorphic object, typeid gives the actual class and not
        // Component.
        const Component& itself = *component;
        text += " " + TypeName(typeid(itself));
    }
    // What the pools hand out there depends on what the levels before left in them.
    if (object.Name() == "Spawned")
        return text;
    // Children are written in their order and in braces, so a swapped or misplaced child changes
    // the text even when the same objects are there.
    for (const Ref<SceneObject>& child : object.Children())
        text += " {" + DescribeTree(*child) + "}";
    return text;
}

TEST_F(FlowTest, ALevelMadeFromCopiesMadeAheadIsTheLevelMadeAtOnce) {
    const auto chosen = Levels().CurrentLocationsSettings()->LevelInfoByNumber(3).value();
    const CommonCreateLevelInfo request{.LocationInfo = chosen.Location, .LevelInfo = chosen.Level};
    // A live view of the copies: its counts change as PreloadLevel adds copies and CreateLevel
    // uses or drops them.
    const CopiesAhead& ahead = Service<CopiesAhead>();
    // Each level as it stands when it is made.
    std::vector<std::string> made;
    // Notes the tree at the moment of creation, before frames can move or animate anything.
    Levels().OnLevelCreated.Add(
        &Levels(), [&](const Ref<CommonLevel>& level) { made.push_back(DescribeTree(level->GetSceneObject())); });
    // Made at once, twice, so that the pools hold what they will hold when it is made again.
    for (int time = 0; time < 2; ++time) {
        Levels().CreateLevel(request);
        Step();
    }
    // As while a cover grows; its last frames may come before all is copied, and the rest is then made at once.
    const Task preload = Levels().PreloadLevel(request);
    RunUntil([&] { return preload.IsDone(); });
    EXPECT_GT(ahead.Count(), 20) << "the board's cells are copied ahead";
    // And what setting the level up copies after its board: its opening, its exit and the exit's gate and lock.
    const Ref<Level> original = chosen.Level->Load().As<Level>();
    // The loaded prefab, not a level in play. Copies are counted by the template they were made
    // from, so the templates must come from here.
    ASSERT_TRUE(original);
    EXPECT_EQ(ahead.CountOf(original->StartupController()->ContainerTemplate()->GetSceneObject()), 1);
    for (const Ref<Component>& prefab : original->FinishController()->Templates())
        EXPECT_EQ(ahead.CountOf(prefab->GetSceneObject()), 1) << prefab->GetSceneObject().DebugName();
    Levels().CreateLevel(request);
    // Making a level empties the store, so copies do not pile up from one level to the next.
    EXPECT_EQ(ahead.Count(), 0) << "what the level did not take went with its making";
    ASSERT_EQ(made.size(), 3u);
    // Compared with the second level and not the first, which was made while the pools held less.
    EXPECT_EQ(made[2], made[1]);

    // Copies made for a level that is not made go when another is.
    const Task unused = Levels().PreloadLevel(request);
    RunUntil([&] { return unused.IsDone(); });
    EXPECT_GT(ahead.Count(), 0);
    // Another level is made than the one prepared. Its making must still clear the copies that it
    // has no use for.
    Levels().CreateLevel({.LocationInfo = chosen.Location,
                          .LevelInfo = Levels().CurrentLocationsSettings()->LevelInfoByNumber(4)->Level});
    EXPECT_EQ(ahead.Count(), 0);
}

TEST_F(FlowTest, TheFrameThatMakesALevelTakesEveryPictureThatItMakesFromThoseStartedAsItWasBuilt) {
    // Puts the first level's pictures into the atlas, so that the later count covers just what the
    // new level adds.
    App().Draw();
    const Renderer& renderer = *App().GetRenderer();
    // A level of another district, whose cells and backdrop are not in the atlas yet.
    const std::string district = Level::Current()->LevelInfo()->LevelPrefabAsset.ResourcePath();
    std::optional<LocatedLevel> chosen;
    for (int number = 2; !chosen; ++number) {
        chosen = Levels().CurrentLocationsSettings()->LevelInfoByNumber(number);
        ASSERT_TRUE(chosen) << "every level is of one district";
        // Compares the folders of the two prefabs: a/b/c.prefab is cut at its last slash to a/b. A
        // level in the same folder is reset and the search goes on.
        if (chosen->Level->LevelPrefabAsset.ResourcePath().substr(0, district.rfind('/')) ==
            district.substr(0, district.rfind('/')))
            chosen.reset();
    }
    Levels().CreateLevel({.LocationInfo = chosen->Location, .LevelInfo = chosen->Level});
    // Nothing is stepped between making the level and drawing it, so this is its first picture.
    App().Draw();
    EXPECT_GE(renderer.RastersMade(), 5) << "its cells and backdrop are new";
    // Equal counts mean that no picture had to be started during the draw itself, which would hold
    // that frame up.
    EXPECT_EQ(renderer.RastersTakenAhead(), renderer.RastersMade());
}

TEST_F(FlowTest, ALevelIsFramedAsItIsMadeSoThatItsFirstPictureShowsTheBoardAtItsSize) {
    Levels().CreateLevel({});
    const Camera& camera = *Level::Current()->GetCameraController()->CurrentCamera();
    // Measures the zoom as the distance on screen between two points one unit apart.
    const auto pixelsPerUnit = [&] { return camera.WorldToScreenPoint({1, 0, 0}).x - camera.WorldToScreenPoint({}).x; };
    // Read before any frame has passed, so it is the framing that the making of the level chose.
    const float framed = pixelsPerUnit();
    Step(3);
    // One hundredth is allowed: at 100 pixels to a unit, anything from 99 to 101 passes.
    EXPECT_NEAR(pixelsPerUnit(), framed, framed * 0.01f);
}

TEST_F(FlowTest, AWonLessonLeadsStraightToTheNextLevel) {
    AddContent("Test/Lesson.prefab", R"({"CommonLevel": {"tutorialType": "Default"}})");
    // A level refers to its prefab by guid, so the added prefab has to be entered in the map to be
    // found. The path there carries the Resources folder, which AddContent leaves out.
    GuidUtils::GuidMap()["lesson"] = "Resources/Test/Lesson.prefab";
    auto lesson = std::make_shared<CommonLevelInfo>();
    lesson->LevelPrefabAsset.AssetGuid = "lesson";
    auto school = std::make_shared<CommonLocationInfo>();
    // The same lesson stands twice, so the first win has a lesson after it and the second ends the
    // location.
    school->LevelInfos = {lesson, lesson};

    for (const bool isLast : {false, true}) {
        Levels().CreateLevel({.LocationInfo = school, .LevelInfo = lesson});
        const Ref<CommonLevel> level = Levels().CurrentLevel();
        level->FinishLevel(true);
        // The state changes inside FinishLevel, with no frame between.
        EXPECT_EQ(States().GetGameState(), GameState::Finish);
        RunUntil([] { return IsUp<TransitionPopup>() || IsUp<TutorialTransitionPopup>(); });
        // Between lessons the tutorial's own cover comes up; the ordinary one is expected after
        // the last.
        EXPECT_EQ(IsUp<TransitionPopup>(), isLast);
        Run(1);
        EXPECT_EQ(States().GetGameState(), GameState::Game);
        // The reference has gone empty, so the finished level was really destroyed and not merely
        // hidden.
        EXPECT_FALSE(level);
    }
}

// The level card tells of an item that the HUD has put forward, and flies it to the HUD's button. After a lost
// level the HUD comes up only once the lose screen has left, which can be after the board's robots have landed.
TEST_F(FlowTest, TheLevelCardOpensOnlyOnceTheHudIsUp) {
    const auto card = [] { return ScreensManager::Instance()->GetScreen<LevelInfoPopup>(); };
    ASSERT_TRUE(RunUntil([] { return IsUp<LevelInfoPopup>(); }));
    // The first level's card is closed through its button, so that the card awaited later can only
    // be the next level's.
    TapOn(*card()->GetSceneObject().Find("Frame/Body/Go"));
    ASSERT_TRUE(RunUntil([] { return !IsUp<LevelInfoPopup>(); }));
    const Ref<CommonLevel> lost = Levels().CurrentLevel();
    lost->FinishLevel(false);
    ASSERT_TRUE(RunUntil([] { return IsUp<LoseScreen>(); }));
    // Lets the lose screen settle, so that it still has to leave when the transition begins.
    Run(1);
    States().ShowTransition(GameState::Game);
    // There may be no current level for a while between the two, so being different from the lost
    // one is not enough.
    ASSERT_TRUE(RunUntil([lost] { return Levels().CurrentLevel() && Levels().CurrentLevel() != lost; }));

    const Ref<GameScreen> hud = ScreensManager::Instance()->GetScreen<GameScreen>();
    ASSERT_TRUE(RunUntil([] { return IsUp<LevelInfoPopup>(); }));
    // Checked in the frame where the card first shows. A HUD that is still active but on its way
    // out would not do.
    EXPECT_TRUE(hud->IsActive() && !hud->IsHiding());
    EXPECT_FALSE(IsUp<LoseScreen>());
}

TEST_F(FlowTest, NothingFollowsALevelThatWasReplacedWhileItsEndPlayed) {
    Levels().CurrentLevel()->FinishLevel(false);
    // Replaces the level at once and without a cover, while the end of the lost one is still
    // waiting to show its screen.
    States().SetGameState(GameState::Game);
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        // Looked at in each of the 180 frames, as a lose screen that came and went would be missed
        // by one look at the end.
        ASSERT_FALSE(IsUp<LoseScreen>());
    }
}

TEST_F(FlowTest, RewardsFollowTheOutcome) {
    const Ref<LevelsManagerConfig> config = GetConfig<LevelsManagerConfig>();
    // Fixed here so that the sums below do not depend on the game's own settings.
    config->WinRewardAmount = 10;
    config->BossWinRewardAmount = 50;
    // The expected texts show the rules. A plain win with 0.2 pays 10 + 0.2, rounded up to 11, and
    // one with 3 pays 13, but with 0 it pays no coins at all. A boss win pays 50 + 3 and no
    // bricks. A lost level keeps its 4 coins and gives no bricks either.
    for (const auto& [outcome, expected] :
         {std::pair<LevelOutcome, const char*>{{true, false, 0.2, 5}, "5 bricks 11 coins "},
          {{true, false, 3, 0}, "13 coins "},
          {{true, false, 0, 5}, "5 bricks "},
          {{true, true, 3, 5}, "53 coins "},
          {{false, true, 4, 5}, "4 coins "},
          {{false, false, 0, 5}, ""}}) {
        std::string pay;
        // Rewards are written in the order they are prepared, so bricks have to come before coins.
        for (const Ref<RewardSO>& reward : config->PrepareRewards(outcome))
            pay += fmt::format("{} {} ", reward->RewardMultiplier(),
                               reward == config->BuildingReward ? "bricks" : "coins");
        EXPECT_EQ(pay, expected);
    }
}

TEST_F(FlowTest, AWinStandsWhenTheGameIsClosedOnItsScreen) {
    using Statistics = CommonStatisticsManagerData;
    const CommonLocationsSettings& campaign = *Levels().CurrentLocationsSettings();
    // Lessons are numbered first, so the first ordinary level is lessons + 1: with 3 lessons it is
    // level 4.
    const int lessons = campaign.TutorialLevelsCount();
    // Past the lessons, at the first ordinary level.
    *Statistics::CurrentLocationIndex = static_cast<int>(campaign.TutorialLocationInfos().size());
    *Statistics::CurrentLocationLevelIndex = 0;
    // The count has to agree with the two indexes set above, as the checks after the reboot start
    // from it.
    Statistics::CompletedLevelsCount->SetValue(lessons);
    // Leaves the level that the fixture started, so that going back to Game makes one from the
    // changed statistics.
    States().SetGameState(GameState::Menu);
    Run(0.5f);
    States().ShowTransition(GameState::Game);
    const auto first = campaign.LevelInfoByNumber(lessons + 1)->Level;
    ASSERT_TRUE(RunUntil([&] { return Levels().CurrentLevelInfo() == first && Levels().IsLevelStarted.Value(); }));
    // Adds up both currencies, so the check holds whether the win pays coins, bricks or both.
    const auto wealth = [] {
        return MainMoneyHandler::Instance()->Balance() + BuildingCurrencyHandler::Instance()->Balance();
    };
    const double before = wealth();

    Levels().CurrentLevel()->FinishLevel(true);
    RunUntil([] { return static_cast<bool>(ScreensManager::Instance()->GetCurrentScreen<WinScreen>()); });
    Run(0.5f);
    // The win screen is up but nothing on it has been pressed, so the win and its pay must have
    // been saved by now.
    ASSERT_TRUE(Reboot());
    RunUntil([] { return States().GetGameState() != GameState::None; });
    EXPECT_EQ(Statistics::FullCompletedLevelsCount(), lessons + 1);
    EXPECT_GT(wealth(), before);
    // Fetched again, because the settings above belong to the run that has just ended.
    const CommonLocationsSettings& rebooted = *Levels().CurrentLocationsSettings();
    // The next level is lessons + 2, so the win also moved the campaign on and did not merely
    // raise the count.
    EXPECT_EQ(rebooted.CurrentLocation()->CurrentLevel(), rebooted.LevelInfoByNumber(lessons + 2)->Level);
}

TEST_F(FlowTest, AnInterruptedSwitchNeverPlaysItsTuneAndLeavesTheVolumeUp) {
    const Ref<MusicController> music = MusicController::Instance();
    const Ref<AudioMixer> mixer = MusicAudioSystem::Instance()->Pool().Mixer();
    Run(2);
    // Starts a switch that first fades the playing tune; 0.2 seconds later the volume is on its
    // way down.
    music->PlayMenuMusic(true);
    Run(0.2f);
    EXPECT_LT(mixer->ExposedVolume("Master"), -3);
    // Comes in the middle of that fade. The menu tune must be skipped, and the lowered volume must
    // not stay behind for the new one.
    music->PlayGameMusic(false);
    Run(2);
    EXPECT_THAT(Tunes(), testing::ElementsAre("LevelMusic"));
    EXPECT_NEAR(mixer->ExposedVolume("Master"), 0, 0.01);
}

TEST_F(FlowTest, APopupTurnsTheMusicDown) {
    const Ref<AudioMixerGroup> group = MusicAudioSystem::Instance()->Pool().Mixer()->FindGroup("Additional");
    // Read before the popup is up, since it is the level that the music has to come back to.
    const float resting = group->Decibels();
    const auto popup = ScreensManager::Instance()->GetScreen<LevelInfoPopup>();
    RunUntil([&] { return popup->IsActive(); });
    Run(1);
    EXPECT_LT(group->Decibels(), resting - 3);
    popup->ClosePopup();
    Run(1);
    // Compared exactly, so that repeated popups cannot leave the music a little quieter each time.
    EXPECT_EQ(group->Decibels(), resting);
}

TEST_F(FlowTest, TheHudConditionsFollowTheirOwnSavedFlags) {
    const TopEnabledCondition top;
    const InventoryEnabledCondition inventory;
    int refreshes = 0;
    // Listens to the top condition, although the flag set next is the inventory's: the change
    // refreshes this one as well.
    top.ConditionController().OnConditionRefresh.Add([&] { ++refreshes; });
    LevelExtensionSaveData::CanShowInventoryUi->SetValue(true);
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(inventory.IsSuccess());
    // Being refreshed is not being met: the top condition still fails, as its own flag was not
    // set.
    EXPECT_FALSE(top.IsSuccess());
}

} // namespace
} // namespace game
