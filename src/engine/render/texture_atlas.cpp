#include "engine/render/texture_atlas.h"

#include <ranges>

#include "engine/render/visible_part.h"

namespace engine {

namespace {

constexpr int CellWidth = 8;
constexpr int SolidSize = 4;

std::uint64_t NextGeneration() {
    static std::uint64_t last = 0;
    return ++last;
}

/// Takes the lowest place on the skyline that has room, if any has.
std::optional<Vector2Int> Place(std::vector<int>& skyline, Vector2Int size, int pageSize) {
    const int cells = (size.x + CellWidth - 1) / CellWidth;
    Vector2Int best{0, pageSize};
    for (int first = 0; first + cells <= std::ssize(skyline); ++first) {
        if (skyline[first] < best.y) {
            const int height = *std::max_element(skyline.begin() + first, skyline.begin() + first + cells);
            if (height < best.y)
                best = {first, height};
        }
    }
    if (best.y + size.y > pageSize)
        return std::nullopt;
    std::fill_n(skyline.begin() + best.x, cells, best.y + size.y);
    return Vector2Int{best.x * CellWidth, best.y};
}

/// Whole pixels from `min` up to, not including, `max`, in rows from the top.
struct PictureBox {
    Vector2Int min, max;

    long long Area() const { return static_cast<long long>(max.x - min.x) * (max.y - min.y); }
};

/// A large upright part of the picture, around its middle, in which every pixel is opaque: the rows through the middle
/// are taken one by one, on the side where the part stays wider, and the largest part seen is kept. Each row is read
/// only as far as the part's width, so a picture with transparent corners costs little more than its opaque middle.
PictureBox OpaqueBox(const Bitmap& bitmap) {
    const Vector2Int size = bitmap.size;
    const int middleX = size.x / 2, middleY = size.y / 2;
    const auto isOpaque = [&](int x, int y) {
        return bitmap.pixels[static_cast<std::size_t>(y) * size.x + x].a == 255;
    };
    // The opaque run of a row through the middle column, within the columns from `left` up to `right`.
    const auto runIn = [&](int y, int left, int right) -> std::optional<std::pair<int, int>> {
        if (!isOpaque(middleX, y))
            return std::nullopt;
        int first = middleX, end = middleX + 1;
        while (first > left && isOpaque(first - 1, y))
            --first;
        while (end < right && isOpaque(end, y))
            ++end;
        return std::pair(first, end);
    };
    const std::optional<std::pair<int, int>> middle = runIn(middleY, 0, size.x);
    if (!middle)
        return {};
    PictureBox part{{middle->first, middleY}, {middle->second, middleY + 1}};
    PictureBox best = part;
    const auto readAbove = [&] {
        return part.min.y > 0 ? runIn(part.min.y - 1, part.min.x, part.max.x) : std::nullopt;
    };
    const auto readBelow = [&] {
        return part.max.y < size.y ? runIn(part.max.y, part.min.x, part.max.x) : std::nullopt;
    };
    std::optional<std::pair<int, int>> above = readAbove(), below = readBelow();
    const auto widthOf = [](const std::optional<std::pair<int, int>>& run) {
        return run ? run->second - run->first : -1;
    };
    while (above || below) {
        const bool isUp = widthOf(above) >= widthOf(below);
        std::tie(part.min.x, part.max.x) = isUp ? *above : *below;
        if (isUp)
            --part.min.y;
        else
            ++part.max.y;
        if (part.Area() > best.Area())
            best = part;
        // The row on the other side was read within a part at least as wide, and holds the middle column.
        std::optional<std::pair<int, int>>& other = isUp ? below : above;
        if (other)
            other = std::pair(std::max(other->first, part.min.x), std::min(other->second, part.max.x));
        (isUp ? above : below) = isUp ? readAbove() : readBelow();
    }
    return best;
}

/// The smallest box that holds every pixel of which any channel is not naught; empty when there is none.
PictureBox VisibleBox(const Bitmap& bitmap) {
    const Vector2Int size = bitmap.size;
    PictureBox box{size, Vector2Int()};
    for (int y = 0; y < size.y; ++y) {
        const auto row = std::span(bitmap.pixels).subspan(static_cast<std::size_t>(y) * size.x, size.x);
        const auto isVisible = [](const Pixel& pixel) { return (pixel.r | pixel.g | pixel.b | pixel.a) != 0; };
        const auto first = std::ranges::find_if(row, isVisible);
        if (first == row.end())
            continue;
        const auto last = std::ranges::find_if(row | std::views::reverse, isVisible);
        box.min = glm::min(box.min, Vector2Int(static_cast<int>(first - row.begin()), y));
        box.max = glm::max(box.max, Vector2Int(static_cast<int>(last.base() - row.begin()), y + 1));
    }
    return box;
}

} // namespace

TextureAtlas::TextureAtlas(int pageSize) {
    Reset(pageSize);
}

AtlasRegion TextureAtlas::Add(Bitmap bitmap) {
    const Vector2Int size = bitmap.size;
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > MaxPictureSize() ||
        std::ssize(bitmap.pixels) != std::ptrdiff_t{size.x} * size.y)
        throw std::invalid_argument(fmt::format("A {}x{} picture cannot go into the atlas", size.x, size.y));

