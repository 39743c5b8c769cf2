#include "engine/app/application.h"

#include <chrono>
#include <csignal>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/app/engine_types.h"
#include "engine/assets/content.h"
#include "engine/assets/type_registry.h"
#include "engine/async/worker_pool.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/frame_pacing.h"
#include "engine/platform/installation.h"
#include "engine/platform/link_listener.h"
#include "engine/platform/memory_pages.h"
#include "engine/platform/screen.h"
#include "engine/platform/web_client.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"

namespace engine {

namespace {

volatile std::sig_atomic_t isStopRequested = 0;

void CatchStopSignals() {
    isStopRequested = 0;
    for (int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { isStopRequested = 1; });
}

/// The C library raises its thresholds each time that it frees a large block, and from then on keeps up to twice that
/// much freed memory in every heap for good, the raster threads' among them. With the thresholds fixed at their first
/// values, memory that play has freed goes back to the system. It would also give each new thread a heap of its own,
/// whose free room is kept apart from the others'; with two heaps at most, the render, raster and save threads share
/// theirs.
void FixHeapThresholds() {
#ifdef __GLIBC__
    constexpr int FirstTrimThreshold = 128 * 1024;
    mallopt(M_TRIM_THRESHOLD, FirstTrimThreshold);
    constexpr int MostHeaps = 2;
    mallopt(M_ARENA_MAX, MostHeaps);
#endif
}

/// How long the workers' pool has had no job before one of its workers gives the heaps' free pages back to the
/// system: long enough that the pictures and letters of a screen that is being made are all made first.
constexpr std::chrono::milliseconds HeapReleaseQuiet{500};

} // namespace

/// The render thread holds the window's GL context while it runs, and the renderer's GL objects live on it.
class Application::Display {
public:
    Display(Window::Kind kind, const std::string& title, std::optional<Vector2Int> size)
        : window(kind, title, size),
          thread([this] { window.TakeContext(); }, [this] { window.LeaveContext(); }),
          renderer(thread) {}

    Window window;
    RenderThread thread;
    Renderer renderer;
};

Application::Application(const ApplicationOptions& options) : _hasWindow(options.hasWindow) {
    FixHeapThresholds();
    ReleaseStartRelocations();
    RequireWritableFolder(options.dataFolder);
    Folders& folders = Provide<Folders>();
    folders.data = options.dataFolder;
    folders.content = options.contentFolder.value_or(ExecutableFolder() / "content");
    folders.streaming = ExecutableFolder() / "generated";

    Random::Seed(options.seed);
    Provide<Device, SystemDevice>();
    Provide<WebClient, HttpClient>();
    Service<Input>();
    RegisterEngineTypes(Service<TypeRegistry>());
    Service<Content>().AddFolder(folders.content);
    // Links handed over by another start of the program are heard where the frame takes its input.
    Service<FrameLoop>().On(Phase::Input).Add([] { Service<LinkListener>().Deliver(); });

    if (_hasWindow) {
        CatchStopSignals();
        // The speakers open before the window and its drawing thread, while the program has one thread: the sound
        // device then gives back the zeroed memory that it does not use.
        AudioDevice::OpenSpeakers();
        _display = std::make_unique<Display>(Window::Kind::Visible, options.title, options.size);
        Screen::FitToWindow(_display->window.PixelSize());
        Service<FrameLoop>().On(Phase::Draw).Add([this] { Draw(); });
    } else {
        Clock::Set(options.startDate);
        Screen::FitToWindow(options.size.value_or(Screen::DefaultSize));
    }
}

Application::~Application() {
    Service<FrameLoop>().ShutDown();
}

void Application::Run() {
    Window& window = _display->window;
    auto previous = std::chrono::steady_clock::now();
    while (!_hasQuit && !isStopRequested) {
        // The time up to here passed in the state that held before the window's news.
        auto now = std::chrono::steady_clock::now();
        Step(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
        // A picture that is the one on screen is not presented again: the window keeps showing it. The render thread
        // finds whether it is new as it draws it, and presents it then, while this one goes on.
        if (!_isPaused)
            _display->thread.Post([display = _display.get(), vSyncCount = Service<FramePacing>().VSyncCount()] {
                if (display->renderer.HasNewPictureOnRenderThread())
                    display->window.Present(vSyncCount);
            });
        Service<FramePacing>().WaitForNextFrame(window.RefreshRate());

        for (const WindowEvent& event : window.PollEvents())
            std::visit([this](const auto& what) { Handle(what); }, event);
        if (window.PixelSize() != Screen::WindowSize()) {
            FinishDrawing();
            Screen::FitToWindow(window.PixelSize());
        }
    }
    Quit();
}

void Application::Step(float seconds) {
    if (_hasQuit)
        return;
    // A link that comes while the game is away is answered at once, and heard when the game is back.
    Service<LinkListener>().Poll();
    if (_isPaused) {
        Time::AddPausedTime(seconds);
        return;
    }
    Service<WebClient>().Poll();
    Service<FrameLoop>().Step(seconds);
    // What a level, its build or a screen that is gone freed in the middle of a heap is given back once the pool is
    // quiet after making their pictures, beside this thread, so that the next peak does not stand on free memory
    // that the heaps kept from before. The pool is made by its first job, and lives as long as it always did.
    if (!_isHeapReleaseSet)
        if (WorkerPool* pool = FindService<WorkerPool>()) {
            pool->SetIdleWork(HeapReleaseQuiet, ReleaseFreeHeapPages);
            _isHeapReleaseSet = true;
        }
}

void Application::SetPaused(bool isPaused) {
    if (!_hasQuit && std::exchange(_isPaused, isPaused) != isPaused)
        Service<FrameLoop>().SendPause(isPaused);
}

void Application::SetFocus(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) == hasFocus)
        return;
    if (!hasFocus)
        Service<Input>().CancelPointers();
    Service<FrameLoop>().SendFocus(hasFocus);
}

