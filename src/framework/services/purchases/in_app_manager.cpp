/*
 * Opens the store, runs one purchase at a time and turns the store's deliveries into rewards.
 * Initialize builds the catalogue and must come first; InitializePurchasing then opens the store
 * as soon as there is a network, and OnInitialized gives the entries their products.
 * PurchaseProduct parks the caller's callback in _request, and the store's answer arrives through
 * ProcessPurchase or OnPurchaseFailed, which release it by FinishPurchase. Restored products take
 * the same path without a request, so they are collected but answer nobody.
 */
#include "framework/services/purchases/in_app_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text_format.h"
#include "framework/remote/network_manager.h"
#include "framework/save/tolmira_save.h"
#include "framework/services/analytics/analytics_manager.h"
#include "framework/settings/config_registry.h"
#include "framework/ui/toasts/toast_manager.h"

namespace framework {

namespace {

bool HasNetwork() {
    return NetworkManager::Instance()->HasNetwork();
}

AnalyticsPurchaseInfo DescribePurchase(const InAppInfo& info, const StoreProduct& product) {
    const auto metadata = product.metadata.value_or(StoreProduct::Metadata());
    const auto payout = product.payout.value_or(StoreProduct::Payout());
    return {.InappType = info.InappTypeString(),
            .Currency = metadata.isoCurrencyCode,
            .LocalizedPrice = metadata.localizedPrice,
            .LocalizedPriceString = ToText(metadata.localizedPrice, "0.00"),
            .ProductId = product.id,
            .TransactionId = product.transactionId,
            .Payload = InAppManager::Receipt::Parse(product.receipt).Payload,
            .Data = payout.data,
            .Quantity = std::trunc(payout.quantity) == 0 ? 1 : payout.quantity};
}

} // namespace

void InAppManagerConfig::WhenLoaded() {
    // Each product counts itself once, so a count above 1 means a repeat. FindProduct returns the
    // first match, so a second entry for the same product would be out of its reach.
    for (const auto& info : Inapps)
        if (std::ranges::count(Inapps, info) > 1)
            throw ContentError("the product " + info->Name() + " is listed twice");
}

void InAppManagerSaveData::SaveMigrate() {
    // These ids keep a non-consumable bought under the legacy save from being collected again when
    // the store delivers it anew.
    PurchasedProducts = Legacy<std::vector<std::string>>("purchased_products_ids");
}

InAppManager::Receipt InAppManager::Receipt::Parse(const std::string& text) {
    try {
        const Json json = Json::Parse(text);
        const auto field = [&](std::string_view key) {
            // A key that is missing or holds something other than a string gives an empty field;
            // the remaining fields are still read.
            const Json* value = json.Find(key);
            return value && value->IsString() ? value->AsString() : "";
        };
        return {field("Store"), field("TransactionID"), field("Payload")};
    } catch (const JsonError&) {
        // Not logged: the parser's message quotes the receipt.
        return {};
    }
}

void InAppManager::Initialize() {
    _config = GetConfig<InAppManagerConfig>();
    _data = TolmiraSave::Instance()->GetData<InAppManagerSaveData>();
    _initializeBuilder.emplace();
    for (const auto& info : _config->Inapps) {
        // Unsupported products enter neither the catalogue nor the store's list, so FindProduct
        // gives nothing for them and PurchaseProduct answers false.
        if (!info->IsSupported())
            continue;
        // Entries exist before the store opens, so default prices can be shown and GetPrice can
        // wait on them.
        _availableProducts.push_back(MakeOwned<AvailableInAppProduct>(info));
        _initializeBuilder->push_back({info->PurchaseId(), info->ProductType()});
    }
}

Ref<AvailableInAppProduct> InAppManager::FindProduct(const Ref<InAppInfo>& info) const {
    for (const auto& entry : _availableProducts)
        if (entry->Info() == info)
            return entry;
    return {};
}

void InAppManager::InitializePurchasing() {
    // Offline, the attempt below stops at its network check, and this subscription repeats it when
    // the network comes back.
    if (!HasNetwork())
        NetworkManager::Instance()->OnNetworkReachabilityChanged.Add(this, &InAppManager::HandleReachabilityChange);
    TryCompleteInitialize();
}

void InAppManager::HandleReachabilityChange(bool isReachable) {
    if (!isReachable)
        return;
    // One return of the network is enough, so the handler removes itself before trying.
    NetworkManager::Instance()->OnNetworkReachabilityChanged.Remove(this, &InAppManager::HandleReachabilityChange);
    TryCompleteInitialize();
}

void InAppManager::TryCompleteInitialize() {
    LogDebug(FormatText("Try initialize. Is initialized: {0}. Network: {1}. Has builder: {2}. IsInitializing: {3}",
                        _isInitialized, HasNetwork(), _initializeBuilder.has_value(), _isInitializing));
    // Safe to call repeatedly: it goes ahead only with a builder, a network, and no opening that
    // is done or under way.
    if (!_initializeBuilder || !HasNetwork() || _isInitialized || _isInitializing)
        return;
    // Set before the call, so that an answer arriving inside Initialize can clear it again.
    _isInitializing = true;
    Service<Store>().Initialize(this, *_initializeBuilder);
}

void InAppManager::OnInitialized(StoreController& controller) {
    _isInitializing = false;
    _controller = &controller;
    // Products are filled in before OnInitializedEvent is raised, because a waiting
    // InAppButton::Buy runs from that event and PurchaseProduct refuses an entry without a
    // product.
    for (const auto& entry : _availableProducts)
        entry->Initialize(controller.FindProduct(entry->Info()->PurchaseId()));
    RestorePurchase();
    OnInitializedEvent.Raise();
    // The list is no longer needed once the store is open, and without it TryCompleteInitialize
    // does nothing.
    _initializeBuilder.reset();
    _isInitialized = true;
    LogDebug("Store initialized");
}

void InAppManager::OnInitializeFailed(StoreInitializationFailure reason, const std::string& message) {
    // Cleared first, or the retry below would stop at the check for an opening under way.
    _isInitializing = false;
    LogDebug("Store initialization failed! Error: " + (message.empty() ? EnumName(reason) : message),
             LogLevel::Warning);
    // Only this reason is retried at once, and only if there was something to sell. After other
    // failures the builder remains, so InitializePurchasing can be called again.
    if (reason == StoreInitializationFailure::NoProductsAvailable && !_availableProducts.empty())
        TryCompleteInitialize();
}

void InAppManager::SubscribeInitialize(Action callback) {
    if (_isInitialized)
        callback();
    else
        OnInitializedEvent.Add(std::move(callback));
}

// Each call is answered: a refusal calls back at once with false and no product, while an accepted
// purchase is answered later through FinishPurchase.
void InAppManager::PurchaseProduct(const Ref<InAppInfo>& info, PurchaseCallback callback) {
    LogDebug(FormatText("Try purchase {0}.\nisLocked:{1}", info->PurchaseId(), _request.has_value()));
    // A request in flight acts as the lock. The second caller is turned away and the first one's
    // callback stays in place.
    if (_request)
        return callback(false, nullptr);
    if (!HasNetwork()) {
        ToastManager::Instance()->ShowNoNetwork();
        return callback(false, nullptr);
    }
    const Ref<AvailableInAppProduct> entry = FindProduct(info);
    // A product here also means that _controller is set, since OnInitialized stores the controller
    // before it fills the entries.
    if (!entry || !entry->HasProduct())
        return callback(false, nullptr);
    // Stored before the purchase starts, so that an answer given during InitiatePurchase finds its
    // request.
    _request = Request{entry->Product()->id, std::move(callback)};
    _controller->InitiatePurchase(*entry->Product());
}

void InAppManager::ProcessPurchase(const StoreProduct& product, PurchaseType type) {
    // Another product, restored meanwhile, neither answers the purchase in flight nor counts as a sale.
    const bool isRequested = _request && _request->productId == product.id;
    // The list holds non-consumables only. One that is delivered again stops below without a
    // second reward, whereas a consumable bought twice is collected twice.
    const bool isRecorded = std::ranges::count(_data->PurchasedProducts, product.id) > 0;
    const auto entry = std::ranges::find(_availableProducts, product.id,
                                         [](const auto& available) { return available->Info()->PurchaseId(); });
    if (isRecorded || entry == _availableProducts.end()) {
        // The caller still needs its answer, or the lock would stay on and the button's UI block
        // would not be lifted.
        if (isRequested)
            FinishPurchase(false);
        return;
    }

    const Ref<InAppInfo> info = (*entry)->Info();
    ApplyPurchase(*info);
    // The store will not deliver a consumable again once it has been answered.
    TolmiraSave::Instance()->SaveAll();
    if (!isRequested)
        return;
    info->NotifyPurchase(product);
    // A duplicate transaction arrives as Restore: its caller is told of success, but no sale goes
    // to analytics.
    if (type == PurchaseType::Purchase)
        AnalyticsManager::Instance()->SendPurchase(DescribePurchase(*info, product), AnalyticsType::All);
    FinishPurchase(true, info);
}

void InAppManager::ApplyPurchase(InAppInfo& info) {
    // Recorded under the purchase id, which equals the store's product id by which ProcessPurchase
    // found this entry.
    if (info.ProductType() == StoreProductType::NonConsumable) {
        _data->PurchasedProducts.push_back(info.PurchaseId());
        _isSaveDataChanged = true;
    }
    LogDebug(info.PurchaseId() + " ProcessPurchase success");
    info.Collect();
}

void InAppManager::FinishPurchase(bool isSuccess, Ref<InAppInfo> info) {
    // The request is taken out before its callback runs, so the callback can start another
    // purchase. With no request in flight nothing happens.
    if (const std::optional<Request> request = std::exchange(_request, std::nullopt))
        request->callback(isSuccess, std::move(info));
}

void InAppManager::OnPurchaseFailed(const StoreProduct& product, StorePurchaseFailure reason) {
    LogDebug(product.transactionId + " failed becuse of " + EnumName(reason));
    // The store already holds this transaction, so it is handled as a delivery: the reward is
    // given if it has not been recorded yet.
    if (reason == StorePurchaseFailure::DuplicateTransaction)
        ProcessPurchase(product, PurchaseType::Restore);
    else
        FinishPurchase(false);
}

void InAppManager::RestorePurchase() {
    // Before the store has opened there is nothing to restore from. OnInitialized sets the
    // controller first and then calls this, so every successful opening asks for a restore.
    if (!_controller)
        return;
    for (StoreRestorer* storefront : _controller->Restorers())
        storefront->RestoreTransactions({this, &InAppManager::HandleRestoreResult});
}

void InAppManager::HandleRestoreResult(bool isSuccess) {
    if (!isSuccess)
        return;
    LogDebug("RestoreTransactions success");
    // Raised once for each storefront that reports success, so listeners may hear it more than
    // once; a failed restore passes silently.
    OnPurchacesRestored.Raise();
}

void InAppManager::LogDebug(const std::string& message, LogLevel level) const {
    // The switch covers every level, so the warning about a failed opening is also silent when it
    // is off. It reads _config, which Initialize must have set.
    if (_config->IsDebugLog)
        Log(level, DebugTag + message);
}

} // namespace framework
