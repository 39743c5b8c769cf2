#include "engine/text/distance_field.h"

namespace engine {

namespace {

constexpr float Far = 1e6f;

/// Lowers each squared distance to the least that a pixel within `reach` along one axis offers.
std::vector<float> Spread(const std::vector<float>& squares, Vector2Int size, int axis, int reach) {
    std::vector<float> spread(squares.size(), Far);
    const int stride = axis == 0 ? 1 : size.x;
    for (int index = 0; index < size.x * size.y; ++index) {
        if (squares[index] >= Far)
            continue;
        const int place = axis == 0 ? index % size.x : index / size.x;
        for (int step = std::max(-reach, -place); step <= std::min(reach, size[axis] - 1 - place); ++step) {
            float& target = spread[index + step * stride];
            target = std::min(target, squares[index] + static_cast<float>(step * step));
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
