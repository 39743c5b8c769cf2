// The fixture of the skins' tests: a small kind of example skins, with analytics recorded.
#pragma once

#include "ads_economy_test.h"
#include "framework/economy/skins/example_skin.h"
#include "framework/save/tolmira_save.h"
#include "support/fake_analytics.h"

namespace framework {

// Eight skins cover the ways of getting one: free, main money, ads, premium money and percent
// progress. Ids are the lower-case names, so a test asks the handler for "cap" and loads the asset
// "Cap".
class SkinsTest : public AdsEconomyTest {
protected:
    SkinsTest() {
        Skin("Scarf", R"({"type": "None", "value": 0})");
        Skin("Boots", R"({"type": "None", "value": 0})");
        // The extra fields end in a comma because they are pasted in front of skinGetInfos.
        Skin("Cap", R"({"type": "MainCurrency", "value": 500})", R"("skinRarity": "epic",)");
        Skin("Kite", R"({"type": "Ads", "value": 3})");
        Skin("Cape", R"({"type": "PremiumCurrency", "value": 5})");
        Skin("Crown", R"({"type": "PercentProgress", "value": 100})");
        Skin("Medal", R"({"type": "PercentProgress", "value": 100})");
        Skin("Badge", R"({"type": "PercentProgress", "value": 100})");
        // Order matters: Scarf comes first among the defaults and is the one put on. Crown sits
        // alone in the first-priority list, so it is drawn before Medal and Badge.
        Skins(R"("defaultSkins": ["Test/Skins/Scarf", "Test/Skins/Boots"],
            "availableSkins": ["Test/Skins/Scarf", "Test/Skins/Boots", "Test/Skins/Cap", "Test/Skins/Kite",
                               "Test/Skins/Cape", "Test/Skins/Crown", "Test/Skins/Medal", "Test/Skins/Badge"],
            "firstPriorityProgressSkins": ["Test/Skins/Crown"],
            "availableProgressSkins": ["Test/Skins/Medal", "Test/Skins/Badge"])");
    }

    /// A skin whose id is its name in lower case and whose name term is "Skins/<name>".
    void Skin(const std::string& name, std::string_view requirements, std::string_view more = "") {
        std::string id = name;
        // The parameter is an unsigned char because std::tolower is undefined for negative values.
        std::ranges::transform(id, id.begin(), [](unsigned char c) { return std::tolower(c); });
        AddContent("Test/Skins/" + name + ".asset",
                   fmt::format(R"({{"class": "ExampleSkinReward", "skin": {{"skinId": "{}"}}, "skinName": "Skins/{}",
                       {} "skinGetInfos": [{}]}})",
                               id, name, more, requirements));
    }
    // Takes raw JSON fields, without a trailing comma, and registers the result as a
    // configuration.
    void Skins(std::string_view lists) {
        AddContent("Test/ExampleSkins.asset", fmt::format(R"({{"class": "SkinsResourcesConfig", {}}})", lists));
        AddConfig("Test/ExampleSkins");
    }

    static ExampleSkinResourceHandler& Handler() { return *ExampleSkinResourceHandler::Instance(); }
    // Repeated loads give the same object, so tests can compare skins by reference.
    static Ref<ExampleSkinReward> SkinNamed(const std::string& name) {
        return Load<ExampleSkinReward>("Test/Skins/" + name);
    }
    // Fetched on each call, so it stays right after a restart.
    static ExampleSkinSaveData& Data() { return *TolmiraSave::Instance()->GetData<ExampleSkinSaveData>(); }
    // The cast is unchecked and holds only while the registered analytics service is the fake one.
    static std::vector<std::string>& Events() {
        return static_cast<FakeEventAnalytics&>(Service<EventAnalyticsService>()).events;
    }
    /// The skin-unlock events, less their common prefix.
    static std::vector<std::string> Unlocks() {
        std::vector<std::string> unlocks;
        // The prefix with its space is 12 characters long, which is what substr skips.
        for (const std::string& event : Events())
            if (event.starts_with("skin_unlock "))
                unlocks.push_back(event.substr(12));
        return unlocks;
    }
};

} // namespace framework
