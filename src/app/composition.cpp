#include "app/composition.h"

#include "app/save_table.h"
#include "engine/app/application.h"
#include "engine/assets/content.h"
#include "engine/assets/scene_loader.h"
#include "engine/assets/type_registry.h"
#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/platform/local_test_store.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "examples/example_types.h"
#include "framework/framework_types.h"
#include "framework/runtime/delay_manager.h"
#include "framework/save/tolmira_save.h"
#include "framework/scene_kit/feedback/game_impact_info.h"
#include "framework/shell/debug/marketing_manager.h"
#include "framework/shell/haptics/taptic_manager.h"
#include "framework/shell/loading/game_manager.h"
#include "framework/shell/loading/loading_game_entry_point.h"
#include "game/game_types.h"

namespace app {

using namespace engine;

void Compose() {
    framework::RegisterFrameworkTypes(Service<TypeRegistry>());
    game::RegisterGameTypes(Service<TypeRegistry>());
    examples::RegisterExampleTypes(Service<TypeRegistry>());
    RegisterSaveClasses();
    *framework::GameImpactInfo::Vibrate = [](framework::ImpactFeedback feedback) {
        framework::TapticManager::Instance()->Impact(feedback);
    };
    Service<SceneLoader>().SetScenes({"Scenes/Loading", "Scenes/Main"});
}

void StartGame() {
    framework::TolmiraSave::RequireReadableFiles();
    Service<framework::ConfigRegistry>().OnFirstUse.Add([] { framework::GameManager::Instance(); });
    Service<SceneLoader>().Load(0);
}

void StartExamples() {
    framework::TolmiraSave::RequireReadableFiles();
    Service<SceneLoader>().SetScenes({"Scenes/Loading", "Scenes/Examples"});
    // The example scene's own entry point and screens stand in for the game's: the entry point is made now, and the
    // screens manager is found by its name when the common start asks for it.
    Instantiate(Load<SceneObject>("Examples/GameManager"))
        ->GetComponent<framework::GameManager>()
        ->CreateInitializeEntity();
    // Its offer is sold by a store that takes no money.
    Provide<Store, LocalTestStore>();
    const Ref<SceneObject> screens = Instantiate(Load<SceneObject>("Examples/ScreensManager"));
    screens->SetName("ScreensManager");
    screens->KeepAcrossScenes();
    Service<SceneLoader>().Load(0);
}

namespace {

/// In place of everything else: the words, white on the night's blue, across the middle of the screen.
constexpr std::string_view FailureScreen = R"({
  "layer": "UI",
  "Canvas": {},
  "Image": { "color": "$night" },
  "children": { "Text": {
    "RectTransform": { "margin": [40, 60, 40, 60] },
    "Label": { "fontSize": 30, "color": "$white", "wraps": true }
  } }
})";

void ShowFailure(const std::string& message) {
    Scenes& scenes = Service<Scenes>();
    for (const std::shared_ptr<SceneObject>& root : std::vector(scenes.Roots()))
        root->Destroy();
    Service<Content>().AddText("App/Failure.prefab", std::string(FailureScreen));
    const Ref<SceneObject> screen = Instantiate(Load<SceneObject>("App/Failure"));
    screen->Find("Text")->GetComponent<Label>()->SetText(fmt::format(
        "The game cannot start, as some of its content is damaged:\n\n{}\n\nClose the window to quit.", message));
}

} // namespace

void StopAtTheFirstBadContent(Application& application) {
    using framework::LoadingGameEntryPoint;
    Service<Content>().OnRefused = [&application](const ContentError& error) {
        const bool hasStarted = LoadingGameEntryPoint::HasInstance() && LoadingGameEntryPoint::Instance()->IsFinished();
        if (hasStarted || application.ExitCode() != 0)
            return;
        application.SetExitCode(1);
        LogError("{}", error.what());
        // All that goes wrong from here on follows from this, and would only bury it.
        SetLogSink([](LogLevel, std::string_view) {});
        Service<FrameLoop>().On(Phase::Input).Add([message = std::string(error.what()), isShown = false]() mutable {
            if (!std::exchange(isShown, true))
                ShowFailure(message);
        });
    };
}

void EnableDebugMenu() {
    using framework::LoadingGameEntryPoint;
    framework::DelayManager::Instance()->ExecuteCustomRoutine(
        [] { return LoadingGameEntryPoint::HasInstance() && LoadingGameEntryPoint::Instance()->IsFinished(); },
        [] { framework::MarketingManager::Instance(); });
}

} // namespace app
