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

TEST_P(PlaytestTest, TheGreedyPlayerGoesThroughEveryLevelIntoTheRepeatsAndASecondRunGoesOnThere) {
    std::optional<Playthrough> game(std::in_place, SettingsFor(false));
    for (const std::string& name : game->LevelNames()) {
        const Outcome outcome = PlayUntilWon(*game);
        ASSERT_EQ(outcome.Level, name);
        ASSERT_EQ(outcome.Result, "win") << name;
    }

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

} // namespace
} // namespace playtest
