/*
 * Spawns labels, input fields and dropdowns from JSON, then judges them by the pixels of a drawn
 * frame, by the letters that the default font has made ahead, or by the callbacks that they raise.
 * Sizes in the JSON are design pixels while ink and taps are in screen pixels, so under the shared
 * canvas 800 by 400 becomes 400 by 200 around the middle (270, 480). Nothing is drawn until a test
 * asks for it, and one test relies on that to show that measuring needs no renderer.
 */
#include "engine/ui/label.h"

#include "../render/render_test.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls.h"

namespace engine {
namespace {

class LabelTest : public RenderTest {
protected:
    /// In the middle of a screen canvas, where a design pixel is half a screen pixel.
    Ref<Label> AddLabel(std::string_view fields, std::string_view size = "[800, 400]") {
        // The doubled braces are literal ones for the formatter. The fields are pasted in as bare
        // JSON members, so a caller gives them without braces around them.
        return Spawn(fmt::format(R"({{"RectTransform": {}, "Label": {{{}}}}})", size, fields), _canvas)
            ->GetComponent<Label>();
    }

    /// Draws, and gives the screen rectangle around the pixels of that colour.
    Rect Ink(Pixel color = White) {
        Draw();
        // The corners start inside out, so a frame without the colour leaves min above max and the
        // check below reports it instead of returning a plausible rectangle.
        Vector2 min(1e6f), max(-1e6f);
        for (int y = 0; y < _frame.size.y; ++y) {
            for (int x = 0; x < _frame.size.x; ++x) {
                const Pixel pixel = _frame.At(x, y);
                // The three channel differences are summed, so softened edge pixels count as ink
                // only while they are within 100 in all of the wanted colour.
                if (std::abs(pixel.r - color.r) + std::abs(pixel.g - color.g) + std::abs(pixel.b - color.b) < 100) {
                    min = glm::min(min, Vector2(x, y));
                    // A pixel covers the unit square from (x, y), hence the far corner is one
                    // further: a single pixel at 10 gives the span 10 to 11.
                    max = glm::max(max, Vector2(x + 1, y + 1));
                }
            }
        }
        EXPECT_LT(min.x, max.x) << "nothing of that colour is drawn";
        return Rect::FromCorners(min, max);
    }

