#include "engine/render/texture_atlas.h"

namespace engine {

namespace {

constexpr int CellWidth = 8;
constexpr int SolidSize = 4;

std::uint64_t NextGeneration() {
    static std::uint64_t last = 0;
    return ++last;
}

Bitmap WithRepeatedEdges(const Bitmap& source) {
    Bitmap padded{source.size + 2};
    padded.pixels.reserve(static_cast<std::size_t>(padded.size.x) * padded.size.y);
    for (int y = -1; y <= source.size.y; ++y) {
        const auto nearest = static_cast<std::size_t>(Clamp(y, 0, source.size.y - 1));
        auto row = std::span(source.pixels).subspan(nearest * source.size.x, source.size.x);
        padded.pixels.push_back(row.front());
        padded.pixels.insert(padded.pixels.end(), row.begin(), row.end());
        padded.pixels.push_back(row.back());
    }
    return padded;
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

} // namespace

TextureAtlas::TextureAtlas(int pageSize) {
    Reset(pageSize);
}

AtlasRegion TextureAtlas::Add(const Bitmap& bitmap) {
    const Vector2Int size = bitmap.size;
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > MaxPictureSize() ||
        std::ssize(bitmap.pixels) != std::ptrdiff_t{size.x} * size.y)
        throw std::invalid_argument(fmt::format("A {}x{} picture cannot go into the atlas", size.x, size.y));

    const auto [page, position] = Allocate(size + 2);
    _uploads.push_back({page, position, WithRepeatedEdges(bitmap)});

    const Vector2 topLeft = Vector2(position + 1) / static_cast<float>(_pageSize);
    const Vector2 bottomRight = Vector2(position + 1 + size) / static_cast<float>(_pageSize);
    return {.page = page,
            .bottomLeft = {topLeft.x, bottomRight.y},
            .topRight = {bottomRight.x, topLeft.y},
            .size = size,
            .isOpaque = std::ranges::all_of(bitmap.pixels, [](Pixel pixel) { return pixel.a == 255; }),
            .generation = _generation};
}

AtlasRegion TextureAtlas::AddGlyph(Vector2Int size, std::span<const std::uint8_t> values) {
    Bitmap bitmap{size};
    bitmap.pixels.reserve(values.size());
    for (std::uint8_t value : values)
        bitmap.pixels.push_back({value, value, value, value});
    return Add(bitmap);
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
