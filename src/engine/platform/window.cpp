/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into the engine's own.
 * SDL has to be started before the window is made, and the context is left free at the end of
 * construction, so a thread must call TakeContext before it draws or presents, and LeaveContext
 * when it is done. Pointer positions are converted from SDL's top-left origin to pixels from the
 * bottom-left corner, for mouse and fingers alike.
 */
#include "engine/platform/window.h"

#include "engine/platform/sdl_memory.h"

#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/format.h>

namespace engine {

namespace {

constexpr Vector2Int fallbackSize{540, 960};
constexpr Vector2Int smallestSize{90, 160};

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

Vector2Int FitToDisplay() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return fallbackSize;
    // Whole units of 9 x 16, with a tenth of the height left for the window's frame.
    const int units = std::min(usable.h * 9 / 10 / 16, usable.w / 9);
    // A usable area of 1920x1040 allows 58 units by height and 213 by width, so the window becomes
    // 522x928. A tiny display still gets the smallest size, even if it does not fit.
    return glm::max(Vector2Int(9, 16) * units, smallestSize);
}

std::optional<WindowEvent> TranslateKey(SDL_Keycode key) {
    static constexpr std::pair<SDL_Keycode, Key> keys[] = {
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
        {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
    };
    // Both Enter keys give the same result. A key that is not listed gives nothing here; typed
    // characters arrive as text input instead.
    for (const auto& [code, translated] : keys)
        if (code == key)
            return translated;
    return std::nullopt;
}

std::optional<WindowEvent> TranslateChange(Uint8 change) {
    switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return WindowChange::Minimized;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
    // What was uncovered must be drawn again, as after a restore.
    case SDL_WINDOWEVENT_EXPOSED:
        return WindowChange::Restored;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return WindowChange::FocusLost;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return WindowChange::FocusGained;
    default:
        return std::nullopt;
    }
}

} // namespace

Window::Video::Video(Kind kind) {
    // The hints come before SDL_Init, which reads the choice of driver. This one keeps SDL from
    // catching the interrupt and terminate signals and turning them into a quit event.
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
    // Otherwise SDL would send each touch a second time as a mouse event, and one tap would count
    // as two pointers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front is delivered as a click too, not swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The override wins over a driver named in the environment. The hints below have normal
    // priority, so there the environment's choice stands.
    if (kind == Kind::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Left to choose, SDL settles for a driver that shows nothing, and the game would run unseen.
    else if (SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");

    // Pictures are drawn through SDL, whose loader must never see what the heap held before.
    ZeroSdlAllocations();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        // The reason is copied before SDL_Quit, which may clear it. The quit is needed here
        // because a constructor that throws never reaches its destructor.
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("cannot open a display: " + reason);
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(Kind kind, const std::string& title, std::optional<Vector2Int> size)
    : _video(kind), _window(nullptr, SDL_DestroyWindow), _glContext(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes as it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const Vector2Int initial = size ? *size : FitToDisplay();
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, initial.x, initial.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window)
        Fail("cannot open a window with OpenGL ES 3.0");
    _glContext.reset(SDL_GL_CreateContext(_window.get()));
    if (!_glContext)
        Fail("cannot start OpenGL ES 3.0");
    if (kind == Kind::Visible)
        SDL_SetWindowMinimumSize(_window.get(), smallestSize.x, smallestSize.y);
    // The thread that draws takes it.
    SDL_GL_MakeCurrent(_window.get(), nullptr);
}

// A context can be current on one thread at a time, so the thread that held it must have left it
// first.
void Window::TakeContext() {
    if (SDL_GL_MakeCurrent(_window.get(), _glContext.get()) != 0)
        Fail("cannot take the OpenGL ES 3.0 context");
}

void Window::LeaveContext() {
    SDL_GL_MakeCurrent(_window.get(), nullptr);
    // SDL keeps what it knows of each thread, the current context among it, until the thread says that it is done.
    SDL_TLSCleanup();
}

Vector2Int Window::PixelSize() const {
    Vector2Int size;
    // Counts pixels, which on a dense display outnumber the units that SDL_GetWindowSize gives.
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

std::vector<WindowEvent> Window::PollEvents() {
    std::vector<WindowEvent> events;
    // Empties SDL's queue in one call and keeps the order. Events that translate to nothing are
    // dropped.
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (std::optional<WindowEvent> translated = Translate(event))
            events.push_back(std::move(*translated));
    return events;
}

void Window::Present(int vSyncCount) {
    // The interval is set only when it differs from the last one asked for. It applies to the
    // current context, so the caller must be the thread that holds it.
    if (std::exchange(_vSyncCount, vSyncCount) != vSyncCount)
        SDL_GL_SetSwapInterval(vSyncCount);
    SDL_GL_SwapWindow(_window.get());
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode;
    // SDL also gives 0 for a rate that it does not know, so 0 means unknown in either case.
    return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode) == 0 ? mode.refresh_rate : 0;
}

std::optional<WindowEvent> Window::Translate(const SDL_Event& event) {
    using enum PointerAction::Kind;
    switch (event.type) {
    case SDL_QUIT:
        return WindowChange::Closed;
    case SDL_WINDOWEVENT:
        return TranslateChange(event.window.event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Other buttons are ignored for press and release alike, so neither can arrive without its
        // partner.
        if (event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return TranslateMouse(event.button.state == SDL_PRESSED ? Press : Release, event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
        return TranslateMouse(Move, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL:
        return WheelAction{{event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN:
        return TranslateFinger(Press, event.tfinger);
    case SDL_FINGERMOTION:
        return TranslateFinger(Move, event.tfinger);
    case SDL_FINGERUP:
        return TranslateFinger(Release, event.tfinger);
    case SDL_TEXTINPUT:
        return TextAction{event.text.text};
    case SDL_KEYDOWN:
        return TranslateKey(event.key.keysym.sym);
    default:
        return std::nullopt;
    }
}

PointerAction Window::TranslateMouse(PointerAction::Kind kind, int x, int y) const {
    // On a dense display the mouse moves in units larger than pixels.
    Vector2Int units;
    SDL_GetWindowSize(_window.get(), &units.x, &units.y);
    const Vector2 scale = Vector2(PixelSize()) / Vector2(units);
    // SDL counts rows from the top, and the last row is one less than the height. In a window of
    // 540x960 units with 1080x1920 pixels, the mouse at (100, 0) becomes (200, 1918).
    return {kind, MousePointerId, Vector2(x, units.y - 1 - y) * scale};
}

PointerAction Window::TranslateFinger(PointerAction::Kind kind, const SDL_TouchFingerEvent& finger) {
    const auto known =
        std::ranges::find_if(_fingersByPointerId, [&](const auto& entry) { return entry.second == finger.fingerId; });
    // A finger that is not known gets the lowest free number. With 0 and 1 down, lifting 0 lets
    // the next finger take 0 again, while the other keeps 1.
    int id = known != _fingersByPointerId.end() ? known->first : 0;
    if (known == _fingersByPointerId.end())
        while (_fingersByPointerId.contains(id))
            ++id;

    // Only a press stores the number and only a release frees it, so a finger keeps the same one
    // through its moves.
    if (kind == PointerAction::Kind::Press)
        _fingersByPointerId[id] = finger.fingerId;
    else if (kind == PointerAction::Kind::Release)
        _fingersByPointerId.erase(id);
    // SDL gives finger positions as fractions of the window, from the top. With a height of 1920
    // pixels, a y of 0.25 becomes 1440.
    return {kind, id, Vector2(finger.x, 1 - finger.y) * Vector2(PixelSize())};
}

} // namespace engine
