// The button that buys a product, and the label beside it that shows a full price to cross out.
#pragma once

#include "framework/services/purchases/in_app_info.h"
#include "framework/ui/widgets/buttons.h"
#include "framework/ui/widgets/switchable_ui_element_base.h"
#include "framework/ui/widgets/text_universal.h"

namespace framework {

class InAppButton : public ButtonBase {
public:
    Event<> OnPurchased;
    Event<> OnCancelPurchase;

    void Create() override;

    const Ref<InAppInfo>& CurrentInAppInfo() const { return _currentInAppInfo; }
    void SetCurrentInAppInfo(Ref<InAppInfo> info);
    void RefreshAvailableProduct(bool isAvailable);

private:
    void Click() override;
    void Refresh();
    void Buy();

    Ref<InAppInfo> _inAppInfo;
    Ref<TextUniversal> _priceText;
    /// Hidden for a product that this platform does not sell.
    Ref<SceneObject> _supportRoot;
    /// On when the store has the product.
    Required<SwitchableUiElementBase> _availableProductSwitcher;
    Ref<InAppInfo> _currentInAppInfo;

    BOOST_DESCRIBE_CLASS(InAppButton, (ButtonBase), (), (),
                         (_inAppInfo, _priceText, _supportRoot, _availableProductSwitcher))
};

class InAppPriceOffsetComponent : public Component, public IScreenComponent {
public:
    /// After the button, which has no current product until it is created.
    float Order() const override { return _offerInAppButton->Order() + 1; }
    void Create() override;

private:
    void ShowFullPrice(const std::string& priceText, float price);

    Required<TextUniversal> _text;
    Required<InAppButton> _offerInAppButton;
    float _priceOffsetPercent = 0.15f;
    int _roundTo = 1;
    std::string _fullPricePattern = "{0}";

    BOOST_DESCRIBE_CLASS(InAppPriceOffsetComponent, (Component), (), (),
                         (_text, _offerInAppButton, _priceOffsetPercent, _roundTo, _fullPricePattern))
};

} // namespace framework
