// Offers: special sales shown in popups of buy buttons. The manager picks the best offer that may be shown, a button
// opens one on demand, and a popup closes itself when one of its products is bought.
#pragma once

#include "engine/core/date_time.h"
#include "framework/runtime/singleton.h"
#include "framework/save/tolmira_save_data.h"
#include "framework/services/purchases/in_app_button.h"
#include "framework/ui/conditions/conditions.h"
#include "framework/ui/screens/popup_base.h"
#include "framework/ui/widgets/buttons.h"
#include "framework/utils/safe_dictionary.h"

namespace framework {

/// Each offer is one of these.
enum class OfferType {
    None = 0,
    NoAds = 1,
    Subscription = 2,
    StarterPack = 4,
    SpecialSkin1 = 8,
    SpecialSkin2 = 16,
    SpecialSkin3 = 32,
    SpecialSkin4 = 64,
    SpecialSkin5 = 128,
    SpecialPack1 = 256,
    SpecialPack2 = 512,
    SpecialPack3 = 1024,
    SpecialPack4 = 2048,
    SpecialPack5 = 4096
};
BOOST_DESCRIBE_ENUM(OfferType, None, NoAds, Subscription, StarterPack, SpecialSkin1, SpecialSkin2, SpecialSkin3,
                    SpecialSkin4, SpecialSkin5, SpecialPack1, SpecialPack2, SpecialPack3, SpecialPack4, SpecialPack5)
void EnableFlags(OfferType);

class CommonOfferPopup;

class OfferConfig : public Asset {
public:
    /// When its popup has closed, so that what shows the offer looks again.
    Event<> OnRefresh;

    OfferType Type() const { return _type; }
    /// The higher wins.
    float Order() const { return _order; }
    const ClassRef<CommonOfferPopup>& PopupType() const { return _popupType; }
    double MinutesBetweenShow() const { return _minutesBetweenShow; }

    /// True for no conditions.
    bool IsMainConditionsSuccess() const;
    /// Whether it may be shown on its own: its interval since the last such show has passed, and its conditions hold.
    bool CanShow() const;
    void RememberShowDate(DateTime date) const;
    void InvokeRefresh() { OnRefresh.Raise(); }

private:
    /// An offer that names no offer popup could never be shown, so it is refused.
    void WhenLoaded() override;

    OfferType _type = OfferType::None;
    float _order = 0;
    ClassRef<CommonOfferPopup> _popupType;
    std::vector<Owned<CommonConditionBase>> _mainConditions;
    double _minutesBetweenShow = 1;
    std::string _saveKey;

    BOOST_DESCRIBE_CLASS(OfferConfig, (Asset), (), (),
                         (_type, _order, _popupType, _mainConditions, _minutesBetweenShow, _saveKey))
};

class OffersManagerConfig : public Asset {
public:
    std::vector<Required<OfferConfig>> Offers;

    BOOST_DESCRIBE_CLASS(OffersManagerConfig, (Asset), (Offers), (), ())
};

class OffersManagerSaveData : public TolmiraSaveData {
public:
    /// The last show of each kind that the game chose itself, on the local clock.
    static inline AppStatic<SafeDictionary<OfferType, DateTime>> LasOfferDate;

    BOOST_DESCRIBE_CLASS(OffersManagerSaveData, (), (LasOfferDate), (), ())
};

class OffersManager : public Singleton<OffersManager> {
public:
    static constexpr const char* LegacyDateKey = "last_offer_date_{0}";

    void Initialize() override;

    /// Of those that may be shown, the first with the highest order; empty when none may.
    Ref<OfferConfig> AvailableOffer() const;
    /// Shows the available offer, if there is one, and remembers when. Nothing here calls it: a game that wants offers
    /// to come by themselves does.
    void TryShowAnyOffer();
    /// Opens the offer's popup. Only a show that is remembered restarts the offer's interval.
    void ShowOffer(const Ref<OfferConfig>& offer, bool shouldRememberOpenDate);

private:
    Ref<OffersManagerConfig> _config;
};

/// Closes itself when any of its buttons has sold its product.
class CommonOfferPopup : public PopupBase {
public:
    void Show() override;

protected:
    void Hide() override;

private:
    void StopListening();

    std::vector<Required<InAppButton>> _inAppButtons;

    BOOST_DESCRIBE_CLASS(CommonOfferPopup, (PopupBase), (), (), (_inAppButtons))
};

/// Opens its offer, and is lit while the offer's conditions hold, whenever the offer was last shown.
class ShowOfferButton : public ButtonBase {
public:
    void Show() override;
    void Hide() override;

    void Refresh();

protected:
    void Click() override;

private:
    Required<OfferConfig> _offerConfig;
    Required<SwitchableUiElementBase> _availableSwitcher;

    BOOST_DESCRIBE_CLASS(ShowOfferButton, (ButtonBase), (), (), (_offerConfig, _availableSwitcher))
};

} // namespace framework
