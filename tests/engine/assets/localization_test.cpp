/*
 * Checks that tables are merged by language, that a missing term falls back to English and then to
 * itself, and that a bad table is refused with its file name. Tests write JSON under Terms, one
 * folder for each language, and then build a Localization, which reads the tables as it is
 * constructed. So the tables have to be written before the service is first asked for.
 */
#include "engine/assets/localization.h"
#include "engine/platform/files.h"
#include "engine/platform/installation.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class LocalizationTest : public EngineTest {
protected:
    LocalizationTest() { Service<Folders>().content = DataFolder(); }

    void AddTable(const std::string& file, std::string_view text) {
        WriteFileAtomically(DataFolder() / "Terms" / file, text);
    }
};

TEST_F(LocalizationTest, MergesFilesAndFallsBackToEnglishThenToTheTerm) {
    AddTable("English/menu.json", R"({"Play": "Play!", "Logo": "Test/English"})");
    // Play stands in both English files with the same text, which is allowed; a different text is
    // refused, as the next test shows.
    AddTable("English/level.json", R"({"Win": "You win", "Play": "Play!"})");
    AddTable("Backwards/all.json", R"({"Play": "!yalP", "Logo": "Test/Back", "Language/Direction": "RightToLeft"})");
    AddContent("Test/Back.prefab", R"({"name": "Back"})");
    Localization& words = Service<Localization>();
    int changes = 0;
    words.OnLanguageChanged.Add([&] { ++changes; });

    EXPECT_THAT(words.Languages(), ElementsAre("English", "Backwards"));
    EXPECT_EQ(Translate("Play"), "Play!");
    EXPECT_FALSE(words.IsRightToLeft());
    EXPECT_FALSE(words.TranslateAsset<SceneObject>("Logo"));

    // Only the first call counts as a change: the second names the current language, and the
    // unknown one leaves Backwards in place.
    for (const char* language : {"Backwards", "Backwards", "Unknown"})
        words.SetCurrentLanguage(language);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Translate("Play"), "!yalP");
    EXPECT_EQ(Translate("Win"), "You win");
    EXPECT_EQ(Translate("{0}%"), "{0}%");
    EXPECT_TRUE(words.IsRightToLeft());
    EXPECT_EQ(words.TranslateAsset<SceneObject>("Logo")->Name(), "Back");
}

TEST_F(LocalizationTest, RefusesABadTableByName) {
    AddTable("English/a.json", R"({"Play": "Play"})");
    for (const char* text : {R"({"Play": "Go"})", R"({"Count": 3})", "[]", "{"}) {
        AddTable("English/b.json", text);
        EXPECT_THAT([] { Localization(); }, ThrowsMessage<std::runtime_error>(HasSubstr("b.json"))) << text;
    }
}

using ShippedTermsTest = EngineTest;

TEST_F(ShippedTermsTest, AgreeWithEachOther) {
    EXPECT_NO_THROW(Localization());
}

} // namespace
} // namespace engine
