// The store that sells products for real money. An outside service: reach it with `Service<Store>()`.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

enum class StoreProductType { Consumable, NonConsumable, Subscription };
BOOST_DESCRIBE_ENUM(StoreProductType, Consumable, NonConsumable, Subscription)

enum class StoreInitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
BOOST_DESCRIBE_ENUM(StoreInitializationFailure, PurchasingUnavailable, NoProductsAvailable, AppNotKnown)

enum class StorePurchaseFailure { ProductUnavailable, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown };
BOOST_DESCRIBE_ENUM(StorePurchaseFailure, ProductUnavailable, UserCancelled, PaymentDeclined, DuplicateTransaction,
                    Unknown)

/// What the game asks the store to offer.
struct StoreCatalogueEntry {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
};
using StoreCatalogue = std::vector<StoreCatalogueEntry>;

/// A product as the store knows it, with its latest transaction.
struct StoreProduct {
    struct Payout {
        double quantity = 0;
        std::string data;
    };
    struct Metadata {
        std::string localizedPriceText;
        double localizedPrice = 0;
        std::string isoCurrencyCode;
    };

    std::string id;
    std::optional<Payout> payout;
    std::optional<Metadata> metadata;
    std::string transactionId;
    /// The proof of purchase, as JSON. It must never be logged.
    std::string receipt;
};

/// Has one storefront deliver earlier purchases again.
class StoreRestorer {
public:
    virtual ~StoreRestorer() = default;
    virtual void RestoreTransactions(Callback<bool> onDone) = 0;
};

/// A store that is open for business. It lasts as long as the application.
class StoreController {
public:
    virtual ~StoreController() = default;

    /// Null when the store does not know the id.
    virtual std::shared_ptr<const StoreProduct> FindProduct(const std::string& id) const = 0;
    /// Ends in the listener's ProcessPurchase or OnPurchaseFailed.
    virtual void InitiatePurchase(const StoreProduct& product) = 0;
    /// One for each storefront that is present.
    virtual std::vector<StoreRestorer*> Restorers() = 0;
};

/// Implemented by an Object.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(StoreController& controller) = 0;
    /// `message` may be empty.
    virtual void OnInitializeFailed(StoreInitializationFailure reason, const std::string& message) = 0;
    /// Returning tells the store that the product has been handed over, and that it need not deliver it again.
    virtual void ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, StorePurchaseFailure reason) = 0;
};

/// This platform has no store, so this base class, which reports that it cannot sell, serves.
class Store {
public:
    virtual ~Store() = default;

    /// Answers on a later frame, never inside the call.
    virtual void Initialize(Ref<IStoreListener> listener, const StoreCatalogue& catalogue);
};

} // namespace engine
