/*
 * Starts the composed game and steps it until the loading entry point reports that it has
 * finished. Boot, BootExamples and Reboot differ in what they do first and share the wait in
 * FinishBoot.
 */
#include "support/game_test.h"

#include "app/composition.h"
#include "engine/ui/canvas.h"
#include "framework/shell/loading/loading_game_entry_point.h"

namespace engine {

using framework::LoadingGameEntryPoint;

GameTest::GameTest(ApplicationOptions options) : EngineTest(std::move(options)) {
    OnEveryStart(app::Compose);
}

bool GameTest::Boot(float maxSeconds) {
    StartBoot();
    return FinishBoot(maxSeconds);
}

bool GameTest::BootExamples(float maxSeconds) {
    app::StartExamples();
    return FinishBoot(maxSeconds);
}

void GameTest::StartBoot() {
    app::StartGame();
}

bool GameTest::FinishBoot(float maxSeconds) {
    // The first frames may pass before the entry point exists, so HasInstance is asked before
    // Instance.
    return RunUntil(
        [] { return LoadingGameEntryPoint::HasInstance() && LoadingGameEntryPoint::Instance()->IsFinished(); },
        maxSeconds);
}

bool GameTest::Reboot(TimeSpan away) {
    Restart(away);
    return Boot();
}

void GameTest::TapOn(const SceneObject& object) {
    const RectTransform* rect = RectTransform::Of(object);
    // The object needs a Canvas to be found from it; without a RectTransform its position is
    // tapped.
    Tap(object.GetComponentInParent<Canvas>()->WorldToScreen(rect ? rect->WorldCenter() : object.Position()));
}

} // namespace engine
