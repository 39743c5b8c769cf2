/*
 * Turns marked-up text into letters placed on lines. ReadTags takes out the colour tags, then Make
 * passes over the letters once with a pen, moving a word to a new line when it proves too wide.
 * Spaces and line breaks move the pen but leave no letter.
 */
#include "engine/text/text_layout.h"

#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {

using Letter = TextLayout::Letter;

constexpr std::u32string_view OpeningTag = U"<color=", ClosingTag = U"</color>";

/// The letters with their colours. What is not a well-formed tag is text.
std::vector<Letter> ReadTags(std::u32string_view text) {
    std::vector<Letter> letters;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (size_t end = text.starts_with(OpeningTag) ? text.find(U'>') : text.npos; end != text.npos) {
            if (auto color = Color::Parse(EncodeUtf8(text.substr(OpeningTag.size(), end - OpeningTag.size())))) {
                colors.push_back(*color);
                text.remove_prefix(end + 1);
                continue;
            }
        }
        // Colours nest, so a closing tag brings back the outer one. With none open, it is kept as
        // text.
        if (!colors.empty() && text.starts_with(ClosingTag)) {
            colors.pop_back();
            text.remove_prefix(ClosingTag.size());
            continue;
        }
        if (text[0] != U'\r')
            letters.push_back({.code = text[0], .color = colors.empty() ? std::nullopt : std::optional(colors.back())});
        text.remove_prefix(1);
    }
    return letters;
}

} // namespace

TextLayout TextLayout::Make(std::string_view text, Font& font, float maxWidth) {
    TextLayout layout;
    layout.lineWidths.push_back(0);
    const Font::Glyph* previous = nullptr;
    float pen = 0;
    size_t wordStart = 0;
    float widthBeforeWord = 0;

    for (Letter letter : ReadTags(DecodeUtf8(text))) {
        if (letter.code == U'\n') {
            layout.lineWidths.push_back(pen = widthBeforeWord = 0);
            wordStart = layout.letters.size();
            previous = nullptr;
            continue;
        }
        const Font::Glyph& glyph = font.GetGlyph(letter.code);
        letter.x = pen + (previous ? font.Kerning(*previous, glyph) : 0);
        letter.line = layout.LineCount() - 1;
        pen = letter.x + glyph.advance;
        previous = &glyph;
        if (letter.code == U' ') {
            wordStart = layout.letters.size();
            widthBeforeWord = layout.lineWidths.back();
            continue;
        }

        layout.letters.push_back(letter);
        // While widthBeforeWord is 0 there is nothing to break after, so a word too wide for a
        // line runs over. With maxWidth 10, a first word 6 wide and a second from x 7 with letters
        // 2 wide, the pen reaches 11; the second shifts by 7, its letters land at 0 and 2, and the
        // widths become 6 and 4.
        if (pen > maxWidth && widthBeforeWord > 0) {
            const float shift = layout.letters[wordStart].x;
            for (Letter& moved : std::span(layout.letters).subspan(wordStart)) {
                moved.x -= shift;
                ++moved.line;
            }
            pen -= shift;
            layout.lineWidths.back() = std::exchange(widthBeforeWord, 0);
            layout.lineWidths.push_back(0);
        }
        layout.lineWidths.back() = pen;
    }
    return layout;
}

float TextLayout::Width() const {
    // Make leaves at least one line, even for an empty text, and std::ranges::max needs one.
    return std::ranges::max(lineWidths);
}

} // namespace engine
