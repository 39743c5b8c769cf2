/*
 * Reads recipes from text and checks the notes, the voice settings and the error messages that
 * come out. Read puts each text into a temporary file next to a list of instruments that holds
 * only "horn", so any other instrument name is a mistake.
 */
#include "sound/recipe.h"

#include <gmock/gmock.h>

#include "engine/platform/files.h"

namespace sound {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

Recipe Read(std::string_view text) {
    const engine::TemporaryFolder folder;
    engine::WriteFileAtomically(folder.Path() / "Test.sound", text);
    engine::WriteFileAtomically(folder.Path() / "instruments", R"({"horn": {"wave": "saw", "attack": 0.2}})");
    return ReadRecipe(folder.Path() / "Test.sound", folder.Path() / "instruments");
}

TEST(RecipeTest, APatternFollowsTheChordsRoundTheLoop) {
    const Recipe recipe = Read(R"({"tempo": 120, "loop": 4, "chords": "Am C", "layers": [
        {"instrument": "horn", "attack": 0.1, "transpose": 12, "notes": "1 - . 3"}]})");
    // Four beats at 120 a minute last 2 seconds.
    EXPECT_EQ(recipe.loop, 2);
    const Layer& layer = recipe.layers.at(0);
    EXPECT_EQ(layer.voice.wave, Wave::Saw);
    // The layer's own attack replaces the horn's 0.2, while the wave still comes from the horn.
    EXPECT_EQ(layer.voice.attack, 0.1);

    std::vector<std::array<double, 3>> notes;
    notes.reserve(layer.notes.size());
    // Whole hertz can be compared exactly: the C at about 523.25 Hz becomes 523.
    for (const Note& note : layer.notes)
        notes.push_back({note.start, note.length, std::round(note.frequency.value())});
    // Each chord lasts 1 s, or four steps of 0.25 s. The pattern holds the chord's first note for
    // two steps, rests for one and plays the third note of the chord's upward count at 0.75 s: A
    // and C for "Am", then C and E for "C".
    const decltype(notes) expected{{0, 0.5, 440}, {0.75, 0.25, 523}, {1, 0.5, 523}, {1.75, 0.25, 659}};
    EXPECT_EQ(notes, expected);
}

TEST(RecipeTest, MistakesNameTheFileAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"layers": [)", "parse error"},
        {R"({})", "no \"layers\""},
        {R"({"layers": [{}, {"pich": 200}]})", "layers[1]: unknown field \"pich\""},
        {R"({"layers": [{"pitch": [200, 0]}]})", "pitch: 0 is not a number from"},
        {R"({"layers": [{"instrument": "harp"}]})", "\"harp\" is not an instrument"},
        {R"({"layers": [{"notes": "C4 H4"}]})", "\"H4\" is not a note"},
        {R"({"layers": [{"notes": "C4 . -"}]})", "no note to hold"},
        {R"({"layers": [{"notes": ["C4 . | D4 .", "E4"]}]})", "bar 3 does not have 2 steps"},
        {R"({"loop": 4, "layers": [{"notes": "x . ."}]})", "1.5 beats cannot fill 4"},
        {R"({"loop": 4, "chords": "C Cx", "layers": [{}]})", "\"Cx\" is not a chord"},
    };
    // In the case about bars, the first string already holds bars 1 and 2, so the lone "E4" is bar
    // 3.
    for (const auto& [text, reason] : cases)
        EXPECT_THAT([&] { Read(text); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("Test.sound: "), HasSubstr(reason))));
}

} // namespace
} // namespace sound
