// A product that is sold for real money: its asset, and its entry in the running catalogue.
#pragma once

#include "engine/platform/store.h"
#include "framework/economy/rewards/reward_so.h"
#include "framework/values/multi_platform_info.h"

namespace framework {

class AvailableInAppProduct;

/// The base of whatever a game wants to attach to a product.
class InAppExtBase : public Object {
    BOOST_DESCRIBE_CLASS(InAppExtBase, (), (), (), ())
};

class InAppInfo : public Asset {
public:
    StoreProductType ProductType() const { return _productType; }
    const std::string& PurchaseId() const { return _purchaseIdMultiplatformInfo.Value(); }
    /// Shown until the store answers.
    float DefaultPrice() const { return _defaultPrice; }
    std::string DefaultPriceString() const;
    const Ref<RewardSO>& Reward() const { return _reward; }
    /// The product's type in analytics: its own, or else its reward's.
    std::string InappTypeString() const;
    bool IsSupported() const { return _isSupported.Value(); }

    /// The first extension of that kind, if any.
    template <class T>
    Ref<T> GetExtension() const {
        for (const auto& extension : _extensions)
            if (Ref<T> found = extension.template As<T>())
                return found;
        return {};
    }

    virtual void InitializeForProduct(AvailableInAppProduct&) {}
    virtual void NotifyPurchase(const StoreProduct&) {}
    virtual void Collect();
    virtual void UnCollect();

private:
    StoreProductType _productType = StoreProductType::Consumable;
    MultiPlatformStringInfo _purchaseIdMultiplatformInfo;
    float _defaultPrice = 0;
    Required<RewardSO> _reward;
    std::string _inappType;
    MultiPlatformBoolInfo _isSupported = MultiPlatformBoolInfo::AllInclude();
    std::vector<Owned<InAppExtBase>> _extensions;

    BOOST_DESCRIBE_CLASS(InAppInfo, (Asset), (), (),
                         (_productType, _purchaseIdMultiplatformInfo, _defaultPrice, _reward, _inappType, _isSupported,
                          _extensions))
};

class AvailableInAppProduct : public Object {
public:
    using PriceCallback = Callback<const std::string&, float>;

    Event<> OnInitialized;

    explicit AvailableInAppProduct(Ref<InAppInfo> info) : _info(std::move(info)) {}

    const Ref<InAppInfo>& Info() const { return _info; }
    /// Null until the store has opened, and after that if it does not know the product.
    const std::shared_ptr<const StoreProduct>& Product() const { return _product; }
    bool HasProduct() const { return _product != nullptr; }
    void Initialize(std::shared_ptr<const StoreProduct> product);

    /// Answers at once with the price's text and amount. Before the store has opened these are the defaults, and it
    /// answers a second time when it does.
    void GetPrice(PriceCallback callback);
    std::string GetLocalizedPrice() const;

private:
    Ref<InAppInfo> _info;
    std::shared_ptr<const StoreProduct> _product;
};

} // namespace framework
