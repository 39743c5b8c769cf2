// Plays the game without a window, and prints one line of JSON for each level.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "framework/levels/common_location_info.h"
#include "playtest/playthrough.h"

namespace {

// Returns 0 once the listing or the levels are done, even when a level was lost or left
// unfinished, and 1 when playing throws. Flags that fail to parse return early from inside
// CLI11_PARSE, with CLI11's own exit code.
int Run(int argc, char** argv) {
    using namespace playtest;

    Settings settings;
    int levels = 1;
    std::string level, player = "greedy", size = "540x960";
    bool isList = false, isAnnouncing = false;
    CLI::App flags("Plays the game by touches, on a stepped clock.", "playtest");
    flags.add_option("--data-dir", settings.Application.dataFolder, "Where saves are kept")->type_name("DIR");
    flags.add_option("--seed", settings.Application.seed, "The seed of all randomness")->type_name("N");
    flags.add_option("--levels", levels, "How many levels to play")->type_name("N");
    flags.add_option("--level", level, "Play this level, each time from a fresh save in DIR/fresh")->type_name("NAME");
    flags.add_option("--player", player)->check(CLI::IsMember({"greedy", "random"}));
    flags.add_option("--size", size, "The screen's size")->type_name("WxH");
    flags.add_option("--shots", settings.Shots, "Save a picture of each popup and turn")->type_name("DIR");
    flags.add_option("--deep-link", settings.DeepLink, "Open the game by a link, as a phone would")->type_name("KEY");
    flags.add_flag("--list", isList, "Print the names of the levels");
    flags.add_flag("--announce", isAnnouncing, "Also print a line as soon as each level is made");
    flags.add_option("--allow-error", settings.AllowedErrors, "Go on after a logged error that contains TEXT")
        ->type_name("TEXT");
    CLI11_PARSE(flags, argc, argv);

    // Checked by hand rather than marked as required, because --list may go without the folder.
    // The call to exit prints the error as for a bad flag and gives the code to return.
    if (settings.Application.dataFolder.empty() && !isList)
        return flags.exit(CLI::RequiredError("--data-dir"));

    // Only a listing goes without a data folder; a folder made for every run would outlive a run that is killed.
    std::optional<TemporaryFolder> scratch;
    if (settings.Application.dataFolder.empty())
        settings.Application.dataFolder = scratch.emplace().Path();
    // Declared outside the try so that the handler can still print the board, and after scratch so
    // that the game is destroyed before the folder object it was given.
    std::optional<Playthrough> playthrough;
    try {
        settings.IsRandom = player == "random";
        // Has to be set before the playthrough is built, because that takes its own copy of the
        // settings.
        if (isAnnouncing)
            settings.OnLevelMade = [](const Level& made) {
                const nlohmann::ordered_json line{{"made", made.LevelInfo()->Name}, {"number", made.LevelIndex() + 1}};
                fmt::print("{}\n", line.dump());
                // A reader at the other end of a pipe gets the line now, not when a buffer fills
                // up.
                std::fflush(stdout);
            };
        settings.Application.size = Screen::ParseSize(size);
        // PlaceBefore deletes the whole data folder, so a chosen level is played in a subfolder
        // and the saves directly in DIR are kept.
        if (!level.empty())
            settings.Application.dataFolder /= "fresh";
        playthrough.emplace(settings);
        if (isList) {
            fmt::print("{}\n", fmt::join(playthrough->LevelNames(), "\n"));
            return 0;
        }
        // With --level each round begins on an emptied save; without it, each goes on from the
        // save that the last one left.
        for (; levels > 0; --levels) {
            if (!level.empty())
                playthrough->PlaceBefore(level);
            const Outcome outcome = playthrough->PlayLevel();
            nlohmann::ordered_json line{{"level", outcome.Level},
                                        {"result", outcome.Result},
                                        {"moves", outcome.Moves},
                                        {"frames", outcome.Frames}};
            // A win or a loss leaves this empty, and its line then has no "why" at all.
            if (!outcome.Why.empty())
                line["why"] = outcome.Why;
            fmt::print("{}\n", line.dump());
            std::fflush(stdout);
        }
        return 0;
    } catch (const std::exception& error) {
        // This is the seed the run began with, since restarts raise the one in the playthrough's
        // copy. There is no board to print if the constructor itself threw.
        fmt::print(stderr, "{}\nseed {}\n{}\n", error.what(), settings.Application.seed,
                   playthrough ? playthrough->Board() : "");
        return 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    // For what fails outside the levels' own report: the flags' set-up, or that report itself.
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
