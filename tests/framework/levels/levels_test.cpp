/*
 * Covers the life of a single level and the way the manager leads a player through a campaign.
 * Some tests drive a spawned level directly, while the others go through the manager with Play or
 * with separate create, start and finish calls. Results are read from the recorded analytics
 * events, the saved statistics and the trace that Note writes. Restarts in between show what
 * survives in the save, such as a level that was begun but never finished.
 */
#include "engine/tween/tweens.h"
#include "framework/player/statistics_manager.h"
#include "levels_fixture.h"

namespace framework {
namespace {

using testing::AllOf, testing::ElementsAre, testing::EndsWith, testing::HasSubstr, testing::IsEmpty;

TEST_F(LevelsTest, ALevelGoesThroughEachStateOnce) {
    const Ref<CommonLevel> level = SpawnAs<CommonLevel>(R"({"CommonLevel": {}})");
    std::vector<CommonLevelState> states;
    level->OnLevelStateChanged.Add([&](CommonLevelState state) { states.push_back(state); });
    // Note returns a callable. Here it is called at once, because the text depends on the result,
    // while the next line hands it over as the handler itself.
    level->OnLevelFinished.Add([this](CommonLevelFinishInfo info) { Note(info.IsWin ? "won " : "lost ")(); });
    level->OnLevelDisposed.Add(Note("disposed"));

    level->Initialize();
    level->StartLevel();
    level->FinishLevel(true);
    // A second finish changes nothing: the progress stays at 1 and no "lost" is traced. The
    // repeated Dispose and the finish after it must be just as silent.
    level->FinishLevel(false);
    EXPECT_EQ(level->Progress(), 1);
    level->Dispose();
    level->Dispose();
    level->FinishLevel(false);

    using enum CommonLevelState;
    EXPECT_THAT(states, ElementsAre(Initialized, Started, Finished, Disposed));
    EXPECT_EQ(TakeTrace(), "won disposed");
}

TEST_F(LevelsTest, ChildrenLoadOnceAndPastAMissingOne) {
    AddContent("Test/Tree.prefab", R"({"ChildPrefabEntity": {}})");
    const Ref<CommonLevel> level = SpawnAs<CommonLevel>(R"({"CommonLevel": {"levelChildLoader": "@"},
        "CommonLevelChildLoader": {"childPrefabInfos": [{"class": "DefaultChildPrefabInfo"},
            {"class": "DefaultChildPrefabInfo", "prefab": "Test/Tree", "parent": "@Yard", "position": [1, 2]}]},
        "children": {"Yard": {"position": [5, 5]}}})");
    level->Initialize();
    // The second call must not run the loader again, which would give two trees and a second
    // warning.
    level->Initialize();
    const auto trees = level->GetComponentsInChildren<ChildPrefabEntity>();
    ASSERT_EQ(trees.size(), 1u);
    // The position is not relative to the parent: Yard stands at 5, 5, so an offset from it would
    // have ended at 6, 7.
    ExpectNear(trees[0]->Position(), {1, 2, 0});
    // The first entry names no prefab. It is skipped with a warning that carries its index, 0, and
    // the entry after it still loads.
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("Prefab lose index:0")));
}

TEST_F(LevelsTest, DisposingALevelDropsTheWorkBelowIt) {
    // Winning the first level makes the next one use Test/Plain.
    Play(true);
    Levels().CreateLevel();
    const Ref<CommonLevel> level = Levels().CurrentLevel();
    const Ref<SceneObject> rig = level->PlayableGameCenterPoint();
    Tweens::Scale(rig, 2, 0.1f).OnComplete(Note("grown"));
    level->Dispose();
    // One second is far longer than the 0.1 second tween, so an empty trace means that disposal
    // dropped the tween and its callback.
    Run(1);
    EXPECT_EQ(TakeTrace(), "");

    // The level is disposed already, yet the manager must report it, and just once, over the
    // destruction and the next creation together.
    Levels().OnLevelDisposed.Add([this] { Note("gone")(); });
    Levels().DestroyCurrentLevel();
    Levels().CreateLevel();
    Step();
    EXPECT_EQ(TakeTrace(), "gone");
    EXPECT_FALSE(level);
    EXPECT_EQ(ILevelSource::Level(), Levels().CurrentLevel());
}

