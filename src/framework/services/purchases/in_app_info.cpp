/*
 * Supplies product prices from the store's metadata, or from the asset's defaults while there is
 * none, and passes collecting on to the reward. An AvailableInAppProduct starts without a store
 * product; Initialize fills it in and wakes the GetPrice callers that were waiting.
 */
#include "framework/services/purchases/in_app_info.h"

#include <algorithm>

#include "engine/core/text_format.h"

namespace framework {

namespace {

/// What the store said of the product's price, if it has said it yet.
const StoreProduct::Metadata* MetadataOf(const std::shared_ptr<const StoreProduct>& product) {
    if (!product)
        return nullptr;
    // Bound by reference, since the returned pointer leads into the product itself; it is valid as
    // long as that product is kept.
    const std::optional<StoreProduct::Metadata>& metadata = product->metadata;
    return metadata ? &*metadata : nullptr;
}

} // namespace

std::string InAppInfo::DefaultPriceString() const {
    return FormatText("${0}", _defaultPrice);
}

std::string InAppInfo::InappTypeString() const {
    return _inappType.empty() ? _reward->RewardType() : _inappType;
}

void InAppInfo::Collect() {
    _reward->Collect();
}

void InAppInfo::UnCollect() {
    _reward->UnCollect();
}

void AvailableInAppProduct::Initialize(std::shared_ptr<const StoreProduct> product) {
    // Stored before the event, because the waiting GetPrice calls read it while the event is
    // raised. It may be null for a product the store does not know.
    _product = std::move(product);
    OnInitialized.Raise();
    _info->InitializeForProduct(*this);
}

void AvailableInAppProduct::GetPrice(PriceCallback callback) {
    if (!callback)
        return;
    if (const StoreProduct::Metadata* metadata = MetadataOf(_product))
        return callback(GetLocalizedPrice(), static_cast<float>(metadata->localizedPrice));
    // Only a missing product is waited for. One that is present but has no metadata gets the
    // default price and no second answer.
    if (!_product)
        OnInitialized.Add(this, [this, callback] { GetPrice(callback); });
    callback(_info->DefaultPriceString(), _info->DefaultPrice());
}

std::string AvailableInAppProduct::GetLocalizedPrice() const {
    const StoreProduct::Metadata* metadata = MetadataOf(_product);
    if (!metadata)
        return _info->DefaultPriceString();
    std::string text = metadata->localizedPriceText;
    // A text such as "4,99 €" becomes "4.99 €", the form in which InAppPriceOffsetComponent can
    // find the amount.
    std::ranges::replace(text, ',', '.');
    return text;
}

} // namespace framework
