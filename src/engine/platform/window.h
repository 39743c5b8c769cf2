// A window with an OpenGL ES 3.0 context and a stencil buffer, on the display or off it. One exists at a time. The
// context is current on no thread until one takes it, which then draws and presents; the window's events and size are
// asked for on the thread that made it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/window_event.h"

struct SDL_Window;
struct SDL_TouchFingerEvent;
union SDL_Event;

namespace engine {

class Window {
public:
    enum class Kind { Visible, Offscreen };

    /// With no size the window is upright and fitted to the display. Throws when there is no display or no GL.
    Window(Kind kind, const std::string& title, std::optional<Vector2Int> size);

    Vector2Int PixelSize() const;
    /// What has happened since the last call.
    std::vector<WindowEvent> PollEvents();
    /// Makes the GL context current on the calling thread. Throws when the driver refuses.
    void TakeContext();
    /// The calling thread lets go of the context, as the last that it does with the window.
    void LeaveContext();
    /// Shows the drawn frame after `vSyncCount` refreshes of the display, or at once for 0. On the thread that holds
    /// the context.
    void Present(int vSyncCount);
    /// In hertz; 0 when it is not known.
    int RefreshRate() const;

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    std::optional<WindowEvent> Translate(const SDL_Event& event);
    PointerAction TranslateMouse(PointerAction::Kind kind, int x, int y) const;
    PointerAction TranslateFinger(PointerAction::Kind kind, const SDL_TouchFingerEvent& finger);

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _glContext;
    std::optional<int> _vSyncCount;
    std::map<int, std::int64_t> _fingersByPointerId;
};

} // namespace engine
