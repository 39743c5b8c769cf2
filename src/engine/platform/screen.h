// The area that the game is drawn in, in pixels from its bottom-left corner. It is the whole window, unless the window
// is wider than 3:4 or taller than 9:21: then it is the middle of it, between black bars.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

class Screen {
public:
    /// The size until a window says otherwise.
    static constexpr Vector2Int DefaultSize{540, 960};

    /// What a notch or a system bar covers of each edge.
    struct Insets {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    static Vector2Int Size();
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static Rect SafeArea();
    /// Raised when the size or the safe area has changed.
    static Event<>& OnResized();

    static Vector2Int WindowSize();
    /// Where in the window the screen's bottom-left corner is.
    static Vector2Int Origin() { return (WindowSize() - Size()) / 2; }

    /// Reads a size given as "540x960". Throws std::invalid_argument for anything else.
    static Vector2Int ParseSize(const std::string& text);

    // For the application.
    static void FitToWindow(Vector2Int windowSize);
    static void SetSafeInsets(Insets insets);
};

} // namespace engine
