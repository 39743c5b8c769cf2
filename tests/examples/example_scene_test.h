// The fixture for tests of the example scene: the composed application, booted into that scene.
#pragma once

#include "engine/ui/controls.h"
#include "examples/examples.h"
#include "framework/ui/screens/screens_manager.h"
#include "support/game_test.h"

namespace examples {

class ExampleSceneTest : public GameTest {
protected:
    static ScreensManager& Screens() { return *ScreensManager::Instance(); }

    /// Also an inactive one.
    static Ref<SceneObject> FindButton(const CanvasVisualBase& screen, std::string_view name) {
        for (const auto& button : screen.GetComponentsInChildren<Button>(Search::IncludeInactive))
            if (button->Name() == name)
                return &button->GetSceneObject();
        ADD_FAILURE() << "no button " << name;
        return {};
    }

    /// Taps it and waits for what it opens.
    void TapButton(const CanvasVisualBase& screen, std::string_view name) {
        TapOn(*FindButton(screen, name));
        Run(0.5f);
    }
};

} // namespace examples
