/*
 * Lays out short texts with the default font and checks kerning, the choice of face, line breaks
 * and colour tags on the result alone, with nothing drawn. No font size is passed in, so widths
 * are relative to it.
 */
#include "engine/text/text_layout.h"

#include "engine/text/font.h"
#include "engine/text/utf8.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public EngineTest {
protected:
    // The default width is far beyond these texts, so lines then break only at line feeds.
    static TextLayout Set(std::string_view text, float width = 1000) {
        return TextLayout::Make(text, Font::Default(), width);
    }

    /// The letters of each line, without the blanks.
    static std::vector<std::string> Lines(const TextLayout& layout) {
        // Sized by the line count rather than by the letters, so an empty line appears as an empty
        // string.
        std::vector<std::string> lines(layout.LineCount());
        for (const TextLayout::Letter& letter : layout.letters)
            lines.at(letter.line) += EncodeUtf8({&letter.code, 1});
        return lines;
    }

    static float KerningOf(const std::string& left, const std::string& right) {
        // Whatever the pair's width has beyond its two letters alone is the kerning, negative when
        // they move closer.
        return Set(left + right).Width() - Set(left).Width() - Set(right).Width();
    }
};

TEST_F(TextLayoutTest, PairsAreKerned) {
    for (auto [left, right] : {std::pair{"A", "V"}, {"T", "o"}, {"L", "T"}, {"Y", "a"}}) {
        EXPECT_LT(KerningOf(left, right), -0.03f) << left << right;
        EXPECT_GT(KerningOf(left, right), -0.25f) << left << right;
    }
    EXPECT_NEAR(KerningOf("H", "H"), 0, 1e-4f);
}

TEST_F(TextLayoutTest, TheFallbackSuppliesMissingLetters) {
    Font& font = Font::Default();
    EXPECT_EQ(font.GetGlyph(U'A').face, 0);
    EXPECT_EQ(font.GetGlyph(U'Ж').face, 1);
    EXPECT_EQ(Set("\xff\U0010fffd").letters.size(), 2u) << "a bad byte and a letter of no font still take a place";
}

TEST_F(TextLayoutTest, LinesBreakAtFeedsAndAtTheLastSpaceThatFits) {
    const float width = Set("one two").Width();
    // The margin of 0.01 on either side of the exact width keeps rounding from deciding the break.
    EXPECT_THAT(Lines(Set("one two six", width + 0.01f)), ElementsAre("onetwo", "six"));
    EXPECT_THAT(Lines(Set("one two six", width - 0.01f)), ElementsAre("one", "twosix"));
    // A word wider than the line stays whole and runs over.
    EXPECT_THAT(Lines(Set("unbreakable word", 0.1f)), ElementsAre("unbreakable", "word"));
    // A carriage return with its feed is one break, and the second feed leaves an empty line.
    EXPECT_THAT(Lines(Set("a\r\n\nb")), ElementsAre("a", "", "b"));

    const TextLayout wrapped = Set("one two   six", width + 0.01f);
    EXPECT_THAT(wrapped.lineWidths, ElementsAre(width, testing::FloatNear(Set("six").Width(), 1e-4f)));
    // The three blanks at the break count in neither line's width and have no letters, so index 6
    // is the s of "six", placed at the very start.
    EXPECT_EQ(wrapped.letters[6].x, 0);
}

TEST_F(TextLayoutTest, ColourTagsNestAndMalformedOnesAreText) {
    const TextLayout layout = Set("a<color=#ff0000>b<color=#0000ff>c</color>d</color>e");
    std::vector<std::optional<Color>> colors;
    colors.reserve(layout.letters.size());
    for (const TextLayout::Letter& letter : layout.letters)
        colors.push_back(letter.color);
    const auto red = Color::Parse("#ff0000"), blue = Color::Parse("#0000ff");
    // A closing tag brings back the colour around it, and letters outside all tags have none of
    // their own.
    EXPECT_EQ(colors, (std::vector<std::optional<Color>>{{}, red, blue, red, {}}));
    EXPECT_EQ(layout.Width(), Set("abcde").Width());

    for (const char* text : {"<color=nonsense>a", "<color=#ff0000", "a</color>", "1<2"})
        EXPECT_THAT(Lines(Set(text)), ElementsAre(text));
}

} // namespace
} // namespace engine
