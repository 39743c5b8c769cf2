// The fixture for tests that run on the engine: a fresh application with no window, on the stepped clock.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "support/fake_services.h"

namespace engine {

/// The application exists from this constructor to this destructor, so a derived fixture can use it in its own. It has
/// a 540 x 960 screen, the shipped content and an empty data folder. Any logged error fails the test.
class EngineTest : public testing::Test {
protected:
    /// The data folder in `options` is ignored.
    explicit EngineTest(ApplicationOptions options = {});
    ~EngineTest() override;

    Application& App() { return _application.value(); }
    const std::filesystem::path& DataFolder() const { return _dataFolder.Path(); }
    FakeDevice& TestDevice();
    FakeLegacyStore& TestLegacyStore();

    /// Runs `setUp` now and after every restart: the place to register types and to provide services.
    void OnEveryStart(std::function<void()> setUp);
    /// Quits as closing the window does, and starts a new application on the same data folder, `away` later.
    void Restart(TimeSpan away = {});
    /// Starts anew without the pause and the quit, as after a crash.
    void RestartAbruptly(TimeSpan away = {});

    /// Adds a content file, as in `AddContent("Prefabs/Foo.prefab", "{}")`. It outlasts a restart.
    void AddContent(std::string file, std::string text);
    /// Instantiates a template that is given as text.
    Ref<SceneObject> Spawn(std::string templateText, Ref<SceneObject> parent = {});

    /// Frames are 1/60 s long.
    void Step(int frames = 1);
    void Run(float seconds);
    /// Steps until `isDone`, which is asked first. Fails the test and returns false if that takes too long.
    bool RunUntil(const std::function<bool()>& isDone, float maxSeconds = 30);
    /// The same, with the limit on the wall clock: for what happens outside the engine, such as a download.
    bool WaitUntil(const std::function<bool()>& isDone, float maxSeconds = 20);

    // Touches, in screen pixels. Each steps far enough for a fixed step to see it.
    void Press(Vector2 position, int pointerId = 0);
    void MoveTo(Vector2 position, int pointerId = 0);
    void Release(int pointerId = 0);
    void Tap(Vector2 position);
    /// Presses at the first point, moves through the others and releases.
    void Drag(const std::vector<Vector2>& points);

    /// Allows the errors that contain `text`, logged before or after this call, and requires at least one.
    void ExpectError(std::string text);
    const std::vector<std::string>& Warnings() const { return _warnings; }
    const std::vector<std::string>& Infos() const { return _infos; }

    /// Draws with real GL, which only tests that call this pay for. Include engine/render/bitmap.h to read the pixels.
    Bitmap Capture();
    /// Draws to screenshots/<name>.png beside the test program.
    void SaveScreenshot(const std::string& name);

private:
    void Start();
    void CheckErrors() const;

    TemporaryFolder _dataFolder;
    ApplicationOptions _options;
    std::vector<std::function<void()>> _setUps;
    std::vector<std::string> _errors, _expectedErrors, _warnings, _infos;
    LogSink _outerSink;
    int _spawnCount = 0;
    std::optional<Application> _application;
};

} // namespace engine
