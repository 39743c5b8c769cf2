/*
 * Drives the stat manager through its singleton and compares the numbers it reports with the fills
 * of the bars that display them. The fixture registers a configuration of three stats, Speed 4 of
 * 10, Damage 20 of 50 and Health 40 of 100, and the tests add parts and previews on top of those
 * defaults. Bars are built on demand: a show info carries the manager into the controller, and the
 * tests then read the fill amounts back from the scene. The last test loads faulty configurations
 * and expects the load itself to fail.
 */
#include "economy_test.h"
#include "framework/economy/characteristics/player_characteristics_ui.h"
#include "framework/ui/screens/screen_infos.h"

namespace framework {
namespace {

using Type = PlayerCharacteristicsType;

// Carries the manager to the bars: ShowBars fills the field in and passes the object to
// Initialize, and the controller can reach the manager through the interface's getter.
struct StatsShowInfo : ScreenBaseShowInfo, IPlayerCharacteristicsScreenShowInfo {
    Ref<IPlayerCharacteristicsManager> manager;

    Ref<IPlayerCharacteristicsManager> GetPlayerCharacteristicsManager() const override { return manager; }
    void SetPlayerCharacteristicsManager(Ref<IPlayerCharacteristicsManager> value) override { manager = value; }
};

class CharacteristicsTest : public EconomyTest {
protected:
    CharacteristicsTest() {
        // The defaults use the keys speed, hit and hp, none of which is the k that the parts use.
        // A part therefore adds to its default instead of replacing it.
        AddContent("Test/Stats.asset", R"({"class": "PlayerCharacteristicsConfig", "entities": [
            {"class": "PlayerCharacteristicsConfigEntity", "name": "Speed", "maxValue": 10,
             "defaultInfo": {"type": "Speed", "value": 4, "id": {"class": "PlayerCharacteristicsId", "key": "speed"}}},
            {"class": "PlayerCharacteristicsConfigEntity", "name": "Damage", "maxValue": 50,
             "defaultInfo": {"type": "Damage", "value": 20, "id": {"class": "PlayerCharacteristicsId", "key": "hit"}}},
            {"class": "PlayerCharacteristicsConfigEntity", "name": "Health", "maxValue": 100,
             "defaultInfo": {"type": "Health", "value": 40, "id": {"class": "PlayerCharacteristicsId", "key": "hp"}}}]})");
        AddContent("Test/PartK.asset", R"({"class": "PlayerCharacteristicsId", "key": "k"})");
        AddContent("Test/StatBar.prefab", R"({"RectTransform": [300, 40],
            "PlayerCharacteristicsUiElement": {"currentProgress": "@Current", "addProgress": "@Add",
                                               "lessProgress": "@Less", "name": "@Name"},
            "children": {"Less": {"Image": {}}, "Add": {"Image": {}}, "Current": {"Image": {}},
                         "Name": {"Label": {}, "TextUniversal": {}}}})");
        AddConfig("Test/Stats");
    }

    static PlayerCharacteristicsManager& Stats() { return *PlayerCharacteristicsManager::Instance(); }
    static const CurrentPlayerCharacteristicsInfo& Stat(Type type) {
        return **Stats().PlayerCharacteristics().Find(type);
    }
    // Every part has the same key k, so a second part of a type takes the place of the first:
    // Health with 90 and then -50 is 40 - 50 = -10, not 80.
    static PlayerCharacteristicsInfo Part(Type type, float value) {
        return {type, value, Load<PlayerCharacteristicsId>("Test/PartK")};
    }

    // Initialize has to come before Show, because the info is what hands the bars their manager.
    Ref<PlayerCharacteristicsUiController> ShowBars() {
        auto bars = SpawnOnCanvas(R"({"PlayerCharacteristicsUiController": {"statsRoot": "@Stats",
                                                                             "statUiPrefab": "Test/StatBar"},
                                      "children": {"Stats": {"VerticalLayoutGroup": {}}}})")
                        ->GetComponent<PlayerCharacteristicsUiController>();
        auto info = std::make_shared<StatsShowInfo>();
        info->manager = Stats().Instance();
        bars->Initialize(info);
        bars->Show();
        return bars;
    }

    /// The current, add and less fills, or nothing when the bar is hidden.
    static std::optional<std::array<float, 3>> Fills(const Ref<PlayerCharacteristicsUiController>& bars, Type type) {
        // An empty result means a hidden bar. Callers that dereference the result rely on the bar
        // being visible, otherwise they would read an empty optional.
        const Ref<PlayerCharacteristicsUiElement> bar = bars->Bar(type);
        if (!bar->IsShown() || !bar->GetSceneObject().IsActiveSelf())
            return std::nullopt;
        auto fill = [&](const char* name) {
            return bar->GetSceneObject().Find(name)->GetComponent<Image>()->FillAmount();
        };
        return std::array{fill("Current"), fill("Add"), fill("Less")};
    }
};

