/*
 * Runs the game and the playtest as separate programs, and the engine inside the test process,
 * against a virtual X display. The program tests judge by exit code, printed output and saved
 * files, and give the game a data home of its own. The window tests send real X input and signals
 * first, then enter the engine's loop, where handlers react and bring about the end. The
 * environment is stripped before a display is started, so that the DISPLAY set by the virtual one
 * is what the programs see.
 */
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "desktop.h"
#include "engine/platform/installation.h"
#include "engine/platform/screen.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/controls.h"
#include "support/engine_test.h"
#include "support/lifecycle_recorder.h"
#include "support/sample_scene.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Keeps the developer's own desktop and speakers out of a test.
struct BareEnvironment {
    BareEnvironment() {
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
            unsetenv(variable);
        setenv("ALSOFT_DRIVERS", "null", true);
    }
};

// The environment is bare when a test body begins. A test that wants a window creates a
// VirtualDisplay before it starts the program; one that does not leaves the program without a
// display.
class ProgramTest : public testing::Test, BareEnvironment {
protected:
    std::vector<std::string> Game(std::vector<std::string> flags) const {
        // The command becomes env, the variable, the program, then the flags. Setting the variable
        // through env keeps it out of the test's own environment.
        flags.insert(flags.begin(),
                     {"env", "XDG_DATA_HOME=" + _home.Path().string(), ExecutableFolder() / "chain-battler"});
        return flags;
    }

    /// Whether a save file under the data home holds `text`, within a few seconds.
    bool SavedSoon(const std::string& text) const {
        // The files are read anew at each of up to 100 looks, 100 ms apart, as the game may write
        // at any moment between them.
        for (int wait = 0; wait < 100; ++wait) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(_home.Path()))
                if (entry.is_regular_file() && entry.path().extension() == ".tolmsave") {
                    std::ifstream in(entry.path(), std::ios::binary);
                    if (std::string{std::istreambuf_iterator<char>(in), {}}.find(text) != std::string::npos)
                        return true;
                }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    TemporaryFolder _home;
};

TEST_F(ProgramTest, HelpAndVersionNeedNoDisplay) {
    for (const auto& [flag, text] : {std::pair{"--help", "--data-dir"}, {"--version", Version().data()}}) {
        Process game(Game({flag}));
        EXPECT_EQ(game.Wait(), 0);
        EXPECT_THAT(game.Output(), HasSubstr(text));
    }
}

TEST_F(ProgramTest, WhatPreventsTheStartIsSaidInOneLine) {
    // The flags fail in different ways: "540" lacks the second number, "0x0" has the form but no
    // area, /dev/null is no folder to create one in, and /proc exists but takes no new files. The
    // last case has no flags and fails because no display was started.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--colour"}, "--colour"},
        {{"--size", "540"}, "not a size"},
        {{"--size", "0x0"}, "not a size"},
        {{"--seed", "many"}, "--seed"},
        {{"--data-dir", "/dev/null/saves"}, "/dev/null/saves"},
        {{"--data-dir", "/proc"}, "cannot write"},
        {{}, "cannot open a display"},
    };
    for (const auto& [flags, reason] : cases) {
        Process game(Game(flags));
        EXPECT_EQ(game.Wait(), 1) << reason;
        EXPECT_THAT(game.Output(), HasSubstr(reason));
        // Exactly one newline means that the reason comes without a usage text or a second message
        // after it.
        EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
    }
}

TEST_F(ProgramTest, OpensAnUprightWindowAndEndsCleanly) {
    VirtualDisplay display;
    // Two signals and the close button, the latter as nullopt, must all end the game with exit
    // code 0. The three runs share one data home, so the later ones start on what the earlier ones
    // left.
    const std::optional<int> signals[] = {SIGTERM, SIGINT, std::nullopt};
    for (const std::optional<int> signal : signals) {
        Process game(Game({}));
        // Waiting for the window also ensures that the game is up before it is signalled.
        const std::string window = display.FindWindow("Chain Battler");
        EXPECT_THAT(display.Do({"getwindowgeometry", window}), HasSubstr("360x640"));
        if (signal)
            game.Signal(*signal);
        else
            display.Close(window);
        EXPECT_EQ(game.Wait(), 0) << game.Output();
        EXPECT_THAT(game.Output(), testing::Not(HasSubstr("error:")));
    }
    EXPECT_TRUE(std::filesystem::is_directory(_home.Path() / "chain-battler"));
}

