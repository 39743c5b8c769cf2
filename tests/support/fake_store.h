/*
 * Plays the store's side of a purchase by hand. The game's Initialize leaves a listener and a
 * catalogue here, and both must be there before the test calls Open, FailToOpen, Deliver or Fail,
 * which all go through that listener. Requests to buy or restore are only recorded until the test
 * answers them.
 */
#pragma once

#include <map>

#include "engine/platform/store.h"

namespace engine {

/// A store that answers only when a test tells it to. It prices everything at "4,99 €".
class FakeStore final : public Store, private StoreController, private StoreRestorer {
public:
    int initializeCount = 0;
    StoreCatalogue catalogue;
    std::map<std::string, std::shared_ptr<StoreProduct>> products;
    /// The ids that the game asked to buy.
    std::vector<std::string> requests;
    /// The answer to the newest request to restore, which has not been given.
    Callback<bool> finishRestoring;

    void Open() {
        // The products are filled in before the listener hears of it, so it can already look them
        // up from inside OnInitialized.
        for (const auto& entry : catalogue)
            products[entry.id] = std::make_shared<StoreProduct>(MakeProduct(entry.id));
        _listener->OnInitialized(*this);
    }
    void FailToOpen(StoreInitializationFailure reason) { _listener->OnInitializeFailed(reason, ""); }
    void Deliver(const std::string& id) { _listener->ProcessPurchase(Known(id)); }
    void Fail(const std::string& id, StorePurchaseFailure reason) { _listener->OnPurchaseFailed(Known(id), reason); }

private:
    static StoreProduct MakeProduct(const std::string& id) {
        return {.id = id,
                .metadata = StoreProduct::Metadata{"4,99 €", 4.99, "EUR"},
                .transactionId = "t-" + id,
                .receipt = R"({"Store": "Fake", "TransactionID": "t", "Payload": "secret-proof"})"};
    }
    StoreProduct Known(const std::string& id) const {
        // An id that is not in products gets a made-up product, so a purchase can be delivered
        // before Open or for something outside the catalogue.
        return products.contains(id) ? *products.at(id) : MakeProduct(id);
    }

    void Initialize(Ref<IStoreListener> listener, const StoreCatalogue& asked) override {
        ++initializeCount;
        _listener = std::move(listener);
        catalogue = asked;
    }
    std::shared_ptr<const StoreProduct> FindProduct(const std::string& id) const override {
        // Null for each id until Open has run. Afterwards it shares the object in products, so a
        // test's change to it shows.
        return products.contains(id) ? products.at(id) : nullptr;
    }
    void InitiatePurchase(const StoreProduct& product) override { requests.push_back(product.id); }
    std::vector<StoreRestorer*> Restorers() override { return {this}; }
    void RestoreTransactions(Callback<bool> onDone) override { finishRestoring = std::move(onDone); }

    Ref<IStoreListener> _listener;
};

} // namespace engine
