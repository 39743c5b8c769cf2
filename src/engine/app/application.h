// One run of the engine: it owns the Context, feeds the frame loop with time and input, and draws.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/context.h"
#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/platform/window_event.h"

namespace engine {

struct Bitmap;
class Renderer;

struct ApplicationOptions {
    /// Without a window, the caller steps the clock and nothing is drawn unless it asks.
    bool hasWindow = false;
    std::string title;
    /// In pixels. Without it, a window is upright and fitted to the display.
    std::optional<Vector2Int> size;
    /// Made if it is missing.
    std::filesystem::path dataFolder;
    /// Without it, the folder beside the executable.
    std::optional<std::filesystem::path> contentFolder;
    std::uint64_t seed = 1;
    /// Where the stepped clock's date begins. With a window, the date is the system's.
    DateTime startDate{2024, 1, 15, 12, 0, 0, DateTimeKind::Local};
};

/// A new application has the engine's types and services and an empty scene. That is the moment to register more types
/// and to Provide other outside services; then start a scene and Run or Step. Touches are injected through
/// `Service<Input>()`. One exists at a time, and any number one after another.
class Application {
public:
    static constexpr float DefaultStep = 1 / 60.0f;

    /// Throws, with one line for the user, when the data folder cannot be written or the window cannot be opened.
    explicit Application(const ApplicationOptions& options);
    /// Runs no hook: Quit first, if the game is to save.
    ~Application();

    /// Runs on the wall clock until the window is closed or SIGTERM or SIGINT comes, and then quits. Needs a window.
    void Run();
    /// One frame of that length. While paused, only real time passes; after Quit, nothing does.
    void Step(float seconds = DefaultStep);

    bool IsPaused() const { return _isPaused; }
    void SetPaused(bool isPaused);
    bool HasFocus() const { return _hasFocus; }
    /// Losing the focus cancels held pointers.
    void SetFocus(bool hasFocus);
    bool HasQuit() const { return _hasQuit; }
    /// What the program should exit with: 0 unless something has said that the run failed.
    int ExitCode() const { return _exitCode; }
    void SetExitCode(int code) { _exitCode = code; }
    /// Sends pause, which is when the game saves, and then quit.
    void Quit();

    /// Takes the place of the user's resizing a window, for an application that has none.
    void Resize(Vector2Int size);
    /// Draws the scene as it stands. Without a window, the first call starts GL off screen. The picture is drawn on
    /// the render thread, which holds the GL context, while the caller goes on: one frame at a time.
    void Draw();
    /// Waits until the frame that Draw handed over is drawn, and presented if it is to be; throws what went wrong
    /// there.
    void WaitForDrawing();
    /// Draws, and reads back the whole window.
    Bitmap Capture();
    void SavePng(const std::filesystem::path& file);
    /// Null until something is drawn.
    const Renderer* GetRenderer() const;
    Renderer* GetRenderer();

private:
    class Display;

    void DrawPicture(bool isForced);
    /// Waits for the frame in flight where no caller could hear of its failure, which is logged.
    void FinishDrawing();

    void Handle(const PointerAction& action);
    void Handle(const WheelAction& action);
    void Handle(const TextAction& action);
    void Handle(Key key);
    void Handle(WindowChange change);

    Context _context;
    std::unique_ptr<Display> _display;
    bool _hasWindow;
    bool _isPaused = false;
    bool _hasFocus = true;
    bool _hasQuit = false;
    /// Whether the workers' pool has been told to give the heaps' free pages back when it is quiet.
    bool _isHeapReleaseSet = false;
    int _exitCode = 0;
};

} // namespace engine