TEST_F(ProgramTest, BadContentAtTheStartIsShownInTheWindowAndEndsTheGame) {
    // A copy of the game beside content that is damaged in one place.
    const TemporaryFolder copy;
    namespace fs = std::filesystem;
    fs::copy_file(ExecutableFolder() / "chain-battler", copy.Path() / "chain-battler");
    fs::copy(ExecutableFolder() / "generated", copy.Path() / "generated", fs::copy_options::recursive);
    // canonical gives the real path of the content folder, should it be reached through a link.
    // The damage below is done to the copy alone.
    fs::copy(fs::canonical(ExecutableFolder() / "content"), copy.Path() / "content", fs::copy_options::recursive);
    const fs::path level = copy.Path() / "content/Levels/Depot/Yard.prefab";
    std::string text = TryReadFile(level).value();
    // The text sought is 10 characters long. If the level no longer holds it, find gives npos and
    // replace throws std::out_of_range, so the test cannot pass on undamaged content.
    text.replace(text.find(R"("count": 4)"), 10, R"("count": "many")");
    WriteFileAtomically(level, text);

    VirtualDisplay display;
    Process game({"env", "XDG_DATA_HOME=" + _home.Path().string(), copy.Path() / "chain-battler"});
    const std::string window = display.FindWindow("Chain Battler");
    for (int wait = 0; wait < 300 && game.Output().empty(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The error has been printed by now. Anything the game repeats during this further second
    // would add lines and break the count at the end.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    display.Close(window);
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Output(),
                HasSubstr("error: Levels/Depot/Yard.prefab: /Level/levelTargetController/targetInfos/0/count"));
    EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
}

// A second start with a link hands it to the game that runs on the same data folder and ends at once. Once that game is
// gone, killed even, a start with a link opens the game again.
TEST_F(ProgramTest, ALinkForTheRunningGameIsHandedOverAndTheStartEnds) {
    // Returns the output even when the text never came within 300 looks, so that the assertion at
    // the call shows what was printed instead.
    const auto waitFor = [](const Process& program, const std::string& text) {
        for (int wait = 0; wait < 300 && program.Output().find(text) == std::string::npos; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return program.Output();
    };
    VirtualDisplay display;
    {
        Process game(Game({}));
        // The first game must be running before the link is started, or the second start would
        // find no one to hand it to.
        display.FindWindow("Chain Battler");
        Process link(Game({"--deep-link", "welcome"}));
        EXPECT_EQ(link.Wait(), 0) << link.Output();
        EXPECT_THAT(link.Output(), HasSubstr("handed over"));
        Process odd(Game({"--deep-link", "wel come"}));
        EXPECT_EQ(odd.Wait(), 1) << odd.Output();
        EXPECT_THAT(odd.Output(), HasSubstr("takes only links of letters"));
        EXPECT_THAT(waitFor(game, "the link welcome granted"), HasSubstr("the link welcome granted"));
        // A kill loses what was not yet written: the grant is killed only once it is saved.
        EXPECT_TRUE(SavedSoon("\"welcome\":true"));
        // SIGKILL cannot be caught, so the game gets no chance to tidy up, and Wait reports -1 for
        // it.
        game.Signal(SIGKILL);
        EXPECT_EQ(game.Wait(), -1);
    }
    // This start uses the same data home. That it calls the link collected shows both that the
    // killed game no longer counts as running and that its grant was read back from the save.
    Process again(Game({"--deep-link", "welcome"}));
    const std::string window = display.FindWindow("Chain Battler");
    EXPECT_THAT(waitFor(again, "was collected before"), HasSubstr("the link welcome was collected before"));
    display.Close(window);
    EXPECT_EQ(again.Wait(), 0) << again.Output();
}

TEST_F(ProgramTest, AKilledPlaytestLeavesNothingInTheTemporaryFolder) {
    const TemporaryFolder temporary, saves;
    // TMPDIR is set for the playtest alone, and its saves go elsewhere, so whatever is found in
    // the temporary folder afterwards was left by the playtest.
    Process playtest({"env", "TMPDIR=" + temporary.Path().string(), ExecutableFolder() / "playtest", "--data-dir",
                      saves.Path().string(), "--levels", "20", "--announce"});
    // The kill has to fall in the middle of the work, so up to a minute is given for the first
    // "made" to be printed.
    for (int wait = 0; wait < 600 && playtest.Output().find("\"made\"") == std::string::npos; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_THAT(playtest.Output(), HasSubstr("\"made\""));
    playtest.Signal(SIGKILL);
    EXPECT_EQ(playtest.Wait(), -1);
    EXPECT_TRUE(std::filesystem::is_empty(temporary.Path()));
}

/// The window is wide, so that the screen is 300 x 400 between bars of 100.
class WindowTest : BareEnvironment, protected VirtualDisplay, public EngineTest {
protected:
    WindowTest() : EngineTest({.hasWindow = true, .title = "Under test", .size = Vector2Int(500, 400)}) {
        Service<FrameLoop>().On(Phase::Input).Add([this] {
            // App().Run() returns only when something quits the game. If the awaited event never
            // comes, this turns a hang into a failure after 60 seconds.
            if (Time::RealNow() > 60) {
                ADD_FAILURE() << "the window was never told to close";
                App().Quit();
            }
        });
    }

    std::string _window = FindWindow("Under test");
    Ref<LifecycleRecorder> _recorder = LifecycleRecorder::Create();
};

TEST_F(WindowTest, ARealClickReachesAButtonAndClosingPausesFirst) {
    const Ref<SceneObject> scene = Spawn(SampleScene);
    std::vector<Vector2> clicks;
    scene->GetComponentInChildren<Button>()->OnClick.Add([&] {
        clicks.push_back(Service<Input>().MousePosition());
        Close(_window);
    });
    // The click is at 230, 360 in the window. Less the left bar of 100 that is x = 130, and since
    // y counts upwards from the bottom row of 400, it is 399 - 360 = 39. The events wait in the
    // window's queue until Run.
    Do({"mousemove", "--window", _window, "230", "360", "click", "1"});
    App().Run();
    EXPECT_THAT(clicks, ElementsAre(Vector2(130, 39)));
    EXPECT_THAT(_recorder->calls, ElementsAre("pause", "quit"));
}

TEST_F(WindowTest, HidingPausesAndASignalPausesBeforeQuitting) {
    // Unmapping causes the first pause, whose handler maps the window again. That causes the
    // resume, whose handler raises SIGTERM, and this brings the second pause and the quit. The
    // windowmap of the second pause finds the window already mapped.
    _recorder->OnPaused.Add([&](bool isPaused) {
        if (isPaused)
            Do({"windowmap", _window});
        else
            std::raise(SIGTERM);
    });
    Do({"windowunmap", _window});
    App().Run();
    EXPECT_THAT(_recorder->calls, ElementsAre("pause", "resume", "pause", "quit"));
}

TEST_F(WindowTest, TheScreenFollowsTheWindow) {
    // The signal ends the loop as soon as the resize is reported, so reaching the check without
    // the 60 second failure shows that the event was sent.
    Screen::OnResized().Add([] { std::raise(SIGINT); });
    Do({"windowsize", _window, "270", "480"});
    App().Run();
    EXPECT_EQ(Screen::Size(), Vector2Int(270, 480));
}

} // namespace
} // namespace engine
