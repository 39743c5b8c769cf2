/*
 * Plays a rewarded video on a click and pays the reward once it has been watched, then refreshes
 * the text and the switch.
 */
#include "framework/economy/prices/button_get_ad_money.h"

#include "framework/services/ads/advertisement_manager.h"
#include "framework/state/game_container.h"

namespace framework {

void ButtonGetAdMoney::Show() {
    ButtonBase::Show();
    // No limit becomes the largest int, so one counter serves both cases. A limit of 2 goes 2, 1,
    // 0 with each watched video and then switches the button off until the next showing.
    _leftCollectsCount = _availableCollectsCount > 0 ? _availableCollectsCount : std::numeric_limits<int>::max();
    Refresh();
}

void ButtonGetAdMoney::Click() {
    ButtonBase::Click();
    AdvertisementManager::Instance()->ShowVideo({this, &ButtonGetAdMoney::FinishVideo}, _adPlacement);
}

void ButtonGetAdMoney::FinishVideo(bool isWatched) {
    if (!isWatched)
        return;
    _adReward->Collect();
    --_leftCollectsCount;
    Refresh();
}

void ButtonGetAdMoney::Refresh() {
    const std::string amount = StringUtils::BigNumberToString(_adReward->Amount(), _moneyAmountNumbers);
    _adMoneyText->SetText(GameContainer::Instance()->GetTextsSettings()->GetMoneyForAd, FormatArgs{amount});
    _switchable->SwitchActivity(AdvertisementManager::Instance()->HasInternet() && _leftCollectsCount > 0);
}

} // namespace framework
