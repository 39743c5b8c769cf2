#include "engine/text/distance_field.h"

namespace engine {

namespace {

constexpr float Far = 1e6f;

/// Lowers each squared distance to the least that a pixel within `reach` along one axis offers. A pixel `step` away
/// offers no less than step squared, so the look along the axis ends where that reaches the least found so far: most
/// pixels lie near an edge, or deep on the side whose distance is naught, and look only a few steps away.
std::vector<float> Spread(const std::vector<float>& squares, Vector2Int size, int axis, int reach) {
    std::vector<float> spread(squares.size());
    const int stride = axis == 0 ? 1 : size.x;
    const int lineStride = axis == 0 ? size.x : 1;
    const int length = size[axis];
    for (int line = 0; line < size[1 - axis]; ++line) {
        const float* from = squares.data() + line * lineStride;
        float* to = spread.data() + line * lineStride;
        for (int place = 0; place < length; ++place) {
            const float* here = from + place * stride;
            const int before = std::min(reach, place);
            const int after = std::min(reach, length - 1 - place);
            float least = *here;
            for (int step = 1; step <= std::max(before, after); ++step) {
                const float offset = static_cast<float>(step * step);
                if (offset >= least)
                    break;
                if (step <= before)
                    least = std::min(least, here[-step * stride] + offset);
                if (step <= after)
                    least = std::min(least, here[step * stride] + offset);
            }
            to[place * stride] = least;
        }
    }
    return spread;
}

/// The squared distance to the shape, or to what is outside it. A partly covered pixel tells where in it the edge is.
std::vector<float> SquaredDistances(std::span<const uint8_t> coverage, Vector2Int size, int reach, bool toShape) {
    std::vector<float> squares;
    squares.reserve(coverage.size());
    for (uint8_t value : coverage) {
        const float covered = static_cast<float>(toShape ? value : 255 - value) / 255;
        const float gap = std::max(0.0f, 0.5f - covered);
        squares.push_back(covered == 0 ? Far : gap * gap);
    }
    return Spread(Spread(squares, size, 0, reach), size, 1, reach);
}

} // namespace

std::vector<uint8_t> MakeDistanceField(std::span<const uint8_t> coverage, Vector2Int size, float spread) {
    const std::vector<float> outside = SquaredDistances(coverage, size, CeilToInt(spread), true);
    const std::vector<float> inside = SquaredDistances(coverage, size, CeilToInt(spread), false);
    std::vector<uint8_t> field(coverage.size());
    for (size_t i = 0; i < field.size(); ++i) {
        const float depth = std::sqrt(inside[i]) - std::sqrt(outside[i]);
        field[i] = static_cast<uint8_t>(RoundToInt(255 * Clamp01(0.5f + depth / (2 * spread))));
    }
    return field;
}

} // namespace engine
