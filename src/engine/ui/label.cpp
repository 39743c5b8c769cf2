/*
 * Lays text out in ems, finds the font size at which it fits, and draws its letters as quads from
 * the font's distance fields. Measure serves the layout pass at the full font size, while Fit
 * serves drawing and may shrink. Each keeps its result, keyed by the width or area it was made
 * for, and Invalidate drops both when the text or font changes.
 */
#include "engine/ui/label.h"

#include "engine/render/draw_list.h"

namespace engine {

namespace {

// Stands for no limit, and is compared with as such in LayOut.
constexpr float Unlimited = std::numeric_limits<float>::max();
/// Lets a text fit a rectangle that was sized to it, in spite of rounding.
constexpr float Slack = 0.5f;
constexpr float ShrinkStep = 0.95f;
constexpr float SmallestShare = 0.2f;
/// In ems.
constexpr float StrokeWidth = 0.09f, Descent = 0.22f;
constexpr std::string_view Digits = "0123456789";

} // namespace

void Label::SetText(std::string text) {
    // The new text is stored either way, but an equal one keeps the cached layouts.
    if (std::exchange(_text, text) != text)
        Invalidate();
}

void Label::SetFontSize(float size) {
    _fontSize = size;
    Invalidate();
}

void Label::SetFont(Ref<Font> font) {
    _font = std::move(font);
    Invalidate();
}

void Label::MakeAhead() const {
    // An empty one is mostly given a number as it is shown: a count, an amount or a price.
    MakeFieldsAhead(_text.empty() ? Digits : std::string_view(_text));
}

void Label::MakeFieldsAhead(std::string_view text) const {
    // "Level 7" is passed on as "Level 70123456789".
    if (std::ranges::any_of(text, [](char letter) { return letter >= '0' && letter <= '9'; }))
        GetFont().MakeFieldsAhead(std::string(text) + std::string(Digits));
    else
        GetFont().MakeFieldsAhead(text);
}

void Label::Invalidate() {
    NoteDrawnChange();
    // A change of text, size or font leaves the area as it was, so Fit would go on returning the
    // old layout without this.
    _fitted.reset();
    _measured = {};
    MarkLayoutDirty(GetRectTransform());
}

TextLayout Label::LayOut(float fontSize, float width) const {
    // The limit is in ems: a width of 480 at size 48 gives 480.5 / 48, about 10.01.
    return TextLayout::Make(_text, GetFont(), _wraps && width < Unlimited ? (width + Slack) / fontSize : Unlimited);
}

float Label::BlockHeight(const TextLayout& layout) const {
    // In ems: three lines at the default line height take the height of a capital plus 2.3.
    return GetFont().CapHeight() + static_cast<float>(layout.LineCount() - 1) * _lineHeight;
}

LayoutSizes Label::Measure(int axis) const {
    // The height of wrapping text depends on the current width, so the horizontal axis must be
    // laid out first.
    const float width = axis == 0 || !_wraps ? Unlimited : GetRectTransform().Size().x;
    std::optional<Measured>& measured = _measured[axis];
    if (!measured || measured->width != width) {
        const TextLayout layout = LayOut(_fontSize, width);
        measured = Measured{width, _fontSize * (axis == 0 ? layout.Width() : BlockHeight(layout) + 2 * Descent)};
    }
    return {.preferred = measured->preferred};
}

const Label::Fitted& Label::Fit() {
    const Vector2 area = GetRectTransform().Size();
    if (_fitted && _fitted->area == area)
        return *_fitted;
    // Each try is laid out afresh, as a smaller size lets more onto a line. From 48, shrinking
    // ends at the first size not above 9.6, about 9.3, even if the text still overflows. The
    // negated test also ends the loop at once for a size of zero or less.
    for (float size = _fontSize;; size *= ShrinkStep) {
        _fitted = Fitted{area, size, LayOut(size, area.x)};
        const bool fits = _fitted->layout.Width() * size <= area.x + Slack &&
                          (BlockHeight(_fitted->layout) + Descent) * size <= area.y + Slack;
        if (fits || !_autoSize || !(size > std::abs(_fontSize) * SmallestShare))
            return *_fitted;
    }
}

Vector2 Label::LineOrigin(const Fitted& fitted, int line) const {
    // The width is this line's own, so each line is aligned by itself, but the height is the whole
    // block's.
    const Vector2 block = Vector2(fitted.layout.lineWidths[line], BlockHeight(fitted.layout)) * fitted.fontSize;
    const Vector2 corner = GetRectTransform().GetRect().Min() + (fitted.area - block) * ToPoint(_alignment);
    const auto linesBelow = static_cast<float>(fitted.layout.LineCount() - 1 - line);
    // Y grows upwards: at size 48, the first of three lines lies 2 * 1.15 * 48 = 110.4 above the
    // last.
    return corner + Vector2(0, linesBelow * _lineHeight * fitted.fontSize);
}

void Label::Draw(DrawList& list, const Paint& paint) {
    if (_text.empty())
        return;
    const Fitted& fitted = Fit();
    // Fields are asked for once per fit and atlas generation, and again after either is replaced.
    if (std::exchange(fitted.fieldsMadeFor, list.Atlas().Generation()) != list.Atlas().Generation())
        GetFont().MakeFields(fitted.layout, list.Atlas());
    const float pixelsPerEm = fitted.fontSize * list.PixelsPerUnit();
    Paint fill = paint;
    // Kept to at least one pixel, however small the text.
    fill.field.rangeInPixels = std::max(2 * Font::Spread * pixelsPerEm, 1.0f);

    // All outlines lie behind all letters, so that none cuts into its neighbour.
    Paint rim = fill;
    rim.tint = _outlineColor.WithAlpha(_outlineColor.a * paint.tint.a * paint.tint.a);
    rim.field.outlineColor = _outlineColor;
    // Held below the font's Spread, then turned from ems into pixels.
    rim.field.outlineWidth = std::min(_outline, Font::Spread * 0.9f) * pixelsPerEm;
    if (_shadow > 0)
        DrawLetters(list, fitted, rim, {0, -_shadow}, false);
    if (_outline > 0)
        DrawLetters(list, fitted, rim, {}, false);
    DrawLetters(list, fitted, fill, {}, true);

    for (int line = 0; _isStruckThrough && line < fitted.layout.LineCount(); ++line) {
        // The stroke starts at 0.4 of a capital's height above the baseline, and spans its line's
        // width.
        const Vector2 start = LineOrigin(fitted, line) + Vector2(0, GetFont().CapHeight() * 0.4f * fitted.fontSize);
        const Vector2 size = Vector2(fitted.layout.lineWidths[line], StrokeWidth) * fitted.fontSize;
        list.AddQuad(Rect::FromCorners(start, start + size), {}, paint);
    }
}

void Label::DrawLetters(DrawList& list, const Fitted& fitted, const Paint& paint, Vector2 shift, bool usesTagColors) {
    Font& font = GetFont();
    // No line has this number, so the first letter sets the origin.
    int line = -1;
    Vector2 origin;
    for (const TextLayout::Letter& letter : fitted.layout.letters) {
        if (std::exchange(line, letter.line) != letter.line)
            origin = LineOrigin(fitted, line);
        const Rect& shape = font.GetGlyph(letter.code).rect;
        const Vector2 corner = origin + (shape.Min() + shift + Vector2(letter.x, 0)) * fitted.fontSize;
        const Rect rect = Rect::FromCorners(corner, corner + shape.Size() * fitted.fontSize);
        Paint own = paint;
        // A tag's colour replaces the tint but still fades with it.
        if (usesTagColors && letter.color)
            own.tint = letter.color->WithAlpha(letter.color->a * paint.tint.a);
        // Glyphs without width, such as spaces, need no quad, and the atlas is asked just for
        // letters that would show.
        if (shape.width > 0 && list.WouldShow(rect, own))
            list.AddQuad(rect, font.Region(letter.code, list.Atlas()), own);
    }
}

} // namespace engine
