/*
 * Keeps the window's size and insets in one shared state, and works out the drawn area from them
 * at each call instead of storing it. Changes come in through FitToWindow and SetSafeInsets, which
 * store first and then raise the event, so that handlers read the new values.
 */
#include "engine/platform/screen.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/context.h"

namespace engine {

namespace {

struct ScreenState {
    Vector2Int windowSize = Screen::DefaultSize;
    Screen::Insets insets;
    Event<> onResized;
};

} // namespace

Vector2Int Screen::Size() {
    const Vector2Int window = WindowSize();
    // Both limits round up, so a window of one pixel still gives a screen of one pixel. A window
    // of 1920x1080 gives 810x1080, and one of 540x1600 gives 540x1260.
    return {std::min(window.x, (window.y * 3 + 3) / 4), std::min(window.y, (window.x * 21 + 8) / 9)};
}

Rect Screen::SafeArea() {
    const Insets& insets = Service<ScreenState>().insets;
    return Rect::FromCorners({insets.left, insets.bottom}, Vector2(Size()) - Vector2(insets.right, insets.top));
}

Event<>& Screen::OnResized() {
    return Service<ScreenState>().onResized;
}

Vector2Int Screen::WindowSize() {
    return Service<ScreenState>().windowSize;
}

Vector2Int Screen::ParseSize(const std::string& text) {
    constexpr int smallest = 64, largest = 8192;
    Vector2Int size;
    const char* end = text.data() + text.size();
    const char* cross = std::from_chars(text.data(), end, size.x).ptr;
    // The second number must reach the end of the text, so "540x960px" is refused.
    bool isWellFormed = cross != end && *cross == 'x' && std::from_chars(cross + 1, end, size.y).ptr == end;
    if (!isWellFormed || size != glm::clamp(size, smallest, largest))
        throw std::invalid_argument(
            fmt::format("\"{}\" is not a size such as 540x960, with sides from {} to {}", text, smallest, largest));
    return size;
}

void Screen::FitToWindow(Vector2Int windowSize) {
    const Vector2Int before = Size();
    Service<ScreenState>().windowSize = glm::max(windowSize, Vector2Int(1));
    // Going from 1920x1080 to 2000x1080 only widens the bars: the screen stays 810x1080, and
    // nothing is raised.
    if (Size() != before)
        OnResized().Raise();
}

void Screen::SetSafeInsets(Insets insets) {
    Service<ScreenState>().insets = insets;
    OnResized().Raise();
}

} // namespace engine
