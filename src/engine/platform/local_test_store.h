// A store for trying purchases out without money, for the example scene and for tests: `Provide<Store,
// LocalTestStore>()`. It sells every product that it is asked to offer.
#pragma once

#include <map>

#include "engine/platform/store.h"

namespace engine {

/// Opens on the next frame, and answers each purchase on the frame after it was asked for: with a delivery, or with
/// the failure that it was told to give next. It keeps no purchases, so a restore delivers nothing.
class LocalTestStore final : public Store, private StoreController, private StoreRestorer {
public:
    /// The price of every product.
    StoreProduct::Metadata price{"0.99 $", 0.99, "USD"};
    /// The answer to the next purchase; then it delivers again.
    std::optional<StorePurchaseFailure> nextFailure;

    void Initialize(Ref<IStoreListener> listener, const StoreCatalogue& catalogue) override;

private:
    std::shared_ptr<const StoreProduct> FindProduct(const std::string& id) const override;
    void InitiatePurchase(const StoreProduct& product) override;
    std::vector<StoreRestorer*> Restorers() override { return {this}; }
    void RestoreTransactions(Callback<bool> onDone) override;

    Ref<IStoreListener> _listener;
    std::map<std::string, std::shared_ptr<StoreProduct>> _products;
    int _transactionsCount = 0;
};

} // namespace engine
