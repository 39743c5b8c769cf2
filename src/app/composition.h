// The one place that puts the game together on the engine. The game's program, the tools and the tests all start here.
#pragma once

namespace engine {
class Application;
}

namespace app {

/// Makes the game's classes known to a new application.
void Compose();

/// Loads the first scene. Outside services are replaced before this call.
void StartGame();

/// Loads the example scene instead of the game, after the same loading.
void StartExamples();

/// Brings up the debug menu as soon as the game has loaded.
void EnableDebugMenu();

/// Until the game has loaded, the first content that is refused ends it: its error is logged once and shown in the
/// window, whatever followed from it says nothing more, and the program exits with 1 once the window is closed.
void StopAtTheFirstBadContent(engine::Application& application);

} // namespace app
