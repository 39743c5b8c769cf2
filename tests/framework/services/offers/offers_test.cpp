/*
 * Checks how OffersManager picks an offer, how often an offer may show by itself, and how its
 * button and popup react to conditions and purchases. The fixture builds four offers, one popup
 * and one product whose reward turns ads off. That same ads flag is the condition of the offers,
 * so buying or setting it changes which offers may show. Time comes from Clock, which tests set
 * directly, while Run and Step let the popup and the store move on.
 */
#include "engine/platform/clock.h"
#include "framework/services/ads/advertisement_manager.h"
#include "framework/services/offers/offers_manager.h"
#include "framework/services/purchases/in_app_manager.h"
#include "framework/services/services_test.h"
#include "framework/settings/guid_utils.h"

namespace framework {
namespace {

Ref<OffersManager> Offers() {
    return OffersManager::Instance();
}
Ref<OfferConfig> Offer(const std::string& name) {
    return Load<OfferConfig>("Test/Offers/" + name);
}

class OffersTest : public ServicesTest {
protected:
    OffersTest() {
        AddContent("Test/Products/pack.asset", R"({"class": "InAppInfo", "purchaseIdMultiplatformInfo": "pack",
            "defaultPrice": 1.99, "reward": {"class": "NoAdsReward"}})");
        UseConfig("Purchases", R"({"class": "InAppManagerConfig", "inapps": ["Test/Products/pack"]})");
        // The popup names its buy button by path, so the Frame, Body and Buy nesting has to match
        // the path in both places that use it.
        AddContent("Test/CommonOfferPopup.prefab", R"({"extends": "UI/Screens/Popup",
            "PopupBase": {"class": "CommonOfferPopup", "inAppButtons": ["@Frame/Body/Buy"]},
            "children": {"Frame": {"children": {"Body": {"children": {"Buy": {"extends": "UI/Kit/Button",
                "InAppButton": {"inAppInfo": "Test/Products/pack", "availableProductSwitcher": "@Frame/Body/Buy"},
                "SwitchableUiGoElement": {}}}}}}}})");
        // The map entry and the screens manager are set up inside the callback because a test may
        // restart the application, and the new run needs them again.
        OnEveryStart([this] {
            GuidUtils::GuidMap()["offer-popup"] =
                std::string(ResourceAssetLink::ResourceFolder) + "Test/CommonOfferPopup.prefab";
            Spawn(
                R"({"extends": "Prefabs/ScreensManager", "ScreensManager": {"screensAssets": ["Test/CommonOfferPopup"],
                "screensAssetsWithUniversalScreen": []}})")
                ->SetName("ScreensManager");
        });
        // The offers that may be shown while ads are on.
        AddOffer("low", "NoAds", 1, 60);
        AddOffer("high", "StarterPack", 3, 60);
        AddOffer("tie", "SpecialPack1", 3, 60);
        // This offer has the highest order, 9, but needs ads to be disabled. While ads are on it
        // has to be passed over, which shows that order alone does not decide.
        AddContent("Test/Offers/blocked.asset", R"({"class": "OfferConfig", "type": "SpecialPack2", "order": 9,
            "popupType": "CommonOfferPopup", "mainConditions": [{"class": "AdsDisabledCondition"}]})");
        // The list order matters: high stands before tie, and both have order 3, so the earlier
        // one wins.
        UseConfig("Offers", R"({"class": "OffersManagerConfig",
            "offers": ["Test/Offers/low", "Test/Offers/blocked", "Test/Offers/high", "Test/Offers/tie"]})");
    }

    // The condition is reverted, so offers made here may show while ads are not disabled. Doubled
    // braces in the format are literal ones; the three single pairs take type, order and minutes.
    void AddOffer(const std::string& name, const std::string& type, float order, double minutes) {
        AddContent("Test/Offers/" + name + ".asset",
                   fmt::format(R"({{"class": "OfferConfig", "type": "{}", "order": {}, "minutesBetweenShow": {},
                       "popupType": "CommonOfferPopup", "mainConditions": [{{"class": "AdsDisabledCondition",
                       "isRevert": true}}]}})",
                               type, order, minutes));
    }
    /// A shown button for the offer, lit through its own object.
    Ref<ShowOfferButton> SpawnButton(const std::string& offer) {
        const Ref<ShowOfferButton> button =
            SpawnAs<ShowOfferButton>(R"({"Button": {}, "ShowOfferButton": {"offerConfig": "Test/Offers/)" + offer +
                                     R"(", "availableSwitcher": "@"},
            "SwitchableUiGoElement": {"gameObjectsSwitcher": {"enabledGameObjects": ["@Lit"]}}, "children": {"Lit": {}}})");
        button->Create();
        // Showing the button makes it check its offer and set the Lit child, which IsLit reads.
        button->Show();
        return button;
    }
    static bool IsLit(const Ref<ShowOfferButton>& button) {
        return button->GetSceneObject().Find("Lit")->IsActiveSelf();
    }
    static Ref<CommonOfferPopup> Popup() { return ScreensManager::Instance()->GetScreen<CommonOfferPopup>(); }
    static Ref<InAppButton> BuyButton() { return Popup()->GetComponentInChildren<InAppButton>(); }
    // The store can answer only once purchasing has been requested, so InitializePurchasing comes
    // before Open.
    void OpenStore() {
        InAppManager::Instance()->InitializePurchasing();
        TestStore().Open();
        Step();
    }
};