    // Made anew for each test, before its body runs. The event system is there for the tests that
    // tap and type.
    Ref<SceneObject> _canvas = Spawn(R"({"Canvas": {}, "EventSystem": {}})");
};

TEST_F(LabelTest, CapitalsAreAlignedByWhatIsSeen) {
    Ref<Label> label = AddLabel(R"("text": "HIH", "fontSize": 120)");
    const Rect centred = Ink();
    // The sum of both edges is twice the centre: 2 * 270 = 540 across, and 2 * 480 = 960 up.
    EXPECT_NEAR(centred.Min().x + centred.Max().x, 540, 3);
    EXPECT_NEAR(centred.Min().y + centred.Max().y, 960, 2);

    label->SetAlignment(Alignment::TopLeft);
    const Rect corner = Ink();
    // The rectangle's left edge is at 270 - 400 / 2 = 70 and its top at 480 + 200 / 2 = 580. The
    // extra 4 leaves room for the blank that the letter H has at its side, while the top of the
    // capitals must meet the edge itself.
    EXPECT_NEAR(corner.Min().x, 70 + 4, 4);
    EXPECT_NEAR(corner.Max().y, 580, 1.5f);
}

TEST_F(LabelTest, ALabelHasTheNewLettersOfItsTextMadeAheadAndItsDrawingTakesThem) {
    const Ref<Label> label = AddLabel(R"("text": "Quartz glyphs", "fontSize": 60)");
    const Rect quartz = Ink();
    label->SetText("Vexed jump");
    label->MakeAhead();
    EXPECT_EQ(Font::Default().FieldsAheadCount(), 6) << "V, e, x, d, m and p are new";
    label->MakeAhead();
    EXPECT_EQ(Font::Default().FieldsAheadCount(), 6) << "none twice";
    EXPECT_GT(Ink().width, quartz.width / 2);
    // Drawing empties the store of letters made ahead, which is why the next count starts from
    // zero again.
    EXPECT_EQ(Font::Default().FieldsAheadCount(), 0);
    EXPECT_TRUE(Font::Default().GetGlyph(U'V').field.empty()) << "in the atlas now";

    // A number will be followed by others.
    label->SetText("Level 3");
    label->MakeAhead();
    // The e and the l of "Level" were drawn in the two texts before, so only L and v are new. The
    // 3 brings in all ten digits, which gives 2 + 10.
    EXPECT_EQ(Font::Default().FieldsAheadCount(), 12) << "L, v and the ten digits";
}

// The count of ten holds only while the font has made no digit before this test.
TEST_F(LabelTest, ALabelWithNoTextYetHasTheDigitsMadeAheadForTheNumberThatItWillShow) {
    Font& font = Font::Default();
    const Ref<Label> count = AddLabel(R"("fontSize": 60)");
    count->MakeAhead();
    EXPECT_EQ(font.FieldsAheadCount(), 10);
    count->SetText("2048");
    EXPECT_GT(Ink().width, 0);
    // The first draw takes over all ten fields, not just those of 2, 0, 4 and 8. Those four move
    // on into the atlas, and the others wait in their glyphs.
    EXPECT_EQ(font.FieldsAheadCount(), 0) << "its drawing took them";
    EXPECT_TRUE(font.GetGlyph(U'2').field.empty()) << "in the atlas now";
    EXPECT_FALSE(font.GetGlyph(U'7').field.empty()) << "made, for the number that shows it";
    // None is made twice.
    AddLabel(R"("fontSize": 60)")->MakeAhead();
    // Four digits are in the atlas and six have their fields in the glyphs, so a second empty
    // label finds nothing left to make.
    EXPECT_EQ(font.FieldsAheadCount(), 0);
}

TEST_F(LabelTest, MeasuresFollowTheTextTheSizeAndTheWidthWithoutDrawing) {
    Ref<Label> label = AddLabel(R"("text": "one two", "wraps": true)");
    const float width = label->PreferredWidth(), height = label->Measure(1).preferred;
    // Exactly the preferred width must still fit on one line. Rounding that made the text wrap
    // here would show as a doubled height.
    label->GetRectTransform().SetSizeOnAxis(0, width);
    EXPECT_EQ(label->Measure(1).preferred, height);
    label->GetRectTransform().SetSizeOnAxis(0, width - 5);
    // Five units less push "two" to a second line, which adds one line height: 1.15 times the
    // default font size of 48, or 55.2.
    EXPECT_NEAR(label->Measure(1).preferred, height + 1.15f * 48, 0.01f);
    label->SetFontSize(96);
    // The preferred width ignores the narrower rectangle set above and grows with the font size
    // alone, 96 being twice 48.
    EXPECT_FLOAT_EQ(label->PreferredWidth(), 2 * width);
    label->SetText("one");
    EXPECT_LT(label->PreferredWidth(), width);
    EXPECT_EQ(App().GetRenderer(), nullptr);
}

TEST_F(LabelTest, ALongTextShrinksIntoItsRectangleAndAShortOneGrowsBack) {
    Ref<Label> label =
        AddLabel(R"("text": "Clear the street of every runaway robot", "fontSize": 120, "wraps": true)", "[400, 200]");
    const Rect ink = Ink();
    // The rectangle is 200 by 100 on the screen. The upper limits show that the text fits, and the
    // lower ones that it was not shrunk far more than needed.
    EXPECT_THAT(ink.width, testing::AllOf(testing::Gt(150), testing::Le(200)));
    EXPECT_THAT(ink.height, testing::AllOf(testing::Gt(60), testing::Le(100)));
    label->SetText("Go");
    // The fitted size is worked out again for each text and does not exceed the label's own size
    // of 120.
    EXPECT_EQ(label->FittedFontSize(), 120);
}

TEST_F(LabelTest, OutlineShadowTagsAndStrokeAreDrawn) {
    Ref<Label> label = AddLabel(R"("text": "H <color=#00ff00>H</color>", "fontSize": 200, "outline": 0.08,
                                   "shadow": 0.1, "outlineColor": "#ff0000")");
    const Rect plain = Ink(), tagged = Ink(Green), rim = Ink(Red);
    EXPECT_LT(plain.Max().x, tagged.Min().x);
    // A font size of 200 is 100 screen pixels, so the outline of 0.08 is 8 pixels wide. The shadow
    // of 0.1 falls 10 pixels straight down in the outline's colour, so only the lower side has 8 +
    // 10 = 18.
    EXPECT_NEAR(plain.Min().x - rim.Min().x, 8, 1.5f);
    EXPECT_NEAR(rim.Max().y - plain.Max().y, 8, 1.5f);
    EXPECT_NEAR(plain.Min().y - rim.Min().y, 18, 1.5f);

    label->SetStrikeThrough(true);
    // White ink now reaches as far as the green letter, so the stroke runs across the tagged part
    // in the label's own colour.
    EXPECT_GE(Ink().Max().x, tagged.Max().x);
}

TEST_F(LabelTest, EdgesStaySharpUnderScale) {
    Ref<Label> label = AddLabel(R"("text": "I", "fontSize": 100)");
    for (float scale : {1.0f, 3.0f, 12.0f}) {
        label->GetSceneObject().SetLocalScale(Vector3(scale));
        Draw();
        // Counts the half-lit pixels on one row through the letter's stem. At most two on either
        // edge are allowed, however large the scale.
        int grey = 0;
        for (int x = 0; x < _frame.size.x; ++x)
            grey += _frame.At(x, 480).r > 10 && _frame.At(x, 480).r < 245;
        EXPECT_THAT(_frame.At(270, 480), Shows(White)) << scale;
        EXPECT_LE(grey, 4) << scale;
    }
}

TEST_F(LabelTest, AWorldLabelSharesADrawCallWithSprites) {
    Spawn(R"({"position": [1, 2], "SpriteRenderer": {"sprite": "Flag"}})");
    Spawn(R"({"position": [1, 2], "scale": 0.01, "RectTransform": [100, 100],
              "Canvas": {"isWorldSpace": true, "sortingOrder": 1}, "Label": {"text": "I", "outline": 0.05}})");
    Spawn(R"({"position": [-1, 0], "SpriteRenderer": {"sprite": "Flag", "sortingOrder": 2}})");
    Draw();
    EXPECT_THAT(At(1, 2), Shows(White));
    // The text is 48 * 0.01 = 0.48 units high, so 0.4 below its centre the sprite shows again.
    EXPECT_THAT(At(1, 1.6f), Shows(Blue));
    // The label lies between two sprites in sorting order, so one call is possible only if letters
    // and sprites are drawn with the same state and texture.
    EXPECT_EQ(App().GetRenderer()->DrawCalls(), 1);
}

TEST_F(LabelTest, AnInputFieldEditsByLettersUntilAPressElsewhere) {
    Ref<InputField> field = Spawn(R"({"RectTransform": [600, 130], "Label": {"raycastTarget": true},
                                      "InputField": {"label": "@", "text": "Zoë", "characterLimit": 5}})",
                                  _canvas)
                                ->GetComponent<InputField>();
    std::vector<std::string> changes, ends;
    field->OnValueChanged.Add([&](const std::string& text) { changes.push_back(text); });
    field->OnEndEdit.Add([&](const std::string& text) { ends.push_back(text); });
    Input& input = Service<Input>();

    // The field has no focus before the first tap, so this text must leave no trace.
    input.Type("unheard");
    Tap({270, 480});
    input.PressKey(Key::Backspace);
    input.PressKey(Key::Home);
    // With the caret at the very start there is nothing to remove, and no change may be reported.
    input.PressKey(Key::Backspace);
    input.Type("Жук");
    // "ЖукZo" already has five letters, the limit, though it takes eight bytes. The exclamation
    // mark is dropped without a change.
    input.Type("!");
    input.PressKey(Key::Delete);
    // The field spans about 447 to 513 in height, so this tap is outside and ends the edit. The x
    // typed after it goes nowhere.
    Tap({270, 100});
    input.Type("x");
    Step();
    EXPECT_THAT(changes, testing::ElementsAre("Zo", "ЖукZo", "Жукo"));
    EXPECT_THAT(ends, testing::ElementsAre("Жукo"));
    EXPECT_EQ(field->GetComponent<Label>()->Text(), "Жукo");
}

