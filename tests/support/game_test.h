// The fixture for tests of the whole game. A suite that uses it links `game_test_support`.
#pragma once

#include "support/engine_test.h"

namespace engine {

/// The real application on the shipped content. The constructor only composes it: replace outside services and
/// content, and then call Boot.
class GameTest : public EngineTest {
protected:
    explicit GameTest(ApplicationOptions options = {});

    /// Runs the splash and the loading screen to their end. Returns false, and fails the test, if that takes too long.
    bool Boot(float maxSeconds = 3);
    /// As Boot, into the example scene.
    bool BootExamples(float maxSeconds = 3);
    /// The two halves of Boot, for a test that looks at what happens between.
    void StartBoot();
    bool FinishBoot(float maxSeconds = 3);
    /// Quits as closing the window does, and boots again on the same saves, `away` later.
    bool Reboot(TimeSpan away = {});

    /// Taps the middle of a UI object, as the player would: whatever covers it gets the touch.
    void TapOn(const SceneObject& object);
    void TapOn(const Component& component) { TapOn(component.GetSceneObject()); }
};

} // namespace engine
