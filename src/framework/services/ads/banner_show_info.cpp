/*
 * Turns a banner's location and height into the offsets and rectangles that layout needs.
 */
#include "framework/services/ads/banner_show_info.h"

#include <algorithm>

#include "engine/platform/screen.h"

namespace framework {

float BannerShowInfo::Sign() const {
    if (HeightLocation == CommonBannerHeightLocation::Center)
        return 0;
    return HeightLocation == CommonBannerHeightLocation::Top ? 1 : -1;
}

float BannerShowInfo::AnchoredYPosition() const {
    // Measured from the middle: a screen 1000 pixels high gives 500, 0 or -500.
    return Sign() * static_cast<float>(Screen::Height()) * 0.5f;
}

// With direction -1, a bottom banner of 100 turns y 0, height 1000 into y 100, height 900; a top
// one leaves y at 0.
Rect BannerShowInfo::ResizeRect(Rect rect, float direction) const {
    // Only a banner at the bottom moves the lower edge.
    rect.y += std::min(SignedHeight(), 0.0f) * direction;
    rect.height += Height * direction;
    return rect;
}

} // namespace framework
