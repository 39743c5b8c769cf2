#pragma once

#include "framework/runtime/singleton.h"
#include "framework/save/tolmira_save_data.h"
#include "framework/services/purchases/in_app_info.h"

namespace framework {

class InAppManagerConfig : public Asset {
public:
    bool IsDebugLog = false;
    std::vector<Required<InAppInfo>> Inapps;

    void WhenLoaded() override;

    BOOST_DESCRIBE_CLASS(InAppManagerConfig, (Asset), (IsDebugLog, Inapps), (), ())
};

class InAppManagerSaveData : public TolmiraSaveData {
public:
    /// The store ids of the non-consumable products that have been applied.
    std::vector<std::string> PurchasedProducts;

    void SaveMigrate() override;

    BOOST_DESCRIBE_CLASS(InAppManagerSaveData, (), (PurchasedProducts), (), ())
};

/// Sells the configured products through the store, one purchase at a time, and grants whatever the store delivers.
class InAppManager : public Singleton<InAppManager>, public IStoreListener {
public:
    enum class PurchaseType { Purchase, Restore };
    /// Whether the purchase succeeded, and then its product.
    using PurchaseCallback = Callback<bool, Ref<InAppInfo>>;

    struct Receipt {
        std::string Store, TransactionID, Payload;

        /// Whatever is missing or malformed stays empty.
        static Receipt Parse(const std::string& text);
    };

    static constexpr const char* DebugTag = "InAppManager: ";

    Event<> OnInitializedEvent;
    Event<> OnPurchacesRestored;

    void Initialize() override;

    /// In configured order.
    const std::vector<Owned<AvailableInAppProduct>>& AvailableProducts() const { return _availableProducts; }
    /// Empty for a product that is not listed or not supported.
    Ref<AvailableInAppProduct> FindProduct(const Ref<InAppInfo>& info) const;
    const std::vector<std::string>& PurchasedProducts() const { return _data->PurchasedProducts; }
    bool IsInitialized() const { return _isInitialized; }
    bool IsSaveDataChanged() const { return _isSaveDataChanged; }
    bool ShouldSaveOnlyDataChange() const { return true; }

    /// Opens the store as soon as the device is online.
    void InitializePurchasing();
    /// Runs `callback` now if the store is open, and else when it opens.
    void SubscribeInitialize(Action callback);
    void PurchaseProduct(const Ref<InAppInfo>& info, PurchaseCallback callback);
    /// Does nothing before the store has opened.
    void RestorePurchase();

    void OnInitialized(StoreController& controller) override;
    void OnInitializeFailed(StoreInitializationFailure reason, const std::string& message) override;
    void ProcessPurchase(const StoreProduct& product) override { ProcessPurchase(product, PurchaseType::Purchase); }
    void OnPurchaseFailed(const StoreProduct& product, StorePurchaseFailure reason) override;

protected:
    virtual void ApplyPurchase(InAppInfo& info);

private:
    struct Request {
        std::string productId;
        PurchaseCallback callback;
    };

    void HandleReachabilityChange(bool isReachable);
    void TryCompleteInitialize();
    void ProcessPurchase(const StoreProduct& product, PurchaseType type);
    void HandleRestoreResult(bool isSuccess);
    void FinishPurchase(bool isSuccess, Ref<InAppInfo> info = {});
    void LogDebug(const std::string& message, LogLevel level = LogLevel::Info) const;

    Ref<InAppManagerConfig> _config;
    Ref<InAppManagerSaveData> _data;
    std::vector<Owned<AvailableInAppProduct>> _availableProducts;
    std::optional<StoreCatalogue> _initializeBuilder;
    StoreController* _controller = nullptr;
    /// The purchase in flight.
    std::optional<Request> _request;
    bool _isInitialized = false;
    bool _isInitializing = false;
    bool _isSaveDataChanged = false;
};

} // namespace framework
