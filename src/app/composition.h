// The one place that puts the game together on the engine. The game's program, the tools and the tests all start here.
#pragma once

namespace app {

/// Makes the game's classes known to a new application.
void Compose();

/// Loads the first scene. Outside services are replaced before this call.
void StartGame();

/// Loads the example scene instead of the game, after the same loading.
void StartExamples();

/// Brings up the debug menu as soon as the game has loaded.
void EnableDebugMenu();

} // namespace app
