/*
 * Shows how long the offer will wait before it may come by itself and how many coins the player
 * has, and wires the controls that ask for a show or set the test store's refusal. Update polls
 * the store, the saved offer date and the balance, and rewrites a text only when its value differs
 * from the last one shown. Show and Hide add and remove the same handlers, so they must stay
 * paired.
 */
#include "examples/offers/offer_example_screen.h"

#include "engine/platform/clock.h"
#include "engine/platform/local_test_store.h"
#include "framework/economy/currencies/currency_handlers.h"

namespace examples {

namespace {

/// Null when the game is not selling through the test store.
LocalTestStore* TestStore() {
    return dynamic_cast<LocalTestStore*>(&Service<Store>());
}

} // namespace

void OfferExampleScreen::Show() {
    MonetizationBaseScreen::Show();
    _autoShowButton->OnClick.Add(this, &OfferExampleScreen::ShowByItself);
    _refuseToggle->OnValueChanged.Add(this, &OfferExampleScreen::SwitchRefusal);
    // MinutesToWait never returns a negative number, so the reset makes the Update below write the
    // status text even if the wait is the same as last time.
    _shownMinutes = -1;
    _shownCoins = -1;
    Update();
}

void OfferExampleScreen::Hide() {
    _autoShowButton->OnClick.Remove(this, &OfferExampleScreen::ShowByItself);
    _refuseToggle->OnValueChanged.Remove(this, &OfferExampleScreen::SwitchRefusal);
    MonetizationBaseScreen::Hide();
}

void OfferExampleScreen::Update() {
    if (!IsActive())
        return;
    // The store forgets its refusal once it has given it.
    if (const LocalTestStore* store = TestStore())
        _refuseToggle->SetOn(store->nextFailure.has_value());
    if (const int minutes = MinutesToWait(); minutes != _shownMinutes) {
        _shownMinutes = minutes;
        if (minutes > 0)
            _statusText->SetText("Examples/Offers/Wait", FormatArgs{minutes});
        else
            _statusText->SetText("Examples/Offers/Ready");
    }
    ShowCoins();
}

void OfferExampleScreen::ShowByItself() {
    OffersManager::Instance()->TryShowAnyOffer();
}

void OfferExampleScreen::SwitchRefusal(bool isOn) {
    if (LocalTestStore* store = TestStore())
        store->nextFailure = isOn ? std::optional(StorePurchaseFailure::UserCancelled) : std::nullopt;
}

void OfferExampleScreen::ShowCoins() {
    const double coins = MainMoneyHandler::Instance()->Balance();
    if (coins == _shownCoins)
        return;
    _shownCoins = coins;
    _coinsText->SetText("Examples/Offers/Coins", FormatArgs{static_cast<int64_t>(coins)});
}

int OfferExampleScreen::MinutesToWait() const {
    const DateTime* last = OffersManagerSaveData::LasOfferDate->Find(_offer->Type());
    if (!last)
        return 0;
    // With an interval of 30 minutes and an offer 12.5 minutes ago, 17.5 are left and 18 is
    // returned. Rounding up keeps the wait above 0 until the interval has fully passed.
    const double left = _offer->MinutesBetweenShow() - (Clock::Now() - *last).TotalMinutes();
    return left > 0 ? static_cast<int>(std::ceil(left)) : 0;
}

} // namespace examples
