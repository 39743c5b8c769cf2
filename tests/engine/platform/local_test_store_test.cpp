/*
 * Drives the local test store through opening, buying and restoring, and checks that each answer
 * comes on a later frame. StoreNotes is the listener: it turns the store's calls into lines of
 * text, so one list shows both what was told and in which order. The controller it receives on
 * opening is the way to products, purchases and restorers.
 */
#include "engine/platform/local_test_store.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Writes down what the store tells it.
class StoreNotes : public Object, public IStoreListener {
public:
    std::vector<std::string> notes;
    // Null until the store has opened, which is why the test asserts "open" before it uses this.
    StoreController* controller = nullptr;

    void OnInitialized(StoreController& opened) override {
        controller = &opened;
        notes.push_back("open");
    }
    void OnInitializeFailed(StoreInitializationFailure, const std::string&) override { notes.push_back("closed"); }
    void ProcessPurchase(const StoreProduct& product) override {
        notes.push_back("sold " + product.id + " " + product.transactionId);
    }
    void OnPurchaseFailed(const StoreProduct& product, StorePurchaseFailure reason) override {
        notes.push_back("refused " + product.id + " " + EnumName(reason));
    }
};

using LocalTestStoreTest = EngineTest;

TEST_F(LocalTestStoreTest, SellsWhatItIsAskedToOfferAFrameLaterAndRefusesOnlyWhenTold) {
    LocalTestStore store;
    const auto notes = std::make_shared<StoreNotes>();
    store.Initialize(notes, {{.id = "pack"}});
    EXPECT_THAT(notes->notes, testing::IsEmpty());
    Step();
    ASSERT_THAT(notes->notes, ElementsAre("open"));
    const auto pack = notes->controller->FindProduct("pack");
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->metadata->localizedPriceText, "0.99 $");
    EXPECT_FALSE(notes->controller->FindProduct("other"));

    notes->controller->InitiatePurchase(*pack);
    // Set between the first and second request, before either is answered. The first still sells,
    // so the failure belongs to the request that follows it, and the third shows that it is used
    // up by then. The refused purchase takes no transaction number: the sales are test-1 and
    // test-2.
    store.nextFailure = StorePurchaseFailure::UserCancelled;
    notes->controller->InitiatePurchase(*pack);
    notes->controller->InitiatePurchase(*pack);
    EXPECT_EQ(notes->notes.size(), 1u) << "it answers on a later frame";
    Step();
    EXPECT_THAT(notes->notes,
                ElementsAre("open", "sold pack test-1", "refused pack UserCancelled", "sold pack test-2"));

    std::vector<bool> restored;
    notes->controller->Restorers().at(0)->RestoreTransactions([&](bool isDone) { restored.push_back(isDone); });
    Step();
    EXPECT_THAT(restored, ElementsAre(true));
}

} // namespace
} // namespace engine