void Application::Quit() {
    SetPaused(true);
    if (!std::exchange(_hasQuit, true))
        Service<FrameLoop>().SendQuit();
    FinishDrawing();
}

void Application::Resize(Vector2Int size) {
    _display.reset();
    Screen::FitToWindow(size);
}

void Application::Draw() {
    DrawPicture(false);
}

void Application::WaitForDrawing() {
    if (_display)
        _display->renderer.WaitForDrawing();
}

void Application::FinishDrawing() {
    try {
        WaitForDrawing();
    } catch (const std::exception& failure) {
        LogError("A frame was not drawn: {}", failure.what());
    }
}

void Application::DrawPicture(bool isForced) {
    if (!_display)
        _display = std::make_unique<Display>(Window::Kind::Offscreen, "", Screen::WindowSize());
    _display->renderer.Draw(Screen::Origin(), isForced);
}

Bitmap Application::Capture() {
    // After a window's presenting, the buffer that is read holds no known picture.
    DrawPicture(true);
    return _display->renderer.ReadPixels(Screen::WindowSize());
}

void Application::SavePng(const std::filesystem::path& file) {
    Capture().SavePng(file);
}

const Renderer* Application::GetRenderer() const {
    return _display ? &_display->renderer : nullptr;
}

Renderer* Application::GetRenderer() {
    return _display ? &_display->renderer : nullptr;
}

void Application::Handle(const PointerAction& action) {
    Vector2 position = action.position - Vector2(Screen::Origin());
    Input& input = Service<Input>();
    if (action.kind == PointerAction::Kind::Press)
        return input.Press(position, action.id);
    input.Move(position, action.id);
    if (action.kind == PointerAction::Kind::Release)
        input.Release(action.id);
}

void Application::Handle(const WheelAction& action) {
    Service<Input>().Scroll(action.delta);
}

void Application::Handle(const TextAction& action) {
    Service<Input>().Type(action.text);
}

void Application::Handle(Key key) {
    Service<Input>().PressKey(key);
}

void Application::Handle(WindowChange change) {
    switch (change) {
    case WindowChange::Closed:
        return Quit();
    case WindowChange::Minimized:
    case WindowChange::Restored:
        // The window may have lost its picture meanwhile.
        if (_display) {
            FinishDrawing();
            _display->renderer.ForgetPicture();
        }
        return SetPaused(change == WindowChange::Minimized);
    case WindowChange::FocusLost:
    case WindowChange::FocusGained:
        return SetFocus(change == WindowChange::FocusGained);
    }
}

} // namespace engine
