/*
 * Starts the example scene and shows its examples on request. The object makes itself the instance
 * when it is created, and its initialization opens the hub. An example is looked up by name among
 * the screens at each request, so one that is not listed costs a warning and nothing opens.
 */
#include "framework/shell/examples/monetization_controller.h"

#include "framework/economy/idle/idle_controller.h"
#include "framework/settings/config_registry.h"
#include "framework/shell/examples/monetization_base_screen.h"
#include "framework/ui/screens/screens_manager.h"

namespace framework {

namespace {

// The result is empty when the name is not listed, so callers test it before they show it.
Ref<CanvasVisualBase> FindExample(std::string_view name) {
    ScreensManager& screens = *ScreensManager::Instance();
    if (screens.HasAsset(std::string(name)))
        return screens.GetScreenByName(std::string(name));
    LogWarning("MonetizationController: the example {} is not in this scene", name);
    return {};
}

} // namespace

// An object made while an instance exists leaves that instance alone.
void MonetizationController::WhenCreated() {
    // The scene that holds this object starts with it.
    if (!HasInstance())
        CreateInitializeEntity();
}

void MonetizationController::Initialize() {
    SingletonMonoBehaviourBase::Initialize();
    // The idle cards count from the start of the scene that shows them.
    if (Service<ConfigRegistry>().Has(typeid(IdleConfig)))
        IdleController::Instance()->DummyCall();
    ScreensManager::Instance()->ShowScreen<MonetizationUiScreen>();
}

void MonetizationController::ShowIdleScreen() {
    if (const Ref<CanvasVisualBase> screen = FindExample(IdleScreenName))
        ScreensManager::Instance()->ShowScreen(screen);
}

void MonetizationController::ShowChestRoom() {
    if (const Ref<PopupBase> popup = FindExample(ChestRoomScreenName).As<PopupBase>())
        ScreensManager::Instance()->ShowPopup(popup);
}

} // namespace framework
