#include "engine/render/hidden_items.h"

namespace engine {

std::size_t HiddenItemCount(std::span<const DrawItem> items, Vector2Int screenSize) {
    const PixelBox screen = PixelBox::Whole(screenSize);
    if (screen.IsEmpty())
        return 0;
    for (std::size_t item = items.size(); item-- > 0;) {
        const DrawItem& drawn = items[item];
        // Within a mask, the stencil decides which of its pixels are painted.
        const bool isUnmasked = drawn.state.stencil == BatchState::Stencil::Test && drawn.state.stencilBits == 0;
        if (isUnmasked && !drawn.cover.IsEmpty() && drawn.cover.Contains(screen))
            return item;
    }
    return 0;
}

} // namespace engine
