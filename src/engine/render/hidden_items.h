#pragma once

#include <cstddef>
#include <span>

#include "engine/render/draw_list.h"

namespace engine {

/// How many of a finished list's first items a later one hides wholly: those drawn before the last item that paints
/// every pixel of the screen opaque outside any mask, as a cover does while it hides a change of screen. Nothing of
/// them shows, so a list without them draws the same picture, pixel for pixel.
std::size_t HiddenItemCount(std::span<const DrawItem> items, Vector2Int screenSize);

} // namespace engine
