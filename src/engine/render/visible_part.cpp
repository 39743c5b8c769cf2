#include "engine/render/visible_part.h"

#include <tuple>

namespace engine {

namespace {

/// Along one axis: the share of the quad, from 0 to 1 across it, whose reads of the picture fall within `low` to
/// `high` of it, where the quad runs from `from` in the picture over `span`. None when no read does.
std::optional<std::pair<float, float>> SharesWithin(float from, float span, float low, float high) {
    if (span == 0) {
        if (low <= from && from <= high)
            return std::pair(0.0f, 1.0f);
        return std::nullopt;
    }
    const float one = (low - from) / span, two = (high - from) / span;
    const float first = std::max(0.0f, std::min(one, two)), last = std::min(1.0f, std::max(one, two));
    if (!(first < last))
        return std::nullopt;
    return std::pair(first, last);
}

/// SharesWithin for the region's visible box along one axis; the whole quad where the region's extent there tells no
/// box.
std::optional<std::pair<float, float>> AxisShares(const AtlasRegion& region, int axis, float from, float span) {
    // The visible box in the picture's own coordinates, which may run the other way to the page's.
    const float origin = region.bottomLeft[axis], extent = region.topRight[axis] - region.bottomLeft[axis];
    if (!(extent != 0) || !std::isfinite(extent))
        return std::pair(0.0f, 1.0f);
    const float one = (region.visibleMin[axis] - origin) / extent;
    const float two = (region.visibleMax[axis] - origin) / extent;
    return SharesWithin(from, span, std::min(one, two), std::max(one, two));
}

} // namespace

VisibleShares WholeVisibleShares(const AtlasRegion& region) {
    VisibleShares shares{.isKnown = true};
    for (int axis = 0; axis < 2; ++axis) {
        if (const std::optional<std::pair<float, float>> along = AxisShares(region, axis, 0, 1))
            std::tie(shares.first[axis], shares.last[axis]) = *along;
        else
            shares.isNone = true;
    }
    shares.isWhole = !shares.isNone && region.visibleMin.x < region.visibleMax.x &&
                     region.visibleMin.y < region.visibleMax.y && shares.first.x <= 0 && shares.first.y <= 0 &&
                     shares.last.x >= 1 && shares.last.y >= 1;
    return shares;
}

QuadPart VisiblePart(const Rect& rect, const AtlasRegion& region, const Paint& paint, const Rect& part) {
    QuadPart visible{rect, part};
    // Most quads show the whole picture, whose shares the atlas found as it added it; and mostly the picture was made
    // to the size of what shows of it, so that nothing is cut.
    if (IsLeftUncut(region, paint, part))
        return visible;
    const VisibleShares& known = region.wholeShares;
    const bool isKnown = known.isKnown && IsWholePicture(part);
    const Rect nothing{rect.x, rect.y, 0, 0};
    if (!(region.visibleMin.x < region.visibleMax.x && region.visibleMin.y < region.visibleMax.y))
        return {nothing, part};
    if (isKnown && known.isNone)
        return {nothing, part};

    for (int axis = 0; axis < 2; ++axis) {
        float& place = axis == 0 ? visible.rect.x : visible.rect.y;
        float& size = axis == 0 ? visible.rect.width : visible.rect.height;
        float& from = axis == 0 ? visible.part.x : visible.part.y;
        float& span = axis == 0 ? visible.part.width : visible.part.height;
        const std::optional<std::pair<float, float>> shares =
            isKnown ? std::pair(known.first[axis], known.last[axis]) : AxisShares(region, axis, from, span);
        if (!shares)
            return {nothing, part};
        const auto [first, last] = *shares;
        if (first <= 0 && last >= 1)
            continue;
        const float end = place + size, partEnd = from + span;
        const float newPlace = place + size * first, newFrom = from + span * first;
        // Ends that are not cut stay where they were, to the bit.
        const float newEnd = last >= 1 ? end : place + size * last;
        const float newPartEnd = last >= 1 ? partEnd : from + span * last;
        place = newPlace;
        size = newEnd - newPlace;
        from = newFrom;
        span = newPartEnd - newFrom;
    }
    return visible;
}

} // namespace engine