TEST_F(LabelTest, ADropdownTakesTheTappedOption) {
    Ref<Dropdown> dropdown = Spawn(R"({"RectTransform": [600, 130], "Label": {"raycastTarget": true},
        "Dropdown": {"caption": "@", "list": "@List", "item": "@List/Item", "options": ["One", "Two", "Six"]},
        "children": {"List": {"active": false, "position": [0, -400], "RectTransform": [600, 600],
            "VerticalLayoutGroup": {},
            "children": {"Item": {"active": false, "RectTransform": [600, 200], "Button": {},
                                  "Label": {"raycastTarget": true}}}}}})",
                                   _canvas)
                                 ->GetComponent<Dropdown>();
    std::vector<int> changes;
    dropdown->OnValueChanged.Add([&](int value) { changes.push_back(value); });

    Tap({270, 480});
    EXPECT_TRUE(dropdown->IsOpen());
    // The list is centred at 480 - 200 = 280 and each row is 100 high, so from the top the rows
    // cover 330 to 430, 230 to 330 and 130 to 230. A tap at 180 is on the third option, whose
    // value is 2.
    Tap({270, 180});
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(dropdown->GetComponent<Label>()->Text(), "Six");

    Tap({270, 480});
    Tap({270, 900});
    EXPECT_FALSE(dropdown->IsOpen());
    // Closing the list by a tap elsewhere reports nothing, so the one entry comes from the choice
    // above.
    EXPECT_THAT(changes, testing::ElementsAre(2));
}

} // namespace
} // namespace engine