// Two ways of removing are told apart here. RemovePartCharacteristics drops the entry of a key, so
// Health returns to 40. RemoveCharacteristics leaves the key holding the negative of the given
// value, so the sum is 40 - 30 = 10.
TEST_F(CharacteristicsTest, AStatIsItsPartsSummedAndARemovedPartCanLeaveItsNegative) {
    EXPECT_EQ(Stats().ValueForType(Type::Health), 40);
    Stats().SetPartCharacteristics(Part(Type::Health, 30));
    EXPECT_EQ(Stats().ValueForType(Type::Health), 70);
    Stats().RemovePartCharacteristics("k", Type::Health);
    EXPECT_EQ(Stats().ValueForType(Type::Health), 40);

    Stats().SetPartCharacteristics(Part(Type::Health, 30));
    Stats().RemoveCharacteristics(Part(Type::Health, 30));
    EXPECT_EQ(Stat(Type::Health).GetValueForKey("k"), -30);
    EXPECT_EQ(Stats().ValueForType(Type::Health), 10);
    EXPECT_EQ(Stats().ValueForType(Type::Speed), 4);
}

// FullValue keeps the raw sum while ClampedValue and the fills stay within 0 and maxValue: 40 + 90
// = 130 is clamped to 100 and fills the bar completely.
TEST_F(CharacteristicsTest, TheSumIsClampedToTheStatsRangeAndAStatAtZeroHidesItsBar) {
    const Ref<PlayerCharacteristicsUiController> bars = ShowBars();
    Stats().SetPartCharacteristics({Part(Type::Health, 90)});
    EXPECT_EQ(Stat(Type::Health).FullValue(), 130);
    EXPECT_EQ(Stat(Type::Health).ClampedValue(), 100);
    EXPECT_EQ(Fills(bars, Type::Health), (std::array{1.0f, 1.0f, 1.0f}));

    Stats().SetPartCharacteristics(Part(Type::Health, -50));
    EXPECT_EQ(Stat(Type::Health).FullValue(), -10);
    EXPECT_EQ(Stat(Type::Health).ClampedValue(), 0);
    EXPECT_EQ(Fills(bars, Type::Health), std::nullopt);
    // A part of 0 brings the sum back to the default 40, and the bar hidden by the negative sum
    // must reappear at 40 / 100 = 0.4.
    Stats().SetPartCharacteristics(Part(Type::Health, 0));
    EXPECT_EQ(Fills(bars, Type::Health), (std::array{0.4f, 0.4f, 0.4f}));
}

TEST_F(CharacteristicsTest, APreviewShowsTheGainOrTheLossBesideTheStat) {
    const Ref<PlayerCharacteristicsUiController> bars = ShowBars();
    Stats().SetPartCharacteristics(Part(Type::Damage, 5));
    struct Case {
        float previewed, offset;
        std::array<float, 3> fills;
    };
    // The real Damage is 20 + 5 = 25, a fill of 0.5. A previewed 20 replaces the part of 5 and
    // gives 40: the add fill reaches 0.8 and the others stay at 0.5. A previewed 0 gives 20: the
    // current and add fills drop to 0.4 and the less fill stays at 0.5 to show the loss.
    for (const Case& test : {Case{20, 15, {0.5f, 0.8f, 0.5f}}, Case{0, -5, {0.4f, 0.4f, 0.5f}}}) {
        Stats().AddOneTemporary(Part(Type::Damage, test.previewed));
        EXPECT_EQ(Stat(Type::Damage).ValueOffset(), test.offset);
        // A preview must not leak into the real value, which stays 25 in both cases.
        EXPECT_EQ(Stats().ValueForType(Type::Damage), 25);
        const auto fills = Fills(bars, Type::Damage);
        ASSERT_TRUE(fills);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR((*fills)[i], test.fills[i], 0.0001f) << test.previewed << " fill " << i;
    }

    std::vector<Type> announced;
    // Subscribed only after the previews, so the list holds nothing but what CleanTemporary
    // announces: the one stat that had a preview.
    Stats().OnStatChangedEvent().Add(
        [&](Ref<CurrentPlayerCharacteristicsInfo> stat) { announced.push_back(stat->Type()); });
    Stats().CleanTemporary(false);
    EXPECT_EQ(announced, std::vector<Type>{Type::Damage});
    EXPECT_EQ(Fills(bars, Type::Damage), (std::array{0.5f, 0.5f, 0.5f}));
}

