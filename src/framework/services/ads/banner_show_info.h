#pragma once

#include "framework/framework.h"

namespace framework {

enum class CommonBannerHeightLocation { Bottom, Center, Top };
BOOST_DESCRIBE_ENUM(CommonBannerHeightLocation, Bottom, Center, Top)

/// Where the ad banner is, in screen pixels, for the UI that keeps clear of it.
struct BannerShowInfo {
    bool IsActive = false;
    CommonBannerHeightLocation HeightLocation = CommonBannerHeightLocation::Bottom;
    float Height = 0;
    engine::Color Color;

    /// 1 at the top, 0 in the middle and -1 at the bottom.
    float Sign() const;
    float SignedHeight() const { return Sign() * Height; }
    float AnchoredYPosition() const;
    /// A `direction` of -1 takes the banner's room away from `rect`.
    Rect ResizeRect(Rect rect, float direction) const;
};

} // namespace framework
