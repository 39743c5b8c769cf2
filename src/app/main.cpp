/*
 * Turns the command line into a running game and an exit code. Run reads the flags into the
 * options, offers a given link to a game already running on the data folder, and otherwise makes
 * the Application, composes the game, starts it and enters the main loop. The options must be
 * complete before the Application is made from them, and its services are used only after that. A
 * std::exception that leaves Run is logged by main, which returns 1.
 */
#include <filesystem>
#include <optional>
#include <random>

#include <CLI/CLI.hpp>

#include "app/composition.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/platform/deep_links.h"
#include "engine/platform/installation.h"
#include "engine/platform/link_listener.h"
#include "engine/platform/screen.h"

namespace {

constexpr const char* ProgramName = "chain-battler";

/// A link for a game that already runs on the data folder goes to it, and this start ends with what became of it;
/// nothing when no game runs there.
std::optional<int> HandOver(const std::filesystem::path& dataFolder, const std::string& key) {
    using namespace engine;
    // NoGame is the one result that lets this start go on. NoAnswer leaves the switch for the
    // error below it, so a second game is not started on a folder that is in use.
    switch (HandLinkToRunningGame(dataFolder, key)) {
    case LinkHandOver::NoGame:
        return std::nullopt;
    case LinkHandOver::Delivered:
        fmt::print("The link {} was handed over to the game that is running on {}.\n", key, dataFolder.string());
        return 0;
    case LinkHandOver::Refused:
        LogError("the game that is running on {} takes only links of letters, digits, '_', '-' and '.', up to {} long",
                 dataFolder.string(), MaxLinkKeyLength);
        return 1;
    case LinkHandOver::NoAnswer:
        break;
    }
    LogError("a game is running on {}, but it did not take the link", dataFolder.string());
    return 1;
}

int Run(int argc, char** argv) {
    using namespace engine;

    // The random seed is drawn before the flags are parsed, so --seed overwrites it and a start
    // without that flag keeps it.
    ApplicationOptions options{.hasWindow = true, .title = "Chain Battler", .seed = std::random_device()()};
    CLI::App flags("Drag a chain through robots of one colour, and clear the city.", ProgramName);
    flags.set_version_flag("--version", fmt::format("{} {}", ProgramName, Version()));
    flags.add_option("--data-dir", options.dataFolder, "Where saves are kept (default: the XDG data folder)")
        ->type_name("DIR");
    flags
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = Screen::ParseSize(text); },
            "The window's size (default: upright, fitted to the display)")
        ->type_name("WxH");
    flags.add_option("--seed", options.seed, "The seed of all randomness (default: a new one)")->type_name("N");
    bool isExamples = false;
    flags.add_flag("--examples", isExamples, "Show the examples of the framework's pieces instead of the game");
    bool hasDebugMenu = false;
    flags.add_flag("--debug-menu", hasDebugMenu, "Add a menu for choosing a level, adding money and the like");
    std::string deepLink;
    flags.add_option("--deep-link", deepLink, "Open the game by a link, as a phone would")->type_name("KEY");

    try {
        flags.parse(argc, argv);
        if (options.dataFolder.empty())
            options.dataFolder = UserDataFolder(ProgramName);
        // The test is whether there is a code, not what it is: a delivered link gives 0 and still
        // ends this start here.
        if (!deepLink.empty())
            if (const std::optional<int> code = HandOver(options.dataFolder, deepLink))
                return *code;
        Application application(options);
        Service<LinkListener>().Listen(options.dataFolder);
        app::Compose();
        if (!deepLink.empty())
            Service<DeepLinks>().Receive(deepLink);
        // This comes before either start, so that content refused while the first scene is being
        // set up is caught too.
        app::StopAtTheFirstBadContent(application);
        if (isExamples)
            app::StartExamples();
        else
            app::StartGame();
        if (hasDebugMenu)
            app::EnableDebugMenu();
        application.Run();
        return application.ExitCode();
    } catch (const CLI::Success& request) {
        // CLI11 reports --help and --version by throwing a CLI::Success, which is also a
        // std::exception. The handler below would log it as an error and return 1, so this one has
        // to come first.
        return flags.exit(request);
    } catch (const std::exception& error) {
        LogError("{}", error.what());
        return 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    // For what fails outside the game's own handler: setting up the flags, or that handler's report.
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        engine::LogError("{}", error.what());
        return 1;
    }
}
