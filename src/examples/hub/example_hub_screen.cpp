/*
 * Goes through the hub's entries once, at creation: a button whose screen has an asset gets a
 * click handler, and the others are switched off. Whether the target is a popup or a screen is
 * settled only at the click.
 */
#include "examples/hub/example_hub_screen.h"

#include "framework/ui/screens/screens_manager.h"

namespace examples {

void ExampleHubScreen::Create() {
    MonetizationUiScreen::Create();
    ScreensManager& screens = *ScreensManager::Instance();
    for (const ExampleEntry& entry : _examples) {
        // An entry with no screen fails the first test, so its name is not asked for.
        const bool isThere = entry.Screen && screens.HasAsset(entry.Screen.Name());
        entry.Button->GetSceneObject().SetActive(isThere);
        if (!isThere)
            continue;
        entry.Button->OnClick.Add(this, [type = entry.Screen] {
            ScreensManager& manager = *ScreensManager::Instance();
            if (const Ref<PopupBase> popup = manager.GetScreenByType(type).As<PopupBase>())
                manager.ShowPopup(popup);
            else
                manager.ShowScreen(type);
        });
    }
}

} // namespace examples
