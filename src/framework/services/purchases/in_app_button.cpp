/*
 * Shows a product's price and availability on a button, buys the product on a click, and works out
 * the raised price for the label beside it. Both components find the product's catalogue entry
 * through InAppManager and take the price by callback, which can run a second time once the store
 * has opened. A click passes through the network check and the store's initialization before Buy
 * runs.
 */
#include "framework/services/purchases/in_app_button.h"

#include "engine/core/text_format.h"
#include "framework/remote/network_manager.h"
#include "framework/services/purchases/in_app_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "framework/ui/toasts/toast_manager.h"
#include "framework/utils/math_utils.h"

namespace framework {

void InAppButton::Create() {
    ButtonBase::Create();
    SetCurrentInAppInfo(_inAppInfo);
}

void InAppButton::SetCurrentInAppInfo(Ref<InAppInfo> info) {
    // Set before Refresh, which reads it, as does the price callback when it decides whether an
    // answer is still wanted.
    _currentInAppInfo = std::move(info);
    Refresh();
}

void InAppButton::RefreshAvailableProduct(bool isAvailable) {
    _availableProductSwitcher->SwitchActivity(isAvailable);
}

void InAppButton::Refresh() {
    if (_currentInAppInfo && !_currentInAppInfo->IsSupported() && _supportRoot)
        _supportRoot->SetActive(false);
    const Ref<AvailableInAppProduct> entry = InAppManager::Instance()->FindProduct(_currentInAppInfo);
    // The manager lists only supported products, so an unsupported or unset one ends here, with
    // price and switch left as they were.
    if (!entry)
        return;
    // Without a price label there is no callback to wait for, so the switch is set once from the
    // present state.
    if (!_priceText)
        return RefreshAvailableProduct(entry->HasProduct());

    const auto showPrice = [this, entry](const std::string& priceText, float) {
        // The store's answer may come when the button already offers something else.
        if (entry->Info() != _currentInAppInfo)
            return;
        _priceText->SetText(priceText, false);
        RefreshAvailableProduct(entry->HasProduct());
    };
    entry->GetPrice({this, showPrice});
}

void InAppButton::Click() {
    ButtonBase::Click();
    // Drops a purchase still waiting for the store to open, so several clicks before that lead to
    // one Buy, not several.
    InAppManager::Instance()->OnInitializedEvent.Remove(this, &InAppButton::Buy);
    if (NetworkManager::Instance()->HasNetwork())
        InAppManager::Instance()->SubscribeInitialize({this, &InAppButton::Buy});
    else
        ToastManager::Instance()->ShowNoNetwork();
}

void InAppButton::Buy() {
    // Blocked before the request, because PurchaseProduct may call back at once, for example when
    // another purchase is running, and the unblocking has to come second.
    ScreensManager::Instance()->BlockUi();
    // Input is given back even if the button is gone by the time the store answers.
    InAppManager::Instance()->PurchaseProduct(_currentInAppInfo, [button = Ref(this)](bool isSuccess, Ref<InAppInfo>) {
        ScreensManager::Instance()->UnBlockUi();
        if (button)
            (isSuccess ? button->OnPurchased : button->OnCancelPurchase).Raise();
    });
}

void InAppPriceOffsetComponent::Create() {
    if (const auto entry = InAppManager::Instance()->FindProduct(_offerInAppButton->CurrentInAppInfo()))
        entry->GetPrice({this, &InAppPriceOffsetComponent::ShowFullPrice});
}

void InAppPriceOffsetComponent::ShowFullPrice(const std::string& priceText, float price) {
    // The offset is a fraction of the price: at 0.15, a price of 10 gives 1.5, which is rounded by
    // _roundTo and added to 10.
    const float fullPrice =
        price + static_cast<float>(MathUtils::RoundToNearestDigit(_priceOffsetPercent * price, _roundTo));
    const std::string amount = ToText(price);
    std::string text = priceText;

    // Swaps just the amount, so the currency sign and its position survive. If the text does not
    // contain the amount as ToText writes it, the text stays as it was, with the ordinary price.
    if (const size_t start = text.find(amount); start != std::string::npos)
        text.replace(start, amount.size(), ToText(fullPrice));
    _text->SetText(FormatText(_fullPricePattern, text), false);
}

} // namespace framework