    const auto [page, position] = Allocate(size + 2);
    const auto toUv = [&](Vector2Int pixel) { return Vector2(position + 1 + pixel) / static_cast<float>(_pageSize); };
    const Vector2 topLeft = toUv({}), bottomRight = toUv(size);
    const PictureBox opaque = OpaqueBox(bitmap);
    const PictureBox visible = VisibleBox(bitmap);
    const bool isBlank = visible.min.x >= visible.max.x;
    _uploads.push_back({.page = page, .position = position + 1, .bitmap = std::move(bitmap), .repeatsEdges = true});
    AtlasRegion region{.page = page,
                       .bottomLeft = {topLeft.x, bottomRight.y},
                       .topRight = {bottomRight.x, topLeft.y},
                       .size = size,
                       .isOpaque = opaque.min == Vector2Int() && opaque.max == size,
                       .opaqueMin = toUv(opaque.min + 1),
                       .opaqueMax = toUv(opaque.max - 1),
                       // A filtered read at a point takes the two texels whose centres lie on either side of it along
                       // each axis, so one that reaches a visible texel lies within half a texel of the box; a whole
                       // texel leaves room for rounding. The repeated edge beyond the picture lies within that texel.
                       .visibleMin = isBlank ? Vector2(1) : toUv(visible.min - 1),
                       .visibleMax = isBlank ? Vector2(0) : toUv(visible.max + 1),
                       .generation = _generation};
    region.wholeShares = WholeVisibleShares(region);
    return region;
}

AtlasRegion TextureAtlas::AddGlyph(Vector2Int size, std::span<const std::uint8_t> values) {
    Bitmap bitmap{size};
    bitmap.pixels.reserve(values.size());
    for (std::uint8_t value : values)
        bitmap.pixels.push_back({value, value, value, value});
    return Add(std::move(bitmap));
}

void TextureAtlas::Reset(int pageSize) {
    _pageSize = pageSize;
    _generation = NextGeneration();
    _pages.clear();
    _uploads.clear();
    AddPage();
}

Vector2 TextureAtlas::SolidUv() const {
    return Vector2(SolidSize / 2.0f / static_cast<float>(_pageSize));
}

std::deque<TextureAtlas::Upload> TextureAtlas::TakeUploads() {
    return std::exchange(_uploads, {});
}

void TextureAtlas::AddPage() {
    _pages.emplace_back(_pageSize / CellWidth).front() = SolidSize;
    const Bitmap white{Vector2Int(SolidSize),
                       std::vector(std::size_t{SolidSize} * SolidSize, Pixel{255, 255, 255, 255})};
    _uploads.push_back({PageCount() - 1, {}, white});
}

std::pair<int, Vector2Int> TextureAtlas::Allocate(Vector2Int size) {
    for (int page = 0;; ++page) {
        if (page == PageCount())
            AddPage();
        if (std::optional<Vector2Int> position = Place(_pages[page], size, _pageSize))
            return {page, *position};
    }
}

} // namespace engine
