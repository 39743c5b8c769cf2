// A vector picture: what its root element says about it, and its pixels at any size.
#pragma once

#include <span>
#include <string>

#include "engine/render/bitmap.h"

namespace engine {

/// The edges that keep their size when a picture is nine-sliced, in its own pixels.
struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Border&) const = default;
};

class SvgPicture {
public:
    /// Throws ContentError when the root element is missing or its attributes make no sense.
    explicit SvgPicture(std::string text);

    Vector2 Size() const { return _size; }
    /// From "data-pivot", as a share of the size from the bottom-left corner.
    Vector2 Pivot() const { return _pivot; }
    /// From "data-border".
    const Border& GetBorder() const { return _border; }

    /// Whether both are made from the same text, and so give the same pixels.
    bool IsSameAs(const SvgPicture& other) const { return _text == other._text; }

    /// The picture stretched over `size` pixels, with premultiplied alpha.
    Bitmap Rasterise(Vector2Int size) const;
    /// Of that picture, the rows from `firstRow` down that fill `rows`, so that several threads can share a large one.
    void RasteriseRows(Vector2Int size, int firstRow, std::span<Pixel> rows) const;

private:
    std::string _text;
    /// Where further attributes of the root element can be put.
    std::size_t _rootEnd = 0;
    Vector2 _origin, _size, _pivot{0.5f, 0.5f};
    Border _border;
};

} // namespace engine
