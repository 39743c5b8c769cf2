/*
 * Checks the player's clocks and statistics across pauses, restarts and data taken over from an
 * older store. The fixture registers the player types, configs and save classes at every start, so
 * a restarted app reads back what the previous run saved. Tests that concern old or damaged data
 * write it first and only then touch the managers, which read it when they are set up. Small level
 * sources supply level names, so no real campaign is needed.
 */
#include "engine/assets/type_registry.h"
#include "engine/platform/clock.h"
#include "framework/player/player_clocks.h"
#include "framework/player/player_types.h"
#include "framework/player/statistics_manager.h"
#include "framework/save/save_table.h"
#include "framework/settings/config_registry.h"
#include "framework/state/game_container.h"
#include "support/engine_test.h"

namespace framework {
namespace {

using Data = CommonStatisticsManagerData;

/// Every location has the levels "<index>a" and "<index>b".
class TwoLevelsEach : public Object, public ILevelSource {
    Ref<IRunningLevel> RunningLevel() const override { return {}; }
    CurrentLevelAnalyticsInfo CurrentLevelAnalytics() const override { return {}; }
    // Location 1 gives "1a" and "1b", so a name tells which location it was asked for.
    std::vector<std::string> LevelNames(int location) override {
        return {fmt::format("{}a", location), fmt::format("{}b", location)};
    }
};

class PlayerTest : public EngineTest {
protected:
    PlayerTest() {
        AddContent("Test/Statistics.asset",
                   R"({"class": "StatisticsConfig", "impl": {"class": "DummyStatisticsConfigImpl"}})");
        AddContent("Prefabs/GameContainer.prefab",
                   R"({"GameContainer": {"textsSettings": {"class": "TextsSettings"}}})");
        OnEveryStart([] {
            RegisterPlayerTypes(Service<TypeRegistry>());
            Service<TypeRegistry>().Add<GameContainer, TextsSettings>();
            Service<ConfigRegistry>().Add(Load<StatisticsConfig>("Test/Statistics"));
            AddSaveClass<GameExitManagerSaveData>();
            AddSaveClass<SessionManagerSaveData>();
            AddSaveClass<DummySpecificStatisticsSaveData>();
            AddSaveClass<Data>();
            AddSaveClass<CommonDateSaveData>();
            AddSaveClass<OwnTolmiraSaveData>();
        });
    }
};

TEST_F(PlayerTest, TimeAwayIsCountedOverAPauseAndOverARestart) {
    EXPECT_NEAR(GameExitManager::Instance()->OfflineTime().TotalSeconds(), 0, 0.1);
    int returns = 0;
    GameExitManager::Instance()->OnReturnIngame.Add([&] { ++returns; });
    // These 100 seconds pass while the app runs, so they must not show in the time away.
    App().Step(100);
    App().SetPaused(true);
    App().Step(1800);
    App().SetPaused(false);
    EXPECT_NEAR(GameExitManager::Instance()->OfflineTime().TotalSeconds(), 1800, 0.1);
    EXPECT_EQ(returns, 1);

    // The clock is set back two hours over the restart. The time away is then negative and is
    // passed on as it is, so users of OfflineTime must expect values below 0.
    Restart(TimeSpan::FromHours(-2));
    EXPECT_NEAR(GameExitManager::Instance()->OfflineTime().TotalHours(), -2, 0.001);
}

TEST_F(PlayerTest, PlayTimeGrowsFromTheMigratedTotalWhenItIsRead) {
    // Stored before the save is first touched, so that the migration finds it.
    TestLegacyStore().Put("IngameTimeSeconds", 500.0f);
    TolmiraSave::Instance();
    App().Step(100);
    EXPECT_FLOAT_EQ(SessionManager::Instance()->IngameTimeSeconds(), 600);
    App().Step(20);
    // Reading adds just the time since the last read: 500 + 100 = 600, then 600 + 20 = 620.
    // Counting from the start again would give 720.
    EXPECT_FLOAT_EQ(SessionManager::Instance()->IngameTimeSeconds(), 620);
    Restart();
    TolmiraSave::Instance();
    // The total comes from the new save. The old 500 is not migrated a second time.
    EXPECT_FLOAT_EQ(SessionManager::Instance()->IngameTimeSeconds(), 620);
}

TEST_F(PlayerTest, TheDayChangesOnceAtMidnightAndOnceForADebugJump) {
    // Three seconds before midnight: the first run of 2 seconds stays in the old day, and the next
    // 3 cross into the new one.
    Clock::Set(DateTime(2024, 1, 15, 23, 59, 57));
    Ref<CommonDateManager> dates = CommonDateManager::Instance();
    int days = 0;
    dates->OnDayChanged.Add([&] { ++days; });
    Run(2);
    EXPECT_EQ(days, 0);
    Run(3);
    EXPECT_EQ(days, 1);
    EXPECT_NEAR(dates->NextDayTimer.Value().TotalHours(), 24, 0.01);

    dates->AddDebugTime(TimeSpan::FromDays(3));
    Run(3);
    // A jump over three days raises one event, not three.
    EXPECT_EQ(days, 2);
    dates->ClearDebug();
    Run(2);
    EXPECT_EQ(days, 2);
    // Taking the debug time away raises no event. The manager had reached the 19th while the real
    // date is the 16th, so the next change is due at the start of the 20th, about four days off.
    EXPECT_NEAR(dates->NextDayTimer.Value().TotalDays(), 4, 0.01);
}

TEST_F(PlayerTest, OnlyABetterResultIsKept) {
    Ref<StatisticsManager> statistics = StatisticsManager::Instance();
    // Each row builds on the one before. A gain of 0.0005 is too small to be stored, a completed
    // 0.2 replaces an unfinished 0.8, an unfinished 0.9 cannot replace a completed result, and 1.3
    // is cut to 1.
    for (const auto& [result, kept] : {std::pair<CommonLevelSaveInfo, float>{{0.8f, false}, 0.8f},
                                       {{0.5f, false}, 0.8f},
                                       {{0.8005f, false}, 0.8f},
                                       {{0.2f, true}, 0.2f},
                                       {{0.9f, false}, 0.2f},
                                       {{1.3f, true}, 1}}) {
        statistics->SaveLevelProgress("one", result);
        EXPECT_EQ(statistics->ProgressForLevel("one").Progress, kept) << result.Progress;
    }
    Restart();
    EXPECT_TRUE(StatisticsManager::Instance()->IsLevelComplete("one"));
    EXPECT_FALSE(StatisticsManager::Instance()->IsLevelComplete("two"));
}

TEST_F(PlayerTest, LevelsBeforeAMigratedPositionCountAsCompleted) {
    TestLegacyStore().Put("current_location_index", 1);
    TestLegacyStore().Put("current_location_level_index", 1);
    // Current holds a bare pointer, so this variable must live as long as the statistics may ask
    // for names. It is set before StatisticsManager is first used, since completed levels are
    // worked out from it.
    const auto levels = std::make_shared<TwoLevelsEach>();
    *ILevelSource::Current = levels.get();
    for (const char* level : {"0a", "0b", "1a"})
        EXPECT_TRUE(StatisticsManager::Instance()->IsLevelComplete(level)) << level;
    EXPECT_FALSE(StatisticsManager::Instance()->IsLevelComplete("1b"));
    // Position 1, 1 means both levels of location 0 and the first of location 1 are done: three
    // entries, and none for the level still open.
    EXPECT_EQ(
        TolmiraSave::Instance()->GetData<DummySpecificStatisticsSaveData>()->SpecificLevelsProgress.value().size(), 3u);
}

/// A lesson, then two locations that come round again, as the levels manager gives them.
class RepeatingLevels : public TwoLevelsEach {
    std::vector<std::string> LevelNames(int location) override {
        // Location 0 stays 0 and the others alternate: 1, 2, 3, 4 give 1, 2, 1, 2.
        const int place = location == 0 ? 0 : 1 + (location - 1) % 2;
        return {fmt::format("{}a", place), fmt::format("{}b", place)};
    }
};

TEST_F(PlayerTest, AHugeSavedLocationCompletesEachLevelOnceAndAtOnce) {
    BinaryFileProxy().Save(R"({"LevelsProgress":{},"CurrentLocationIndex":2147483647,"CurrentLocationLevelIndex":1})",
                           DataFolder() / "CommonStatisticsManagerData.tolmsave");
    RestartAbruptly();
    const auto levels = std::make_shared<RepeatingLevels>();
    *ILevelSource::Current = levels.get();
    // Six names cover every level there is, however large the location. Going through the
    // locations one by one would take about two billion rounds.
    for (const char* level : {"0a", "0b", "1a", "1b", "2a", "2b"})
        EXPECT_TRUE(StatisticsManager::Instance()->IsLevelComplete(level)) << level;
    EXPECT_EQ(*Data::CurrentLocationIndex, TolmiraSaveData::LargestCount);
    // The warning names the value found in the file, not the one it was reduced to.
    EXPECT_THAT(Warnings().back(), testing::HasSubstr("CurrentLocationIndex was 2147483647"));
}

TEST_F(PlayerTest, AnEmptyNameBecomesTheDefaultWithOneEvent) {
    int changes = 0;
    StatisticsManager::Instance()->OnPlayerNameChanged.Add([&] { ++changes; });
    Data::PlayerName->SetValue("Ada");
    Data::PlayerName->SetValue("");
    EXPECT_EQ(Data::PlayerName->Value(), "Player");
    // One event for each SetValue. Replacing the empty name with "Player" happens inside the
    // second call and adds none of its own.
    EXPECT_EQ(changes, 2);
}

} // namespace
} // namespace framework
