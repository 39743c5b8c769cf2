/*
 * Follows a purchase from the request through the store's answer to the reward, the analytics and
 * the button that started it. Tests play the store themselves: they open it, deliver products or
 * fail them, and read what InAppManager asked of it. Answers to requests, made directly or through
 * a button, are gathered in _answers, while CountedReward tells how often a product was granted. A
 * request gets its answer when the store responds, or at once when it cannot start.
 */
#include "engine/assets/type_registry.h"
#include "framework/services/ads/advertisement_manager.h"
#include "framework/services/purchases/in_app_button.h"
#include "framework/services/purchases/in_app_manager.h"
#include "framework/services/purchases/purchase_rewards.h"
#include "services_test.h"

namespace framework {
namespace {

/// Counts how often it was granted since the application started.
class CountedReward : public NoAdsReward {
public:
    // The count is held by the reward object and not saved, so it begins at 0 again after a
    // restart.
    int count = 0;

    void Collect() override {
        ++count;
        // The base reward still runs, so a grant also turns ads off, which the crash test reads
        // after its restart.
        NoAdsReward::Collect();
    }

    BOOST_DESCRIBE_CLASS(CountedReward, (NoAdsReward), (), (), ())
};

Ref<InAppManager> Shop() {
    return InAppManager::Instance();
}
Ref<InAppInfo> Product(const std::string& id) {
    return Load<InAppInfo>("Products/" + id);
}
int Granted(const std::string& id) {
    // This works just for products whose reward is a CountedReward, as AddProduct makes them; the
    // cast result is used unchecked.
    return Product(id)->Reward().As<CountedReward>()->count;
}

class PurchasesTest : public ServicesTest {
protected:
    PurchasesTest() {
        OnEveryStart([] { Service<TypeRegistry>().Add<CountedReward>(); });
        AddProduct("coins", R"("inappType": "pack")");
        AddProduct("forever", R"("productType": "NonConsumable")");
        // This product is not supported on the platform the tests run as, so it must be left out
        // of the catalogue and refused when bought.
        AddProduct("foreign", R"("isSupported": {"android": false, "ios": true})");
        UseConfig("Purchases", R"({"class": "InAppManagerConfig", "isDebugLog": true,
            "inapps": ["Products/coins", "Products/forever", "Products/foreign"]})");
    }

    void AddProduct(const std::string& id, const std::string& fields) {
        // The extra fields are pasted in after a comma, so they must be at least one complete JSON
        // member; an empty string would leave a trailing comma.
        AddContent("Products/" + id + ".asset",
                   R"({"class": "InAppInfo", "defaultPrice": 1.99, "reward": {"class": "CountedReward"},
                       "purchaseIdMultiplatformInfo": ")" +
                       id + "\", " + fields + "}");
    }
    static void OpenStore() {
        Shop()->InitializePurchasing();
        TestStore().Open();
    }
    void Buy(const std::string& id) {
        Shop()->PurchaseProduct(Product(id),
                                [answer = Answer()](bool isSuccess, Ref<InAppInfo>) { answer(isSuccess); });
    }

    /// A shown button that offers a product, with a full-price label on its object.
    Ref<InAppButton> SpawnButton(const std::string& id = "coins") {
        const Ref<SceneObject> root = Spawn(R"({"Button": {},
            "InAppButton": {"inAppInfo": "Products/)" +
                                            id + R"(", "priceText": "@Price", "supportRoot": "@Price",
                            "availableProductSwitcher": "@"},
            "InAppPriceOffsetComponent": {"text": "@Full", "offerInAppButton": "@"}, "SwitchableUiGoElement": {},
            "children": {"Price": {"Label": {}, "TextUniversal": {}}, "Full": {"Label": {}, "TextUniversal": {}}}})");
        const Ref<InAppButton> button = root->GetComponent<InAppButton>();
        button->Create();
        root->GetComponent<InAppPriceOffsetComponent>()->Create();
        button->Show();
        // Both outcomes of the button are turned into the same true or false answers that Buy
        // records.
        button->OnPurchased.Add([answer = Answer()] { answer(true); });
        button->OnCancelPurchase.Add([answer = Answer()] { answer(false); });
        return button;
    }
    // The price label comes first and the full price second. A hidden label is left out, so a
    // button with no visible price gives a shorter list.
    static std::vector<std::string> Prices(const Ref<InAppButton>& button) {
        std::vector<std::string> texts;
        for (const auto& label : button->GetComponentsInChildren<Label>())
            texts.push_back(label->Text());
        return texts;
    }
};

