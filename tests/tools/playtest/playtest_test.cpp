/*
 * Plays whole levels through Playthrough and checks how they end. Each case keeps its saves in a
 * temporary folder and uses its parameter as the seed; the later suites also take from it their
 * share of the levels or files, and the kind of damage. PlayUntilWon tries a lost level again
 * where a test needs a win, while a single PlayLevel serves where any ending will do.
 */
#include <nlohmann/json.hpp>

#include "engine/platform/files.h"
#include "framework/save/tolmira_save.h"
#include "playtest/playthrough.h"

namespace playtest {
namespace {

/// A playthrough throws at any fault that it sees in the game.
class PlaytestTest : public testing::TestWithParam<int> {
protected:
    // Settings made twice in one test have the same seed and save folder, so a second Playthrough
    // finds the saves of the first unless they are removed in between.
    Settings SettingsFor(bool isRandom) const {
        Settings settings;
        settings.Application.dataFolder = _folder.Path() / "saves";
        settings.Application.seed = GetParam();
        settings.IsRandom = isRandom;
        return settings;
    }

    static Outcome PlayUntilWon(Playthrough& game) {
        Outcome outcome = game.PlayLevel();
        // Six tries at most, the first and five more. The last outcome is returned even when it is
        // no win, so callers must check Result.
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

    // emplace destroys the old Playthrough before it constructs the new one, so the two never use
    // the folder at once. The new one has only the saves to tell it where the first stopped.
    game.emplace(SettingsFor(false));
    const std::string next = game->PlayLevel().Level;
    EXPECT_TRUE(next.ends_with("_0")) << next;
    EXPECT_NE(next, repeat.Level);
}

TEST_P(PlaytestTest, TheRandomPlayerBreaksNothingAndASeedRepeatsItself) {
    const auto play = [this] {
        Playthrough game(SettingsFor(true));
        const std::vector<std::string> names = game.LevelNames();
        // Seeds 1, 2 and 3 start at the last level, the one before it and the one before that. A
        // seed of 0 would index past the end.
        game.PlaceBefore(names[names.size() - GetParam()]);
        const Outcome outcome = game.PlayLevel();
        return std::tuple(outcome.Result, outcome.Moves, outcome.Frames);
    };
    const auto first = play();
    // Otherwise the second play would start from the saves of the first, and the comparison would
    // no longer be between equal starts.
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
    // Odd cases use the random player and even ones the greedy player.
    Playthrough game(SettingsFor(GetParam() % 2 == 1));
    const std::vector<std::string> names = game.LevelNames();
    // Case 2 takes levels 2, 11, 20 and so on; the nine cases together reach each index once.
    for (size_t index = GetParam(); index < names.size(); index += Shares) {
        game.PlaceBefore(names[index]);
        const Outcome outcome = game.PlayLevel();
        EXPECT_EQ(outcome.Level, names[index]);
        // A lost level passes here, unlike in the tests that need a win.
        EXPECT_NE(outcome.Result, "unfinished") << names[index];
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, EveryLevelTest, testing::Range(0, EveryLevelTest::Shares));

// DamagedSaveTest casts a number to this type, so the values must run from 0 without gaps, and a
// new one needs a larger range of cases.
enum class Damage { Removed, CutShort, FlippedByte, WrongTypes };

/// A value of another JSON type than the one that was saved.
nlohmann::json WrongType(const nlohmann::json& value) {
    if (value.is_string())
        return nlohmann::json::array({1});
    if (value.is_number())
        return "abc";
    if (value.is_boolean())
        return "maybe";
    if (value.is_object())
        return 7;
    if (value.is_array())
        return nlohmann::json{{"x", 1}};
    // A null comes through unchanged.
    return value;
}

void Spoil(const std::filesystem::path& file, Damage damage) {
    if (damage == Damage::Removed) {
        std::filesystem::remove(file);
        return;
    }
    // A file that cannot be read is treated like an empty one and left alone, as there may be no
    // backup yet.
    std::string bytes = TryReadFile(file).value_or("");
    if (bytes.empty())
        return;
    if (damage == Damage::CutShort) {
        bytes.resize(bytes.size() / 2);
    } else if (damage == Damage::FlippedByte) {
        // XOR with a value other than zero changes the byte whatever it was, and the length stays
        // the same.
        bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x44);
    } else {
        // Decoded and saved again through the proxy, so that the file itself still loads and only
        // its top-level values have wrong types. This branch must return before the write below,
        // which would put the old bytes back.
        nlohmann::json json = nlohmann::json::parse(framework::BinaryFileProxy().Load(file).value());
        for (auto& [key, value] : json.items())
            value = WrongType(value);
        framework::BinaryFileProxy().Save(json.dump(), file);
        return;
    }
    WriteFileAtomically(file, bytes);
}

/// Each save file in turn, and its last good copy, damaged in one way: the game starts, keeps what it can, and
/// every level that it then gives is won, the lessons among them.
class DamagedSaveTest : public PlaytestTest {
public:
    static constexpr int Shares = 4;
};

TEST_P(DamagedSaveTest, EveryFileInTurnLeavesAGameThatGoesOn) {
    const std::filesystem::path played = _folder.Path() / "played";
    std::vector<std::filesystem::path> files;
    {
        // Two won levels make the saves that each round below copies. The block ends the game
        // before its folder is copied.
        Settings settings = SettingsFor(false);
        settings.Application.dataFolder = played;
        Playthrough game(settings);
        for (int level = 0; level < 2; ++level)
            ASSERT_EQ(PlayUntilWon(game).Result, "win");
        for (const framework::TolmiraSave::SaveClass& type : *framework::TolmiraSave::Classes)
            files.push_back(framework::TolmiraSave::GetFilePath(*type.type).filename());
    }
    ASSERT_GT(files.size(), 20u);
    // Each damage in shares of the files, so that the cases can run side by side.
    for (size_t index = GetParam() % Shares; index < files.size(); index += Shares) {
        const std::filesystem::path& file = files[index];
        Settings settings = SettingsFor(false);
        // A fresh copy for each file keeps the damage of one round, and what the game saved after
        // it, out of the next.
        std::filesystem::remove_all(settings.Application.dataFolder);
        std::filesystem::copy(played, settings.Application.dataFolder, std::filesystem::copy_options::recursive);
        for (const std::filesystem::path& generation : {file, std::filesystem::path(file.string() + ".bak")})
            Spoil(settings.Application.dataFolder / generation, static_cast<Damage>(GetParam() / Shares));
        Playthrough game(settings);
        for (int level = 0; level < 5; ++level) {
            const Outcome outcome = PlayUntilWon(game);
            ASSERT_EQ(outcome.Result, "win") << file << ": " << outcome.Level << " " << outcome.Why;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DamagesAndShares, DamagedSaveTest, testing::Range(0, 4 * DamagedSaveTest::Shares));

} // namespace
} // namespace playtest
