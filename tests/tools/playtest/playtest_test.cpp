#include "engine/platform/files.h"
#include "playtest/playthrough.h"

namespace playtest {
namespace {

/// A playthrough throws at any fault that it sees in the game.
class PlaytestTest : public testing::TestWithParam<int> {
protected:
    Settings SettingsFor(bool isRandom) const {
        Settings settings;
        settings.Application.dataFolder = _folder.Path() / "saves";
        settings.Application.seed = GetParam();
        settings.IsRandom = isRandom;
        return settings;
    }

    static Outcome PlayUntilWon(Playthrough& game) {
        Outcome outcome = game.PlayLevel();
        for (int retry = 0; retry < 5 && outcome.Result != "win"; ++retry)
            outcome = game.PlayLevel();
        return outcome;
    }

    TemporaryFolder _folder;
};

TEST_P(PlaytestTest, TheGreedyPlayerGoesFromLevelToLevelInTheirOrder) {
    Playthrough game(SettingsFor(false));
    const std::vector<std::string> names = game.LevelNames();
    for (size_t index = 0; index < 5; ++index) {
        const Outcome outcome = PlayUntilWon(game);
        ASSERT_EQ(outcome.Level, names[index]);
        ASSERT_EQ(outcome.Result, "win") << names[index];
    }
}

TEST_P(PlaytestTest, AfterTheLastLevelTheLocationsRepeatAndASecondRunGoesOnThere) {
    std::optional<Playthrough> game(std::in_place, SettingsFor(false));
    const std::string last = game->LevelNames().back();
    game->PlaceBefore(last);
    const Outcome boss = PlayUntilWon(*game);
    ASSERT_EQ(boss.Level, last);
    ASSERT_EQ(boss.Result, "win");

    const Outcome repeat = PlayUntilWon(*game);
    ASSERT_EQ(repeat.Result, "win");
    EXPECT_TRUE(repeat.Level.ends_with("_1_0")) << repeat.Level;

    game.emplace(SettingsFor(false));
    const std::string next = game->PlayLevel().Level;
    EXPECT_TRUE(next.ends_with("_0")) << next;
    EXPECT_NE(next, repeat.Level);
}

TEST_P(PlaytestTest, TheRandomPlayerBreaksNothingAndASeedRepeatsItself) {
    const auto play = [this] {
        Playthrough game(SettingsFor(true));
        const std::vector<std::string> names = game.LevelNames();
        game.PlaceBefore(names[names.size() - GetParam()]);
        const Outcome outcome = game.PlayLevel();
        return std::tuple(outcome.Result, outcome.Moves, outcome.Frames);
    };
    const auto first = play();
    std::filesystem::remove_all(_folder.Path() / "saves");
    EXPECT_EQ(play(), first);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlaytestTest, testing::Values(1, 2, 3));

/// Every level is played once, and a share of them in each case, so that the cases can run side by side.
class EveryLevelTest : public PlaytestTest {
public:
    static constexpr int Shares = 9;
};

TEST_P(EveryLevelTest, IsPlayedToItsEndWithoutAFault) {
    Playthrough game(SettingsFor(GetParam() % 2 == 1));
    const std::vector<std::string> names = game.LevelNames();
    for (size_t index = GetParam(); index < names.size(); index += Shares) {
        game.PlaceBefore(names[index]);
        const Outcome outcome = game.PlayLevel();
        EXPECT_EQ(outcome.Level, names[index]);
        EXPECT_NE(outcome.Result, "unfinished") << names[index];
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, EveryLevelTest, testing::Range(0, EveryLevelTest::Shares));

} // namespace
} // namespace playtest
