#pragma once

#include <boost/describe.hpp>

#include "engine/core/math.h"

namespace engine {

/// One of the nine places in a rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
BOOST_DESCRIBE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// As shares of the size, from the bottom-left corner.
inline Vector2 ToPoint(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vector2(index % 3, 2 - index / 3) / 2.0f;
}

/// Swaps left and right.
inline Alignment Mirrored(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return static_cast<Alignment>(index + 2 - 2 * (index % 3));
}

} // namespace engine