TEST_F(PurchasesTest, AConsumableIsGrantedEachTimeAndReportedWithoutLoggingItsReceipt) {
    OpenStore();
    Buy("coins");
    EXPECT_THAT(_answers, IsEmpty());
    TestStore().Deliver("coins");
    // The reported price is the store's 4.99 and not the 1.99 the product has as its default.
    EXPECT_THAT(Events(),
                ElementsAre("payment_succeed inapp_id='coins' price='4.99' currency='EUR' inapp_type='pack'"));
    EXPECT_THAT(Attribution().events, ElementsAre("af_purchase af_revenue='4.99' af_currency='EUR' af_quantity='1' "
                                                  "af_content_id='coins' af_receipt_id='t-coins'"));

    // This receipt cannot be parsed. The sale is still granted and reported, but with an empty
    // payload, and the broken text must not end up in the log either.
    TestStore().products["coins"]->receipt = "{secret, but broken";
    Buy("coins");
    TestStore().Deliver("coins");
    EXPECT_THAT(_answers, ElementsAre(true, true));
    EXPECT_EQ(Granted("coins"), 2);
    EXPECT_EQ(EventService().revenues.at(0).payload, "secret-proof");
    EXPECT_EQ(EventService().revenues.at(1).payload, "");
    EXPECT_THAT(Infos(), Not(Contains(HasSubstr("secret"))));
}

TEST_F(PurchasesTest, APaidRewardSurvivesACrashAndANonConsumableIsNeverGrantedAgain) {
    OpenStore();
    Buy("forever");
    TestStore().Deliver("forever");
    // The abrupt restart stands for a crash, so the reward is still there only if it was saved
    // when it was granted.
    RestartAbruptly();
    EXPECT_TRUE(*AdvertisementManagerSaveData::IsAdsDisabled);

    OpenStore();
    TestStore().Deliver("forever");
    Buy("forever");
    TestStore().Fail("forever", StorePurchaseFailure::DuplicateTransaction);
    // The count restarted with the application, so 0 means that the repeated delivery and the
    // failed second purchase granted nothing in this run.
    EXPECT_EQ(Granted("forever"), 0);
    EXPECT_THAT(_answers, ElementsAre(true, false));
}

TEST_F(PurchasesTest, OtherDeliveriesNeitherAnswerTheRequestNorCountAsSales) {
    int restoredCount = 0;
    Shop()->OnPurchacesRestored.Add([&] { ++restoredCount; });
    OpenStore();
    Buy("coins");
    // These deliveries arrive while coins is still awaited. The first grants forever, the repeat
    // adds nothing and the unknown product is ignored; none of them may answer the pending
    // request.
    TestStore().Deliver("forever");
    TestStore().Deliver("forever");
    TestStore().Deliver("unknown");
    TestStore().finishRestoring(true);
    EXPECT_EQ(Granted("forever"), 1);
    EXPECT_EQ(restoredCount, 1);
    EXPECT_THAT(_answers, IsEmpty());
    EXPECT_THAT(Events(), IsEmpty());

    // The request for coins is still open after all that, and its own delivery answers it.
    TestStore().Deliver("coins");
    EXPECT_THAT(_answers, ElementsAre(true));
}

