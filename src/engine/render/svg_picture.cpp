/*
 * Reads a picture's box, pivot and borders from the root element of an SVG text, and renders the
 * picture at a given pixel size, whole or as a band of rows. The constructor checks the attributes
 * once and remembers where the root element's attributes end. Rendering inserts its own attributes
 * at that offset in a copy of the text, lets SDL_image draw the copy, and converts the result to
 * premultiplied alpha.
 */
#include "engine/render/svg_picture.h"

#include <SDL_image.h>
#include <charconv>

#include "engine/assets/node.h"
#include "engine/platform/sdl_memory.h"

namespace engine {

namespace {

constexpr std::string_view Spaces = " \t\r\n";

/// The text from "<svg" up to the end of its attributes.
std::string_view RootElement(std::string_view text) {
    std::size_t start = text.find('<');
    // Comments are skipped whole, so an "<svg" inside one is not taken for the root. An unclosed
    // comment makes the search end at npos, which leads to the error below.
    while (start != text.npos && !text.substr(start).starts_with("<svg"))
        start = text.find('<', text.substr(start).starts_with("<!--") ? text.find("-->", start) : start + 1);
    const std::size_t end = text.find('>', start);
    if (end == text.npos)
        throw ContentError("there is no <svg> element");
    // The slash of a self-closing element is left out, so that attributes inserted at the end of
    // this view land before it.
    return text.substr(start, end - start - (text[end - 1] == '/' ? 1 : 0));
}

std::optional<std::string_view> Attribute(std::string_view element, std::string_view name) {
    for (std::size_t at = element.find(name); at != element.npos; at = element.find(name, at + 1)) {
        const std::string_view rest = element.substr(at + name.size());
        // The name must follow white space and be followed by an equals sign and a quote, so a
        // longer name that ends in the same letters does not match. Looking at the preceding
        // character is valid because the element begins with "<svg", not with a name.
        if (Spaces.find(element[at - 1]) != Spaces.npos && (rest.starts_with("=\"") || rest.starts_with("='")))
            return rest.substr(2, rest.find(rest[1], 2) - 2);
    }
    return std::nullopt;
}

template <std::size_t Count>
std::optional<std::array<float, Count>> Numbers(std::string_view element, std::string_view name) {
    std::optional<std::string_view> text = Attribute(element, name);
    // A missing attribute is no error here; the caller decides. One that is present but malformed
    // throws.
    if (!text)
        return std::nullopt;
    const auto skipSeparators = [&] { text->remove_prefix(std::min(text->find_first_not_of(" ,\n"), text->size())); };
    std::array<float, Count> numbers{};
    bool isValid = true;
    for (float& number : numbers) {
        skipSeparators();
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
        // A failed parse consumes nothing, so the loop can run on and the failure is reported once
        // at the end. "0 0 24" fails for want of a fourth number, and "0 0 24 24px" because text
        // remains.
        isValid = isValid && error == std::errc() && std::isfinite(number);
        text->remove_prefix(end - text->data());
    }
    skipSeparators();
    if (!isValid || !text->empty())
        throw ContentError(fmt::format("\"{}\" must be {} numbers", name, Count));
    return numbers;
}

Pixel Premultiplied(Pixel pixel) {
    // Adding 127 rounds to the nearest: 201 at alpha 128 is 100.9 and becomes 101. Full alpha
    // leaves the value unchanged.
    const auto scale = [&](std::uint8_t value) { return static_cast<std::uint8_t>((value * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

} // namespace

SvgPicture::SvgPicture(std::string text) : _text(std::move(text)) {
    const std::string_view root = RootElement(_text);
    // Kept as an offset, not a view, since rendering applies it to a copy of the text.
    _rootEnd = root.data() + root.size() - _text.data();

    const auto box = Numbers<4>(root, "viewBox");
    if (!box || (*box)[2] <= 0 || (*box)[3] <= 0)
        throw ContentError("the <svg> element needs a \"viewBox\" that is not empty");
    _origin = {(*box)[0], (*box)[1]};
    _size = {(*box)[2], (*box)[3]};

    // SVG's y runs downwards and the pivot's upwards. In a box of "0 0 100 50", a pivot at "25 50"
    // becomes (0.25, 0), on the bottom edge.
    if (const auto pivot = Numbers<2>(root, "data-pivot"))
        _pivot = {((*pivot)[0] - (*box)[0]) / _size.x, 1 - ((*pivot)[1] - (*box)[1]) / _size.y};

    if (const auto border = Numbers<4>(root, "data-border")) {
        _border = {(*border)[0], (*border)[1], (*border)[2], (*border)[3]};
        if (std::ranges::min(*border) < 0 || _border.left + _border.right > _size.x ||
            _border.top + _border.bottom > _size.y)
            throw ContentError("\"data-border\" does not fit inside the picture");
    }
}

Bitmap SvgPicture::Rasterise(Vector2Int size) const {
    Bitmap bitmap{size};
    // Clamped so that a negative side does not turn into a huge count; an empty size then makes
    // RasteriseRows throw.
    bitmap.pixels.resize(static_cast<std::size_t>(std::max(size.x, 0)) * std::max(size.y, 0));
    RasteriseRows(size, 0, bitmap.pixels);
    return bitmap;
}

void SvgPicture::RasteriseRows(Vector2Int size, int firstRow, std::span<Pixel> pixels) const {
    const int rows = size.x > 0 ? static_cast<int>(pixels.size() / size.x) : 0;
    // The number of rows comes from the span's length, so a span that ends partway through a row
    // is refused.
    if (size.x < 1 || firstRow < 0 || rows < 1 || firstRow + rows > size.y ||
        pixels.size() != static_cast<std::size_t>(rows) * size.x)
        throw std::invalid_argument(
            fmt::format("rows {} to {} are not in a picture {} high", firstRow, firstRow + rows, size.y));
    // The loader's own scaling keeps the proportions and so leaves a part-covered last row, which shows as a seam.
    // Attributes given again at the end of the root element make the picture fill its pixels exactly; a band of rows
    // shows that part of the picture's box, at the same scale.
    std::string sized = _text;
    std::string attributes = fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", size.x, rows);
    if (rows != size.y) {
        // Divided by the whole picture's scale rather than multiplied by its inverse, which rounds less often.
        const float scale = static_cast<float>(size.y) / _size.y;
        // For a 10 by 20 box at the origin drawn 40 by 80, the scale is 4, and 20 rows from row 20
        // show the box "0 5 10 5".
        attributes +=
            fmt::format(R"( viewBox="{} {} {} {}")", _origin.x, _origin.y + firstRow / scale, _size.x, rows / scale);
    }
    // Where no window has done it already.
    ZeroSdlAllocations();
    sized.insert(_rootEnd, attributes);

    // The stream reads the string's memory without copying it, so the string must outlive it.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSVG_RW(source.get()),
                                                                           SDL_FreeSurface);
    if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32)
        throw std::runtime_error(fmt::format("the picture cannot be drawn: {}", SDL_GetError()));
    // A pitch without padding lets the surface be read below as one unbroken run of pixels.
    if (surface->w != size.x || surface->h != rows || surface->pitch != size.x * static_cast<int>(sizeof(Pixel)))
        throw std::runtime_error(fmt::format("the picture was drawn at {} x {} pixels instead of {} x {}", surface->w,
                                             surface->h, size.x, rows));
    std::ranges::transform(std::span(static_cast<const Pixel*>(surface->pixels), pixels.size()), pixels.begin(),
                           Premultiplied);
}

} // namespace engine
