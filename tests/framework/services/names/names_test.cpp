/*
 * Checks how CharacterCountrySettings reads names from a text asset, looks flags up by name and
 * draws random entries, and how CharacterCoutryUi shows the result. The fixture adds two flags and
 * a settings asset that points at a names text. It does not add that text, so a test that reads
 * names adds its own first.
 */
#include "engine/ui/image.h"
#include "framework/services/names/character_country_settings.h"
#include "support/framework_test.h"

namespace framework {
namespace {

// Both flags use this same picture, so the tests tell them apart by asset and not by looks.
constexpr const char* Flag =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 20"><rect width="30" height="20"/></svg>)";

class NamesTest : public FrameworkTest {
protected:
    NamesTest() {
        AddContent("Test/Flags/Meadow.svg", Flag);
        AddContent("Test/Flags/Harbour.svg", Flag);
        AddContent("Test/Countries.asset", R"({"class": "CharacterCountrySettings",
            "availableCountries": ["Test/Flags/Meadow", "Test/Flags/Harbour"], "txtNames": "Test/Names"})");
    }
    static Ref<CharacterCountrySettings> Settings() { return Load<CharacterCountrySettings>("Test/Countries"); }
};

TEST_F(NamesTest, ReadingTakesEveryLineThatEndsInALineFeed) {
    // A name counts once its line feed is found: "Ada\nBruno" gives Ada alone, and two bare line
    // feeds give two empty names.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"Ada\nBruno\n", {"Ada", "Bruno"}},
        {"Ada\nBruno", {"Ada"}},
        {"", {}},
        {"\n\n", {"", ""}},
    };
    for (size_t index = 0; index < cases.size(); ++index) {
        const auto& [text, names] = cases[index];
        const std::string path = "Test/Text" + std::to_string(index);
        AddContent(path + ".txt", text);
        // The list starts with Old so that appending to it, or leaving it alone when the text is
        // empty, would show as a failure.
        AddContent(path + "Names.asset",
                   R"({"class": "CharacterCountrySettings", "txtNames": ")" + path + R"(", "names": ["Old"]})");
        const Ref<CharacterCountrySettings> settings = Load<CharacterCountrySettings>(path + "Names");
        settings->ReadTxt();
        EXPECT_EQ(settings->Names(), names) << text;
    }
}

TEST_F(NamesTest, TheAuthoringSwitchReadsTheNamesOnLoading) {
    AddContent("Test/Names.txt", "Ada\nBruno\n");
    AddContent("Test/Switched.asset",
               R"({"class": "CharacterCountrySettings", "txtNames": "Test/Names", "readTxtButton": true})");
    // ReadTxt is not called here; the readTxtButton value in the asset makes loading do the
    // reading.
    EXPECT_THAT(Load<CharacterCountrySettings>("Test/Switched")->Names(), testing::ElementsAre("Ada", "Bruno"));

    // This asset comes from the game's own content, not from the test, so changing the number of
    // names, the last name or this country there means changing the expectations too.
    const Ref<CharacterCountrySettings> shipped =
        Load<CharacterCountrySettings>("Configs/Names/CharacterCountrySettings");
    EXPECT_EQ(shipped->Names().size(), 16u);
    EXPECT_EQ(shipped->Names().back(), "Priya");
    EXPECT_TRUE(shipped->CountryByName("Frostreach"));
}

TEST_F(NamesTest, AFlagIsFoundByItsExactNameAndADrawComesFromTheLists) {
    AddContent("Test/Names.txt", "Ada\n");
    // Settings loads the asset again at each call, yet the names read here are still present for
    // RandomInfo below. The test therefore relies on Load handing back the same object while the
    // application runs.
    Settings()->ReadTxt();
    EXPECT_EQ(Settings()->CountryByName("Harbour"), Load<Sprite>("Test/Flags/Harbour"));
    EXPECT_FALSE(Settings()->CountryByName("harbour"));
    EXPECT_FALSE(Settings()->CountryByName("Nowhere"));

    const CharacterCountryInfo info = Settings()->RandomInfo();
    // With one name in the list the draw is certain, while the flag may be either of the two.
    EXPECT_EQ(info.Name, "Ada");
    EXPECT_TRUE(info.Country == Load<Sprite>("Test/Flags/Meadow") ||
                info.Country == Load<Sprite>("Test/Flags/Harbour"));
    AddContent("Test/Empty.asset", R"({"class": "CharacterCountrySettings"})");
    // Empty lists are valid input for a draw: they give an empty name and an empty flag reference.
    EXPECT_EQ(Load<CharacterCountrySettings>("Test/Empty")->RandomName(), "");
    EXPECT_FALSE(Load<CharacterCountrySettings>("Test/Empty")->RandomCountry());
}

TEST_F(NamesTest, TheWidgetShowsTheNameAndHidesAMissingFlag) {
    const Ref<CharacterCoutryUi> widget = SpawnAs<CharacterCoutryUi>(R"({
        "CharacterCoutryUi": {"name": "@Name", "country": "@Flag"},
        "children": {"Name": {"Label": {}, "TextUniversal": {}}, "Flag": {"Image": {}}}})");
    const Ref<Image> flag = widget->GetComponentInChildren<Image>();
    widget->Initialize("Ada", Load<Sprite>("Test/Flags/Meadow"));
    EXPECT_EQ(widget->GetComponentInChildren<Label>()->Text(), "Ada");
    EXPECT_TRUE(flag->IsEnabled());
    EXPECT_EQ(flag->GetSprite(), Load<Sprite>("Test/Flags/Meadow"));
    // Without a flag the image is disabled, so Ada's flag does not stay visible beside Bruno's
    // name.
    widget->Initialize("Bruno", {});
    EXPECT_EQ(widget->GetComponentInChildren<Label>()->Text(), "Bruno");
    EXPECT_FALSE(flag->IsEnabled());

    const Ref<CharacterCoutryUi> bare = SpawnAs<CharacterCoutryUi>(R"({"CharacterCoutryUi": {}})");
    // Neither the label nor the image is wired up here. There is no expectation because getting
    // through the call is the check.
    bare->Initialize("Ada", {});
}

} // namespace
} // namespace framework