TEST_F(PurchasesTest, ARequestThatCannotStartIsRefusedAtOnceAndHoldsNothingUp) {
    // Four of the five requests are refused: before the store is open, for an unsupported product,
    // while offline, and for forever while coins is still pending. Only the offline one shows a
    // message. The coins request made back online is the single one that reaches the store.
    Buy("coins");
    OpenStore();
    Buy("foreign");
    SetOnline(false);
    Buy("coins");
    SetOnline(true);
    Buy("coins");
    Buy("forever");
    EXPECT_THAT(_answers, ElementsAre(false, false, false, false));
    EXPECT_THAT(Toasts(), ElementsAre("no network"));
    EXPECT_THAT(TestStore().requests, ElementsAre("coins"));
}

TEST_F(PurchasesTest, TheStoreOpensOnceOnlineAndIsAskedAgainOnlyWhenItHadNoProducts) {
    SetOnline(false);
    Shop()->InitializePurchasing();
    EXPECT_EQ(TestStore().initializeCount, 0);
    SetOnline(true);
    // Coming online sends the request that waited. The catalogue has two of the three products, as
    // foreign is not supported here.
    EXPECT_EQ(TestStore().catalogue.size(), 2u);
    TestStore().FailToOpen(StoreInitializationFailure::NoProductsAvailable);
    TestStore().FailToOpen(StoreInitializationFailure::AppNotKnown);
    SetOnline(false);
    SetOnline(true);
    // The total is the opening request plus one more, owed to the failure without products.
    // Neither the unknown application nor the reconnection adds another.
    EXPECT_EQ(TestStore().initializeCount, 2);
}

TEST_F(PurchasesTest, ThisPlatformsStoreSaysThatItCannotSell) {
    // This puts the platform's own store in place of the fake one, so TestStore has no part in
    // this test.
    Provide<Store>();
    Shop()->InitializePurchasing();
    Step(3);
    EXPECT_FALSE(Shop()->IsInitialized());
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("Store initialization failed")));
}

TEST_F(PurchasesTest, AButtonTappedEarlyBuysOnceWhenTheStoreOpensAndShowsItsPrices) {
    const auto button = SpawnButton();
    // Before the store opens, the label shows the product's default price in dollars; afterwards
    // both labels follow the store's price and currency.
    EXPECT_THAT(Prices(button), ElementsAre("$1.99", "$2.99"));
    button->SimulateButtonClick();
    // The second tap must not queue another purchase: the store fails the product once and exactly
    // one answer comes back.
    button->SimulateButtonClick();
    // Waiting for the store leaves input free. It is blocked once the purchase has really been
    // sent, and the failure frees it again.
    EXPECT_FALSE(IsInputBlocked());

    OpenStore();
    EXPECT_THAT(Prices(button), ElementsAre("4.99 €", "5.99 €"));
    EXPECT_TRUE(IsInputBlocked());
    TestStore().Fail("coins", StorePurchaseFailure::UserCancelled);
    EXPECT_FALSE(IsInputBlocked());
    EXPECT_THAT(_answers, ElementsAre(false));
    EXPECT_EQ(Granted("coins"), 0);
}

TEST_F(PurchasesTest, AButtonForAnUnsupportedProductShowsNoPricesAndLeavesInputFree) {
    OpenStore();
    const auto button = SpawnButton("foreign");
    EXPECT_THAT(Prices(button), ElementsAre("")) << "the price is hidden, and the full price untouched";
    // The refusal arrives without any action by the store, so the button must not leave input
    // blocked.
    button->SimulateButtonClick();
    EXPECT_THAT(_answers, ElementsAre(false));
    EXPECT_FALSE(IsInputBlocked());
}

TEST_F(PurchasesTest, AButtonBuysWhatItShowsAndFreesInputEvenWhenItIsGone) {
    OpenStore();
    const auto button = SpawnButton();
    // The button was spawned for coins, so a request for forever shows that the click uses the
    // product set last.
    button->SetCurrentInAppInfo(Product("forever"));
    button->SimulateButtonClick();
    EXPECT_THAT(TestStore().requests, ElementsAre("forever"));
    // The button goes away while its purchase is pending. The input block must not depend on it,
    // or the delivery would leave the game without input.
    button->GetSceneObject().Destroy();
    Step(2);
    TestStore().Deliver("forever");
    EXPECT_FALSE(IsInputBlocked());
}

} // namespace
} // namespace framework
