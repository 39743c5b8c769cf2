#include "engine/text/distance_field.h"

#include <random>

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float Far = 1e6f;

/// The field by its definition: a pixel's squared distance to the shape is the least, over the pixels within
/// `spread` of it along both axes, of where in that pixel the edge lies plus the squared steps to it, first along
/// the rows and then the columns.
std::vector<uint8_t> FieldByDefinition(const std::vector<uint8_t>& coverage, Vector2Int size, float spread) {
    const int reach = CeilToInt(spread);
    auto squares = [&](bool toShape) {
        std::vector<float> own;
        for (uint8_t value : coverage) {
            const float covered = static_cast<float>(toShape ? value : 255 - value) / 255;
            const float gap = std::max(0.0f, 0.5f - covered);
            own.push_back(covered == 0 ? Far : gap * gap);
        }
        std::vector<float> least(own.size(), Far);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                for (int dy = -reach; dy <= reach; ++dy)
                    for (int dx = -reach; dx <= reach; ++dx) {
                        const int fromX = x + dx, fromY = y + dy;
                        if (fromX < 0 || fromY < 0 || fromX >= size.x || fromY >= size.y)
                            continue;
                        const float from = own[fromY * size.x + fromX];
                        if (from >= Far)
                            continue;
                        float& target = least[y * size.x + x];
                        target = std::min(target, from + static_cast<float>(dx * dx) + static_cast<float>(dy * dy));
                    }
        return least;
    };
    const std::vector<float> outside = squares(true), inside = squares(false);
    std::vector<uint8_t> field(coverage.size());
    for (size_t i = 0; i < field.size(); ++i) {
        const float depth = std::sqrt(inside[i]) - std::sqrt(outside[i]);
        field[i] = static_cast<uint8_t>(RoundToInt(255 * Clamp01(0.5f + depth / (2 * spread))));
    }
    return field;
}

TEST(DistanceFieldTest, MatchesItsDefinitionOnEveryPixel) {
    std::mt19937 random(7);
    struct Case {
        const char* name;
        Vector2Int size;
        float spread;
        /// Of the pixels: how many are covered in part, in full, or not at all.
        int partly, fully, none;
    };
    const Case cases[] = {
        {"blobs with soft edges", {31, 23}, 4.0f, 1, 2, 6}, {"sparse dots", {40, 17}, 6.0f, 1, 0, 30},
        {"mostly covered", {19, 29}, 3.5f, 1, 12, 2},       {"wider than the picture", {9, 7}, 12.0f, 1, 1, 3},
        {"nothing covered", {12, 12}, 5.0f, 0, 0, 1},       {"all covered", {12, 12}, 5.0f, 0, 1, 0},
    };
    for (const Case& one : cases) {
        std::discrete_distribution<int> kind({double(one.partly), double(one.fully), double(one.none)});
        std::uniform_int_distribution<int> part(1, 254);
        std::vector<uint8_t> coverage;
        for (int i = 0; i < one.size.x * one.size.y; ++i) {
            const int chosen = kind(random);
            coverage.push_back(static_cast<uint8_t>(chosen == 0 ? part(random) : chosen == 1 ? 255 : 0));
        }
        EXPECT_EQ(MakeDistanceField(coverage, one.size, one.spread), FieldByDefinition(coverage, one.size, one.spread))
            << one.name;
    }
}

} // namespace
} // namespace engine
