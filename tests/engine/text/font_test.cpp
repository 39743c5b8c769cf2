#include "engine/text/font.h"

#include "engine/text/text_layout.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using FontTest = EngineTest;

/// What the atlas was given to copy, picture by picture, where and as what.
std::vector<std::tuple<int, Vector2Int, Vector2Int, std::vector<Pixel>>> Given(TextureAtlas& atlas) {
    std::vector<std::tuple<int, Vector2Int, Vector2Int, std::vector<Pixel>>> given;
    for (TextureAtlas::Upload& upload : atlas.TakeUploads())
        given.emplace_back(upload.page, upload.position, upload.bitmap.size, std::move(upload.bitmap.pixels));
    return given;
}

TEST_F(FontTest, FieldsMadeTogetherAreTheOnesMadeOneByOne) {
    const std::string text = "Quick foxes jump, 42!";
    Font together, alone;
    TextureAtlas first, second;
    const TextLayout layout = TextLayout::Make(text, together, 1000);
    together.MakeFields(layout, first);
    for (const TextLayout::Letter& letter : layout.letters)
        if (letter.code != U' ')
            EXPECT_FALSE(together.GetGlyph(letter.code).field.empty()) << "made ahead";
    for (const TextLayout::Letter& letter : layout.letters) {
        if (letter.code == U' ')
            continue;
        const AtlasRegion made = together.Region(letter.code, first);
        EXPECT_TRUE(together.GetGlyph(letter.code).field.empty()) << "taken once it is in the atlas";
        const AtlasRegion own = alone.Region(letter.code, second);
        EXPECT_EQ(made.size, own.size);
        EXPECT_EQ(made.bottomLeft, own.bottomLeft);
    }
    EXPECT_EQ(Given(first), Given(second));

    // Once the atlas holds them, and for a text of only a few new letters, nothing is made ahead.
    together.MakeFields(layout, first);
    const TextLayout few = TextLayout::Make("zZ", together, 1000);
    together.MakeFields(few, first);
    for (const char32_t letter : std::u32string(U"QzZ"))
        EXPECT_TRUE(together.GetGlyph(letter).field.empty());
}

TEST_F(FontTest, FieldsMadeAheadAreTakenByTheDrawThatNeedsThem) {
    Font ahead, alone;
    TextureAtlas first, second;
    ahead.MakeFieldsAhead("Level <color=#ff0000>42</color>!");
    // Each letter once, without the blank and the tag.
    EXPECT_EQ(ahead.FieldsAheadCount(), 7);
    const TextLayout layout = TextLayout::Make("Level 42!", ahead, 1000);
    for (const TextLayout::Letter& letter : layout.letters) {
        const AtlasRegion made = ahead.Region(letter.code, first);
        EXPECT_EQ(ahead.FieldsAheadCount(), 0) << "all taken at the first need";
        EXPECT_EQ(made.size, alone.Region(letter.code, second).size);
    }
    EXPECT_EQ(Given(first), Given(second));

    // What the atlas that the font last added to holds is not made again, and what is new is, also for a draw that
    // makes a whole text's fields.
    ahead.MakeFieldsAhead("Levels 24");
    EXPECT_EQ(ahead.FieldsAheadCount(), 1);
    ahead.MakeFields(TextLayout::Make("sweet jumps", ahead, 1000), first);
    EXPECT_EQ(ahead.FieldsAheadCount(), 0);
    EXPECT_FALSE(ahead.GetGlyph(U's').field.empty());
    EXPECT_FALSE(ahead.GetGlyph(U'w').field.empty());
}

} // namespace
} // namespace engine