TEST_F(LevelsTest, TheTutorialComesOnceAndTheOtherLocationsGoRound) {
    std::vector<std::string> names, locationEvents;
    for (int i = 0; i < 8; ++i) {
        // The two tutorial levels come first and never again. CurrentLocation is tested first, so
        // the sequence is asked for only when there is a location.
        EXPECT_EQ(Settings().CurrentLocation() && Settings().IsTutorialSequence(), i < 2);
        Play(true);
        names.push_back(Levels().CurrentLevelInfo()->Name);
        EXPECT_EQ(Levels().CurrentLevel()->LevelIndex(), i);
        // The campaign has six levels, so plays 0 to 5 are the first loop and plays 6 and 7 belong
        // to the second.
        EXPECT_EQ(Levels().CurrentLevelAnalytics().LevelLoop, i < 6 ? 1 : 2);
        std::ranges::copy_if(TakeEvents(), std::back_inserter(locationEvents),
                             [](const std::string& event) { return event.starts_with("location"); });
    }
    EXPECT_THAT(names, ElementsAre("first", "twin", "twin", "extra", "last", "barn", "twin", "extra"));
    // The number in each id keeps growing while the location repeats, so town is town_2 and later
    // town_4. That last one has no completion, since the eighth win leaves its third level open.
    EXPECT_THAT(locationEvents,
                ElementsAre("location_started location_id='school_1'", "location_completed location_id='school_1'",
                            "location_started location_id='town_2'", "location_completed location_id='town_2'",
                            "location_started location_id='farm_3'", "location_completed location_id='farm_3'",
                            "location_started location_id='town_4'"));
    // Bonus levels have a counter of their own in this campaign. "extra" is won twice, so the
    // eight wins split into 6 and 2.
    EXPECT_EQ(Statistics::CompletedLevelsCount->Value(), 6);
    EXPECT_EQ(*Statistics::CompletedBonusLevelsCount, 2);
}

TEST_F(LevelsTest, AnAbsurdPositionFromASaveStartsAtOnceAndWinsWithoutOverflow) {
    BinaryFileProxy().Save(
        R"({"LevelsProgress":{},"CurrentLocationIndex":2147483647,"CurrentLocationLevelIndex":2147483647,)"
        R"("CompletedLevelsCount":{"HasValue":true,"Value":-3}})",
        DataFolder() / "CommonStatisticsManagerData.tolmsave");
    // The file has to be in place before the restart, because the save is read as the app starts
    // again.
    RestartAbruptly();
    // Loading cuts the position to the largest count and raises the negative total to 0.
    // Continuing from 2147483647 itself would overflow an int at the next step.
    EXPECT_EQ(*Statistics::CurrentLocationIndex, TolmiraSaveData::LargestCount);
    EXPECT_EQ(Statistics::CompletedLevelsCount->Value(), 0);
    // Three wins are enough to leave any location, as the longest has three levels. The index may
    // then pass the limit, which applies on loading and not while playing.
    for (int level = 0; level < 3; ++level)
        Play(true);
    EXPECT_GT(*Statistics::CurrentLocationIndex, TolmiraSaveData::LargestCount) << "the location was left behind";
    EXPECT_EQ(Statistics::FullCompletedLevelsCount(), 3);
}

TEST_F(LevelsTest, StartAndFinishAreReportedWithTheirParametersInOrder) {
    Levels().CreateLevel();
    // Drops what creation itself reported, such as the start of the location.
    TakeEvents();
    // Time before StartLevel does not count. Only the 2.5 seconds after it do, reported as the
    // whole number 2.
    Run(5);
    Levels().StartLevel();
    Run(2.5f);
    Levels().CurrentLevel()->FinishLevel(true);

    // The reported name is that of the level prefab, while the statistics below know the same
    // level by its campaign name, "first".
    const std::string common = " level_number=1 level_name='lesson' level_count=1 level_diff='normal' level_loop=1"
                               " level_random=false level_type='normal' game_mode='classic'";
    EXPECT_THAT(TakeEvents(),
                ElementsAre("level_start" + common, "level_finish" + common + " progress='100' time=2 result='win'"));
    EXPECT_TRUE(StatisticsManager::Instance()->IsLevelComplete("first"));
}

