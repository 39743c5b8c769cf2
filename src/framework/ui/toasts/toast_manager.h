#pragma once

#include "framework/runtime/singleton.h"
#include "framework/ui/toasts/toast_infos.h"

namespace framework {

/// One way of showing toasts.
class ToastManagerImplementationBase : public Object {
public:
    /// A fresh instance of the same class.
    virtual Owned<ToastManagerImplementationBase> Duplicate() const = 0;
    /// False for a kind of toast that it does not show.
    virtual bool TryShow(const Ref<ToastInfoBase>& toastInfo) = 0;

    BOOST_DESCRIBE_CLASS(ToastManagerImplementationBase, (), (), (), ())
};

class TextualToastImplementation : public ToastManagerImplementationBase {
public:
    Owned<ToastManagerImplementationBase> Duplicate() const override { return MakeOwned<TextualToastImplementation>(); }
    bool TryShow(const Ref<ToastInfoBase>& toastInfo) override;

    BOOST_DESCRIBE_CLASS(TextualToastImplementation, (ToastManagerImplementationBase), (), (), ())
};

class ToastPopupImplementation : public ToastManagerImplementationBase {
public:
    Owned<ToastManagerImplementationBase> Duplicate() const override { return MakeOwned<ToastPopupImplementation>(); }
    bool TryShow(const Ref<ToastInfoBase>& toastInfo) override;

    BOOST_DESCRIBE_CLASS(ToastPopupImplementation, (ToastManagerImplementationBase), (), (), ())
};

class ToastConfig : public Asset {
public:
    Ref<ToastInfoBase> NoNetworkToast, NoVideoAvailableToast, NoMainCurrencyToast;
    std::vector<Owned<ToastManagerImplementationBase>> Implementations;

    BOOST_DESCRIBE_CLASS(ToastConfig, (Asset),
                         (NoNetworkToast, NoVideoAvailableToast, NoMainCurrencyToast, Implementations), (), ())
};

/// Offers a toast to each configured implementation in turn, until one shows it.
class ToastManager : public Singleton<ToastManager> {
public:
    void Initialize() override;

    void ShowToast(const Ref<ToastInfoBase>& info);
    void ShowNoVideo() { ShowToast(_container->NoVideoAvailableToast); }
    void ShowNoNetwork() { ShowToast(_container->NoNetworkToast); }
    void ShowNoMainCurrency() { ShowToast(_container->NoMainCurrencyToast); }

private:
    Ref<ToastConfig> _container;
    std::vector<Owned<ToastManagerImplementationBase>> _implementations;
};

} // namespace framework
