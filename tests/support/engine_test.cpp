/*
 * Keeps one application alive for each test, steps it by hand and judges its log at the end. Start
 * builds the application, provides the fakes and replays the stored set-ups; the constructor and
 * both kinds of restart go through it, so whatever must outlast a restart belongs in OnEveryStart.
 * Touches and waits all come down to Step. The log sink sorts messages into lists that span
 * restarts, and the destructor checks the errors.
 */
#include "support/engine_test.h"

#include <chrono>
#include <thread>

#include "engine/input/input.h"
#include "engine/platform/clock.h"
#include "engine/platform/installation.h"
#include "engine/render/bitmap.h"

namespace engine {

namespace {

// A frame is shorter than a fixed step, so it takes two to be sure of one.
constexpr int framesPerTouch = 2;

// Rounds to the nearest frame: at 60 frames a second 0.5 s is 30 frames, and 0.005 s is none.
int FramesIn(float seconds) {
    return RoundToInt(seconds / Application::DefaultStep);
}

} // namespace

EngineTest::EngineTest(ApplicationOptions options) : _options(std::move(options)) {
    _options.dataFolder = DataFolder();
    Start();
    _outerSink = SetLogSink([this](LogLevel level, std::string_view message) {
        (level == LogLevel::Error ? _errors : level == LogLevel::Warning ? _warnings : _infos).emplace_back(message);
    });
}

// The order matters. The application goes first, while the sink still records, so errors logged as
// it shuts down count too. The sink holds `this`, so it must be replaced before the fixture is
// gone.
EngineTest::~EngineTest() {
    _application.reset();
    SetLogSink(std::move(_outerSink));
    CheckErrors();
}

FakeDevice& EngineTest::TestDevice() {
    // Throws std::bad_cast if the test has provided another kind of device. Start provides the
    // fake anew, so ask again after a restart.
    return dynamic_cast<FakeDevice&>(Service<Device>());
}

FakeLegacyStore& EngineTest::TestLegacyStore() {
    return dynamic_cast<FakeLegacyStore&>(Service<LegacyStore>());
}

void EngineTest::OnEveryStart(std::function<void()> setUp) {
    _setUps.push_back(setUp);
    setUp();
}

void EngineTest::Restart(TimeSpan away) {
    App().Quit();
    RestartAbruptly(away);
}

void EngineTest::RestartAbruptly(TimeSpan away) {
    // Read from the running clock before Start replaces the application, so the new one begins
    // `away` after the moment the old one had reached.
    _options.startDate = Clock::UtcNow() + away;
    Start();
}

void EngineTest::AddContent(std::string file, std::string text) {
    OnEveryStart([file = std::move(file), text = std::move(text)] { Service<Content>().AddText(file, text); });
}

Ref<SceneObject> EngineTest::Spawn(std::string templateText, Ref<SceneObject> parent) {
    // The counter gives each template its own path: Test/Spawned1, then Test/Spawned2. Unlike
    // AddContent, this file is not added again after a restart.
    const std::string path = fmt::format("Test/Spawned{}", ++_spawnCount);
    Service<Content>().AddText(path + ".prefab", std::move(templateText));
    return Instantiate(Load<SceneObject>(path), std::move(parent));
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        App().Step();
}

void EngineTest::Run(float seconds) {
    Step(FramesIn(seconds));
}

bool EngineTest::RunUntil(const std::function<bool()>& isDone, float maxSeconds) {
    // A limit of 1 s allows 60 steps and asks 61 times, so a condition that comes true on the last
    // step still counts.
    for (int framesLeft = FramesIn(maxSeconds); !isDone(); Step()) {
        if (framesLeft-- == 0) {
            ADD_FAILURE() << "the condition did not come true within " << maxSeconds << " s";
            return false;
        }
    }
    return true;
}

bool EngineTest::WaitUntil(const std::function<bool()>& isDone, float maxSeconds) {
    using namespace std::chrono;
    for (const auto start = steady_clock::now(); !isDone(); Step()) {
        if (steady_clock::now() - start > duration<float>(maxSeconds)) {
            ADD_FAILURE() << "the condition did not come true within " << maxSeconds << " s of the wall clock";
            return false;
        }
        // Gives other threads real time to work between the steps.
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

void EngineTest::Press(Vector2 position, int pointerId) {
    Service<Input>().Press(position, pointerId);
    Step(framesPerTouch);
}

void EngineTest::MoveTo(Vector2 position, int pointerId) {
    Service<Input>().Move(position, pointerId);
    Step(framesPerTouch);
}

void EngineTest::Release(int pointerId) {
    Service<Input>().Release(pointerId);
    Step(framesPerTouch);
}

void EngineTest::Tap(Vector2 position) {
    Drag({position});
}

void EngineTest::Drag(const std::vector<Vector2>& points) {
    // The list needs at least one point, or at() throws. With just one, as in Tap, nothing moves
    // between press and release.
    Press(points.at(0));
    for (size_t i = 1; i < points.size(); ++i)
        MoveTo(points[i]);
    Release();
}

void EngineTest::ExpectError(std::string text) {
    _expectedErrors.push_back(std::move(text));
}

Bitmap EngineTest::Capture() {
    return App().Capture();
}

void EngineTest::SaveScreenshot(const std::string& name) {
    App().SavePng(ExecutableFolder() / "screenshots" / (name + ".png"));
}

void EngineTest::Start() {
    _application.emplace(_options);
    Provide<Device, FakeDevice>();
    Provide<LegacyStore, FakeLegacyStore>();
    Provide<WebClient, LoopbackWebClient>();
    // Goes through a copy, because a set-up may itself call OnEveryStart, which grows the list and
    // would invalidate the loop's iterators.
    for (const auto& setUp : std::vector(_setUps))
        setUp();
}

void EngineTest::CheckErrors() const {
    for (const std::string& expected : _expectedErrors)
        EXPECT_THAT(_errors, testing::Contains(testing::HasSubstr(expected))) << "an expected error was not logged";

    // Grouped by text, so an error logged three times gives one failure with the count 3.
    std::map<std::string, int> unexpected;
    for (const std::string& error : _errors)
        if (std::ranges::none_of(_expectedErrors, [&](const auto& text) { return error.find(text) != error.npos; }))
            ++unexpected[error];
    for (const auto& [error, count] : unexpected)
        ADD_FAILURE() << "an error was logged " << count << " time(s): " << error;
}

} // namespace engine