TEST_F(LevelsTest, NeitherALossNorAReplayMovesThePlayerOn) {
    Play(false);
    EXPECT_THAT(TakeEvents().back(), EndsWith("progress='0' time=0 result='lose'"));

    const LocatedLevel last = Settings().LevelInfoByName("last").value();
    // The replay names its location and level, so it opens town's "last", index 4, although the
    // saved position is still the first level. The red camera background comes from the location.
    Play(true, {.LocationInfo = last.Location, .LevelInfo = last.Level, .IsLevelReplay = true});
    EXPECT_EQ(Levels().CurrentLevel()->LevelIndex(), 4);
    EXPECT_EQ(Levels().CurrentLevel()->GetCameraController()->CurrentCamera()->BackgroundColor().r, 1);
    // Both plays count as battles, yet the replay's win adds no completed level and leaves the
    // position at 0.
    EXPECT_EQ(Statistics::BattlesCount->Value(), 2);
    EXPECT_EQ(Statistics::FullCompletedLevelsCount(), 0);
    EXPECT_EQ(*Statistics::CurrentLocationLevelIndex, 0);
}

TEST_F(LevelsTest, AnAbandonedLevelIsReportedOnceAtTheNextCreation) {
    Levels().CreateLevel();
    Levels().StartLevel();
    Run(3.7f);
    Restart();

    Levels().CreateLevel();
    // The new run reports the unfinished level with the time reached before the restart, 3.7
    // seconds cut to 3. The battle had been counted when it was played and is not counted again.
    EXPECT_THAT(TakeEvents(), ElementsAre(AllOf(HasSubstr("level_count=1 "), EndsWith("time=3 result='leave'"))));
    EXPECT_EQ(Statistics::BattlesCount->Value(), 1);
    Restart();
    Levels().CreateLevel();
    // The level created after the first restart was never started, so it leaves nothing to report.
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(LevelsTest, ARestartIsNotAlsoReportedAsLeaving) {
    Levels().CreateLevel();
    Levels().StartLevel();
    // Holding the old level allows its state to be checked after the manager has moved on to the
    // new one.
    const Ref<CommonLevel> old = Levels().CurrentLevel();
    TakeEvents();
    Levels().RestartLevel();
    EXPECT_THAT(TakeEvents(), ElementsAre(EndsWith("result='restart'")));
    EXPECT_EQ(old->CurrentState(), CommonLevelState::Disposed);
    EXPECT_EQ(Levels().CurrentLevel()->CurrentState(), CommonLevelState::Initialized);
}

TEST_F(LevelsTest, AnAsynchronousLevelComesOnALaterFrame) {
    const Task creation = Levels().CreateLevelAsync();
    // The call returns before the level exists, so callers have to wait for the task before they
    // use CurrentLevel.
    EXPECT_FALSE(Levels().CurrentLevel());
    RunUntil([&] { return creation.IsDone(); });
    EXPECT_EQ(Levels().CurrentLevel()->Name(), "lesson");
}

TEST_F(LevelsTest, LevelsAreFoundByNameAndByNumber) {
    // Of the two levels named "twin", numbers 2 and 3, the one outside the tutorial is found.
    EXPECT_EQ(Settings().LevelInfoByName("twin").value().Level->Number, 3);
    EXPECT_FALSE(Settings().LevelInfoByName("nowhere"));
    EXPECT_FALSE(Settings().LevelInfoByNumber(0));
    // Numbers past 6 wrap over the four levels that follow the tutorial: 8 becomes 3 + (8 - 3) % 4
    // = 4, which is "extra".
    for (const auto& [number, name] : {std::pair{1, "first"}, {6, "barn"}, {8, "extra"}})
        EXPECT_EQ(Settings().LevelInfoByNumber(number).value().Level->Name, name);
}

TEST_F(LevelsTest, ACampaignThatCannotGoRoundIsRefused) {
    AddContent("Test/NoLocations.asset", R"({"class": "CommonLocationsSettings"})");
    // A location without levels is refused as well as an empty list, since neither offers a level
    // to go on to.
    AddContent("Test/NoLevels.asset", R"({"class": "CommonLocationsSettings", "locationInfos": [{}]})");
    for (const char* path : {"Test/NoLocations", "Test/NoLevels"})
        EXPECT_THROW(Load<Asset>(path), ContentError) << path;
}

} // namespace
} // namespace framework