TEST_F(CharacteristicsTest, PreviewsOfAListReplaceEachOtherByType) {
    Stats().AddTemporary(Part(Type::Speed, 2));
    // A list discards earlier previews, so Speed's offset falls back to 0. Within the list the
    // later entry of a type wins: Health is offset by 20, not 10 or 30, and shows 40 + 20 = 60.
    Stats().AddListTemporary({Part(Type::Health, 10), Part(Type::Damage, 1), Part(Type::Health, 20)});
    EXPECT_EQ(Stat(Type::Speed).ValueOffset(), 0);
    EXPECT_EQ(Stat(Type::Damage).ValueOffset(), 1);
    EXPECT_EQ(Stat(Type::Health).ValueOffset(), 20);
    EXPECT_EQ(Stat(Type::Health).VisibleValue(), 60);

    // A hidden view follows nothing.
    const Ref<PlayerCharacteristicsUiController> bars = ShowBars();
    bars->Hide();
    Stats().CleanTemporary(true);
    Stats().SetPartCharacteristics(Part(Type::Speed, 1));
    // Speed is already 4 + 1 = 5, yet the bar still shows 4 / 10. Hiding the controller leaves its
    // bars active, which is why the fills can be read at all. Show then has to catch up to 0.5.
    EXPECT_NEAR((*Fills(bars, Type::Speed))[0], 0.4f, 0.0001f);
    bars->Show();
    EXPECT_NEAR((*Fills(bars, Type::Speed))[0], 0.5f, 0.0001f);
    EXPECT_EQ(bars->Bar(Type::Speed)->GetSceneObject().Find("Name")->GetComponent<TextUniversal>()->Text(), "Speed");
}

TEST_F(CharacteristicsTest, ATypeWithoutAStatIsAnErrorThatChangesNothing) {
    // The configuration has no stat for None. Both calls must leave the three stats alone, and
    // asking for the value gives 0 instead of failing.
    Stats().SetPartCharacteristics(Part(Type::None, 3));
    Stats().AddTemporary(Part(Type::None, 3));
    EXPECT_EQ(Stats().ValueForType(Type::None), 0);
    ExpectError("PlayerCharacteristicsManager: there is no stat of the type None");
    EXPECT_EQ(Stats().PlayerCharacteristics().size(), 3u);
}

TEST_F(CharacteristicsTest, ConfigurationsThatCannotMakeOneStatPerTypeAreRefused) {
    // Each faulty text is paired with a fragment of the message it must cause, so a case cannot
    // pass by failing for another reason. The first is a whole configuration with a repeated type,
    // the others are single entities.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"class": "PlayerCharacteristicsConfig", "entities": [
             {"class": "PlayerCharacteristicsConfigEntity", "maxValue": 5, "defaultInfo": {"type": "Speed", "id": "Test/PartK"}},
             {"class": "PlayerCharacteristicsConfigEntity", "maxValue": 5, "defaultInfo": {"type": "Speed", "id": "Test/PartK"}}]})",
         "two entities are of the type Speed"},
        {R"({"class": "PlayerCharacteristicsConfigEntity", "maxValue": 5, "defaultInfo": {"type": "Speed"}})",
         "needs an \"id\""},
        {R"({"class": "PlayerCharacteristicsConfigEntity", "maxValue": 0, "defaultInfo": {"type": "Speed", "id": "Test/PartK"}})",
         "\"maxValue\" must be above 0"},
    };
    for (const auto& [text, reason] : cases) {
        AddContent("Test/Wrong.asset", text);
        // Loaded as the base Asset because the cases are of two different classes.
        EXPECT_THAT([] { Load<Asset>("Test/Wrong"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(reason)));
    }
}

} // namespace
} // namespace framework
