/*
 * Imitates a shop by starting a small task for each request, which waits for the next frame before
 * it calls back, so that answers come outside the request itself. `Initialize` fills the product
 * table, and `InitiatePurchase` updates its entries.
 */
#include "engine/platform/local_test_store.h"

#include "engine/async/task.h"

namespace engine {

namespace {

// The store is a service, which outlives every frame of its application.
Task OpenNextFrame(Ref<IStoreListener> listener, StoreController* controller) {
    // The listener is tested after the wait, so one that is empty by then is skipped.
    co_await NextFrame();
    if (listener)
        listener->OnInitialized(*controller);
}

// The product is taken by value because the task outlives the call that started it.
Task AnswerNextFrame(Ref<IStoreListener> listener, StoreProduct product, std::optional<StorePurchaseFailure> failure) {
    co_await NextFrame();
    if (!listener)
        co_return;
    if (failure)
        listener->OnPurchaseFailed(product, *failure);
    else
        listener->ProcessPurchase(product);
}

Task FinishNextFrame(Callback<bool> onDone) {
    co_await NextFrame();
    onDone(true);
}

} // namespace

void LocalTestStore::Initialize(Ref<IStoreListener> listener, const StoreCatalogue& catalogue) {
    _listener = std::move(listener);
    for (const StoreCatalogueEntry& entry : catalogue)
        _products[entry.id] = std::make_shared<StoreProduct>(StoreProduct{.id = entry.id, .metadata = price});
    OpenNextFrame(_listener, this);
}

std::shared_ptr<const StoreProduct> LocalTestStore::FindProduct(const std::string& id) const {
    const auto found = _products.find(id);
    return found != _products.end() ? found->second : nullptr;
}

void LocalTestStore::InitiatePurchase(const StoreProduct& product) {
    StoreProduct sold = product;
    if (!nextFailure) {
        // The first sale is `test-1`; a failed purchase uses up no number.
        sold.transactionId = "test-" + std::to_string(++_transactionsCount);
        sold.receipt =
            R"({"Store": "LocalTestStore", "TransactionID": ")" + sold.transactionId + R"(", "Payload": ""})";
        if (const auto known = _products.find(product.id); known != _products.end())
            *known->second = sold;
    }
    // Taking the failure out makes it apply to one purchase only.
    AnswerNextFrame(_listener, std::move(sold), std::exchange(nextFailure, std::nullopt));
}

void LocalTestStore::RestoreTransactions(Callback<bool> onDone) {
    FinishNextFrame(std::move(onDone));
}

} // namespace engine