TEST_F(OffersTest, TheFirstOfferOfTheHighestOrderThatMayShowIsChosen) {
    // The clock stands still here, so each remembered show holds its offer back for its 60
    // minutes. The choice moves from high (3) to tie (3) to low (1) and then to none, while
    // blocked (9) is passed over each time.
    EXPECT_EQ(Offers()->AvailableOffer(), Offer("high"));
    Offer("high")->RememberShowDate(Clock::Now());
    EXPECT_EQ(Offers()->AvailableOffer(), Offer("tie"));
    Offer("tie")->RememberShowDate(Clock::Now());
    EXPECT_EQ(Offers()->AvailableOffer(), Offer("low"));
    Offer("low")->RememberShowDate(Clock::Now());
    EXPECT_FALSE(Offers()->AvailableOffer());
    EXPECT_FALSE(Offer("blocked")->CanShow());
}

TEST_F(OffersTest, AnAutomaticShowWaitsItsIntervalOnTheClockButTheButtonOpensItAnyTime) {
    // Later times are set as offsets from this moment, which is taken before the automatic show so
    // that the interval is counted from it.
    const DateTime start = Clock::Now();
    Offers()->TryShowAnyOffer();
    EXPECT_TRUE(Popup()->IsActive());
    Popup()->ClosePopup();
    Run(0.5f);

    const Ref<ShowOfferButton> button = SpawnButton("high");
    // The limit is inclusive: 59.9 minutes is too early and 60 is enough. The button stays lit in
    // each case, because the interval does not count among its conditions.
    const std::vector<std::pair<double, bool>> cases{{0, false}, {59.9, false}, {60, true}, {120, true}};
    for (const auto& [minutes, canShow] : cases) {
        Clock::Set(start + TimeSpan::FromMinutes(minutes));
        EXPECT_EQ(Offer("high")->CanShow(), canShow) << minutes;
        EXPECT_TRUE(IsLit(button)) << minutes;
    }

    Clock::Set(start + TimeSpan::FromMinutes(30));
    // At minute 30 the interval still runs, but a click opens the popup regardless. Had the click
    // been remembered as a show, the offer would be held back until minute 90 and the check at
    // minute 60 would fail.
    button->SimulateButtonClick();
    EXPECT_TRUE(Popup()->IsActive());
    Popup()->ClosePopup();
    Run(0.5f);
    Clock::Set(start + TimeSpan::FromMinutes(60));
    EXPECT_TRUE(Offer("high")->CanShow()) << "an on-demand show does not restart the interval";

    Restart();
    // Thirty minutes after the automatic show the offer must still be held back, which works only
    // if the date was saved before the restart.
    Clock::Set(start + TimeSpan::FromMinutes(30));
    EXPECT_NE(Offers()->AvailableOffer(), Offer("high")) << "the last show is saved";
}

