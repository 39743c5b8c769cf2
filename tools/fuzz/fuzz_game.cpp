// Starts the real game from damaged save files, makes its first level and plays a few touches on it, so that what was
// read reaches the code that uses it. The input is a list of files split at lines of "---": the first byte of each
// chooses the save class, and the rest is that file's JSON text, or its bytes when they begin with a zero byte. The
// game must start, say nothing worse than a warning, and take the touches.
#include <cstdlib>

#include "app/composition.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "framework/levels/common_levels_manager.h"
#include "framework/runtime/game_state_manager.h"
#include "framework/save/tolmira_save.h"
#include "game/local_game_state_manager.h"

namespace {

using namespace engine;
using framework::GameState;

constexpr std::string_view Separator = "\n---\n";
/// Far more than a start takes.
constexpr int MostFrames = 1200;

[[noreturn]] void Finding(std::string_view what) {
    fmt::print(stderr, "{}\n", what);
    std::abort();
}

/// The save files that the input describes, by their place in the save table.
std::vector<std::pair<uint8_t, std::string>> Files(std::string_view input) {
    std::vector<std::pair<uint8_t, std::string>> files;
    while (!input.empty()) {
        const size_t end = input.find(Separator);
        const std::string_view file = input.substr(0, end);
        if (!file.empty())
            files.emplace_back(static_cast<uint8_t>(file[0]), std::string(file.substr(1)));
        input = end == input.npos ? std::string_view() : input.substr(end + Separator.size());
    }
    return files;
}

bool IsLevelStarted() {
    return framework::CommonLevelsManager::HasInstance() &&
           framework::CommonLevelsManager::Instance()->IsLevelStarted.Value();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static TemporaryFolder folder;
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    std::filesystem::remove_all(folder.Path() / "saves");

    std::string error;
    SetLogSink([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error && error.empty())
            error = message;
    });
    {
        Application application(ApplicationOptions{.dataFolder = folder.Path() / "saves"});
        app::Compose();
        const auto& classes = *framework::TolmiraSave::Classes;
        for (const auto& [which, text] : Files(input)) {
            const std::filesystem::path file =
                framework::TolmiraSave::GetFilePath(*classes[which % classes.size()].type);
            if (!text.empty() && text[0] == 0)
                WriteFileAtomically(file, text);
            else
                framework::BinaryFileProxy().Save(text, file);
        }
        app::StartGame();
        // A save past the lessons starts in the menu or on the building screen, whose button leads to the level.
        int frame = 0;
        for (bool isAsked = false; frame < MostFrames && !IsLevelStarted(); ++frame) {
            const GameState state = framework::GameStateManager::HasInstance()
                                        ? framework::GameStateManager::Instance()->GetGameState()
                                        : GameState::None;
            if (state != GameState::None && state != GameState::Game && !std::exchange(isAsked, true))
                framework::GameStateManager::SpecificInstance<game::LocalGameStateManager>()->ShowTransition(
                    GameState::Game);
            application.Step();
        }
        if (frame == MostFrames)
            Finding("the game did not make its first level");

        // Drags from the bottom middle, where the hero starts, up and to the sides, as a player feels the board out.
        const Vector2 screen = Vector2(Screen::Size());
        Input& touches = Service<Input>();
        for (const Vector2& end : {Vector2(0.5f, 0.5f), Vector2(0.2f, 0.35f), Vector2(0.8f, 0.4f)}) {
            touches.Press(screen * Vector2(0.5f, 0.3f));
            for (int step = 1; step <= 4; ++step) {
                touches.Move(screen * glm::mix(Vector2(0.5f, 0.3f), end, step / 4.f));
                application.Step();
            }
            touches.Release();
            for (int wait = 0; wait < 120; ++wait)
                application.Step();
        }
        application.Quit();
    }
    SetLogSink({});
    if (!error.empty())
        Finding("an error was logged: " + error);
    return 0;
}
