#include <gtest/gtest.h>

#include "engine/render/texture_atlas.h"

namespace engine {
namespace {

/// A picture of that size, opaque but where `isClear` says.
template <class IsClear>
Bitmap Picture(Vector2Int size, IsClear isClear) {
    Bitmap bitmap{size};
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            bitmap.pixels.push_back(isClear(x, y) ? Pixel{} : Pixel{200, 100, 50, 255});
    return bitmap;
}

TEST(TextureAtlasTest, TellsAnOpaquePartOfEachPictureLessATexel) {
    struct Case {
        const char* name;
        Bitmap bitmap;
        /// In the picture's pixels, rows from the top; none when no part is opaque.
        std::optional<std::pair<Vector2Int, Vector2Int>> opaque;
    };
    const Case cases[] = {
        {"opaque throughout", Picture({10, 6}, [](int, int) { return false; }),
         std::pair(Vector2Int(0), Vector2Int(10, 6))},
        {"a clear rim", Picture({12, 8}, [](int x, int y) { return x < 2 || y < 2 || x >= 10 || y >= 6; }),
         std::pair(Vector2Int(2), Vector2Int(10, 6))},
        // Of the parts around the middle, the first of the largest: the band across, not the one up.
        {"clear corners", Picture({9, 9}, [](int x, int y) { return (x < 3 || x >= 6) && (y < 3 || y >= 6); }),
         std::pair(Vector2Int(0, 3), Vector2Int(9, 6))},
        {"a clear middle", Picture({9, 9}, [](int x, int y) { return x == 4 && y == 4; }), std::nullopt},
    };
    for (const Case& one : cases) {
        TextureAtlas atlas(256);
        const AtlasRegion region = atlas.Add(one.bitmap);
        EXPECT_EQ(region.isOpaque, one.name == cases[0].name) << one.name;
        if (!one.opaque) {
            EXPECT_FALSE(region.opaqueMin.x < region.opaqueMax.x && region.opaqueMin.y < region.opaqueMax.y)
                << one.name;
            continue;
        }
        // Texture coordinates run down the picture's rows, from its top-left corner.
        const Vector2 topLeft{region.bottomLeft.x, region.topRight.y};
        const auto uv = [&](Vector2Int pixel) { return topLeft + Vector2(pixel) / 256.0f; };
        EXPECT_EQ(region.opaqueMin, uv(one.opaque->first + 1)) << one.name;
        EXPECT_EQ(region.opaqueMax, uv(one.opaque->second - 1)) << one.name;
    }
}

} // namespace
} // namespace engine