TEST_F(OffersTest, AButtonIsDarkWhileItsConditionsFailAndRefreshesWhenThePopupCloses) {
    const Ref<ShowOfferButton> blocked = SpawnButton("blocked");
    const Ref<ShowOfferButton> high = SpawnButton("high");
    EXPECT_FALSE(IsLit(blocked));
    EXPECT_TRUE(IsLit(high));

    *AdvertisementManagerSaveData::IsAdsDisabled = true;
    EXPECT_TRUE(IsLit(high)) << "nothing has told it yet";
    // Closing the popup is what makes the button look again. With ads now disabled, the reverted
    // condition of high fails and its button goes dark.
    high->SimulateButtonClick();
    Popup()->ClosePopup();
    Run(0.5f);
    EXPECT_FALSE(IsLit(high));
    EXPECT_FALSE(IsLit(blocked)) << "only the offer whose popup closed looks again";
    // Hiding and showing is another way to make a button look again, and the condition of blocked
    // is met by now.
    blocked->Hide();
    blocked->Show();
    EXPECT_TRUE(IsLit(blocked));
}

TEST_F(OffersTest, ABuyClosesThePopupAndAFailureLeavesItOpen) {
    OpenStore();
    Offers()->ShowOffer(Offer("low"), false);
    Run(0.5f);
    const std::vector<StorePurchaseFailure> failures{StorePurchaseFailure::UserCancelled,
                                                     StorePurchaseFailure::PaymentDeclined};
    // Both failures run against the same open popup, so the second round also shows that the
    // button can be used again after a failed purchase.
    for (const StorePurchaseFailure failure : failures) {
        BuyButton()->SimulateButtonClick();
        TestStore().Fail("pack", failure);
        Run(0.5f);
        EXPECT_TRUE(Popup()->IsActive()) << EnumName(failure);
        EXPECT_FALSE(*AdvertisementManagerSaveData::IsAdsDisabled);
    }
    BuyButton()->SimulateButtonClick();
    TestStore().Deliver("pack");
    Run(0.5f);
    EXPECT_FALSE(Popup()->IsActive());
    // The flag is set by the product's reward, so it proves that the purchase was granted and not
    // just that the popup closed.
    EXPECT_TRUE(*AdvertisementManagerSaveData::IsAdsDisabled);
}

TEST_F(OffersTest, AnOfferMustNameAnOfferPopup) {
    AddContent("Test/Offers/none.asset", R"({"class": "OfferConfig", "type": "NoAds"})");
    // RatePopup stands for a popup that is not meant for offers; naming one is refused on loading
    // just like naming none.
    AddContent("Test/Offers/rate.asset", R"({"class": "OfferConfig", "type": "NoAds", "popupType": "RatePopup"})");
    EXPECT_THAT([] { Load<Asset>("Test/Offers/none"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("needs the popup that shows it")));
    EXPECT_THROW(Load<Asset>("Test/Offers/rate"), ContentError);
}

TEST_F(OffersTest, TheFirstLaunchTakesTheLastShowsOfThePreviousSave) {
    const DateTime shown(2024, 5, 1, 12, 0, 0, DateTimeKind::Local);
    const auto last = [](OfferType type) { return OffersManagerSaveData::LasOfferDate->Find(type); };
    // The older date has to be in place before the first Offers call, because creating the manager
    // is what takes it over.
    TestLegacyStore().Put("last_offer_date_StarterPack", shown);
    Offers();
    EXPECT_EQ(*last(OfferType::StarterPack), shown);
    // A type without an older date still has an entry, holding the lowest date, so the pointer
    // from Find can be dereferenced here.
    EXPECT_EQ(*last(OfferType::NoAds), DateTime::MinValue());

    Restart();
    // This date arrives after the first launch has done its look, so NoAds keeps the lowest date
    // and StarterPack keeps the one taken over before.
    TestLegacyStore().Put("last_offer_date_NoAds", shown);
    Offers();
    EXPECT_EQ(*last(OfferType::StarterPack), shown);
    EXPECT_EQ(*last(OfferType::NoAds), DateTime::MinValue()) << "only the first launch looks";
}

} // namespace
} // namespace framework
