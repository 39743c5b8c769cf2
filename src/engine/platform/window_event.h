// What a window reports, in the engine's own terms.
#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"

namespace engine {

/// The mouse's pointer id. Touches count up from 0.
inline constexpr int MousePointerId = -1;

/// A finger, or the mouse with its primary button. Positions are in pixels from the bottom-left corner.
struct PointerAction {
    enum class Kind { Press, Move, Release };

    Kind kind = Kind::Move;
    int id = 0;
    Vector2 position;
};

/// Notches of the mouse wheel; y is positive away from the user.
struct WheelAction {
    Vector2 delta;
};

/// Typed characters, in UTF-8.
struct TextAction {
    std::string text;
};

/// The keys that edit text. A held key repeats.
enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

enum class WindowChange { Closed, Minimized, Restored, FocusLost, FocusGained };

using WindowEvent = std::variant<PointerAction, WheelAction, TextAction, Key, WindowChange>;

} // namespace engine
