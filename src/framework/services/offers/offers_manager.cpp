/*
 * Chooses offers, opens their popups and keeps the date of the last remembered show for each offer
 * type. AvailableOffer filters by interval and conditions, ShowOffer opens the popup and may store
 * the date, and the popup's closing raises the offer's OnRefresh, which makes a visible
 * ShowOfferButton check the conditions again. The dates live in static save data shared by all
 * offers, so offers of the same type share one interval.
 */
#include "framework/services/offers/offers_manager.h"

#include "engine/core/text_format.h"
#include "engine/platform/clock.h"
#include "framework/save/tolmira_save.h"
#include "framework/settings/config_registry.h"
#include "framework/ui/screens/screens_manager.h"

namespace framework {

namespace {

using Saved = OffersManagerSaveData;

} // namespace

bool OfferConfig::IsMainConditionsSuccess() const {
    return CommonConditionsUtils::IsConditionsSuccess(_mainConditions);
}

bool OfferConfig::CanShow() const {
    // A type with no saved date counts as last shown at the minimum date, so its interval has long
    // passed.
    const DateTime last = Saved::LasOfferDate->GetValueSave(_type, DateTime::MinValue());
    // With an interval of 60 minutes and a last show at 12:00, the offer is refused at 12:59 and
    // goes on to its conditions at 13:00.
    if ((Clock::Now() - last).TotalMinutes() < _minutesBetweenShow)
        return false;
    return IsMainConditionsSuccess();
}

void OfferConfig::RememberShowDate(DateTime date) const {
    (*Saved::LasOfferDate)[_type] = date;
}

void OfferConfig::WhenLoaded() {
    if (!_popupType)
        throw ContentError("an offer needs the popup that shows it");
}

void OffersManager::Initialize() {
    _config = GetConfig<OffersManagerConfig>();
    // On a migration launch the dates are carried over from the legacy store. For NoAds the key is
    // "last_offer_date_NoAds".
    if (_config && TolmiraSave::Instance()->IsMigrationLaunch()) {
        for (const auto& offer : _config->Offers) {
            // A date already in the new save wins over the legacy one, and a second offer of the
            // same type is skipped.
            if (Saved::LasOfferDate->contains(offer->Type()))
                continue;
            // Stays empty when the read gives nothing; the type is then saved with the minimum
            // date, as if never shown.
            std::optional<DateTime> date;
            const std::string key = FormatText(LegacyDateKey, EnumName(offer->Type()));
            Guarded(this, [&] { date = Service<LegacyStore>().Read<DateTime>(key); });
            (*Saved::LasOfferDate)[offer->Type()] = date.value_or(DateTime::MinValue());
        }
    }
    Singleton::Initialize();
}

Ref<OfferConfig> OffersManager::AvailableOffer() const {
    Ref<OfferConfig> best;
    float bestOrder = std::numeric_limits<float>::lowest();
    // Without a config the result is empty.
    if (_config)
        for (const auto& offer : _config->Offers)
            if (offer->Order() > bestOrder && offer->CanShow()) {
                // The strict comparison keeps the earlier offer on a tie: with orders 1, 3, 3, all
                // showable, the second is returned. Conditions are checked only for an offer that
                // would beat the best so far.
                best = offer;
                bestOrder = offer->Order();
            }
    return best;
}

void OffersManager::TryShowAnyOffer() {
    if (const Ref<OfferConfig> offer = AvailableOffer())
        ShowOffer(offer, true);
}

void OffersManager::ShowOffer(const Ref<OfferConfig>& offer, bool shouldRememberOpenDate) {
    ScreensManager& screens = *ScreensManager::Instance();
    const Ref<CommonOfferPopup> popup = screens.GetScreenByType(offer->PopupType()).As<CommonOfferPopup>();
    // Returning here leaves the date alone, so a popup that could not be found does not use up the
    // interval.
    if (!popup)
        return;
    popup->OnHide.Add(offer, &OfferConfig::InvokeRefresh);
    screens.ShowPopup(popup);
    if (shouldRememberOpenDate)
        offer->RememberShowDate(Clock::Now());
}

void CommonOfferPopup::Show() {
    PopupBase::Show();
    // Drops earlier subscriptions first, so calling Show again does not make one purchase close
    // the popup twice.
    StopListening();
    for (const auto& button : _inAppButtons)
        button->OnPurchased.Add(this, &CommonOfferPopup::ClosePopup);
}

void CommonOfferPopup::Hide() {
    StopListening();
    PopupBase::Hide();
}

void CommonOfferPopup::StopListening() {
    for (const auto& button : _inAppButtons)
        button->OnPurchased.Remove(this, &CommonOfferPopup::ClosePopup);
}

void ShowOfferButton::Show() {
    ButtonBase::Show();
    // Removed before it is added, so repeated shows do not pile up handlers on the offer, which is
    // an asset and not owned by this button.
    _offerConfig->OnRefresh.Remove(this, &ShowOfferButton::Refresh);
    _offerConfig->OnRefresh.Add(this, &ShowOfferButton::Refresh);
    Refresh();
}

void ShowOfferButton::Hide() {
    ButtonBase::Hide();
    _offerConfig->OnRefresh.Remove(this, &ShowOfferButton::Refresh);
}

void ShowOfferButton::Refresh() {
    _availableSwitcher->SwitchActivity(_offerConfig->IsMainConditionsSuccess());
}

void ShowOfferButton::Click() {
    ButtonBase::Click();
    OffersManager::Instance()->ShowOffer(_offerConfig, false);
}

} // namespace framework
