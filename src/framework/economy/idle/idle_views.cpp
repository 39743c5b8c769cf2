/*
 * Draws the idle cards and the income popup, leaving levels, prices and states to IdleController
 * and the cards. IdleUi pairs views with cards by position in Create, then finds them by card type
 * at each update. Clicks go the other way: a card view asks its card to buy, and the popup raises
 * an event for either button. Create has to run before Show, because updates skip a view that has
 * no card yet.
 */
#include "framework/economy/idle/idle_views.h"

#include "framework/economy/idle/idle_controller.h"
#include "framework/ui/widgets/custom_layout.h"
#include "framework/ui/widgets/switchable_elements.h"
#include "framework/ui/widgets/text_universal.h"

namespace framework {

void IdlePopUp::Show() {
    PopupBase::Show();
    _collectButton->OnClick.Add(this, [this] { CollectEvent.Raise(); });
    _collectIncreaseButton->OnClick.Add(this, [this] { CollectIncreaseEvent.Raise(); });
}

// Both buttons are unhooked here, so the next Show does not leave two handlers on each.
void IdlePopUp::Hide() {
    PopupBase::Hide();
    _collectButton->OnClick.RemoveAll(this);
    _collectIncreaseButton->OnClick.RemoveAll(this);
}

void IdlePopUp::SetPopUp(int income) {
    _incomeText->SetText("+ " + std::to_string(income), false);
    // An earlier reveal still running would fight the new one over the same alpha and button.
    _reveal.Stop();
    _reveal = StartRoutine(Reveal());
}

Routine IdlePopUp::Reveal() {
    _noThanksButtonCanvasGroup->SetAlpha(0);
    _collectButton->SetInteractable(false);
    co_await Wait::Seconds(_beforeShowTime);
    _collectButton->SetInteractable(true);
    float left = _showTime;
    while (left > 0) {
        left -= Time::Delta();
        // With _showTime 1 and 0.75 left the alpha is 0.25. The clamp is for the last step, when
        // left drops below zero and the ratio passes 1.
        _noThanksButtonCanvasGroup->SetAlpha(Clamp01((_showTime - left) / _showTime));
        co_await Wait::NextFrame();
    }
}

void IdleCardUi::InitCard(Ref<IdleCard> data) {
    _cardData = std::move(data);
    _iconSwitcher->SetupCustomSprites(_cardData->staticData.icon, _cardData->staticData.disabledIcon);
    _headerText->SetText(_cardData->staticData.headerText);
    // Cleared first, so that a second InitCard does not make one click buy twice.
    _button->OnClick.RemoveAll(this);
    _button->OnClick.Add(this, &IdleCardUi::ClickButton);
    _hasEffect = static_cast<bool>(_upgradeEffect);
    if (_hasEffect)
        _upgradeEffect->Info.SourceEffect = _cardData->staticData.effectUpgradeUi;
}

void IdleCardUi::ClickButton() {
    if (_cardData && _cardData->TryBuyCard() && _hasEffect)
        _upgradeEffect->Spawn();
}

void IdleCardUi::UpdateCard() {
    const IdleCardUpdateData data = _cardData->dynamicData.GetUpdateData();
    _levelInfoText->SetText(_cardData->staticData.levelText, FormatArgs{data.levelValue});
    for (const Required<TextUniversal>& text : _priceTexts)
        text->SetText(data.priceText);
    if (data.state == IdleCardStates::LockedMax)
        _coinPriceSwitcher.SwitchFullActivity(false);
    else
        _coinPriceSwitcher.SwitchActivity(data.state != IdleCardStates::ADS, true);
    const bool isUsable = data.state == IdleCardStates::Unlocked || data.state == IdleCardStates::ADS;
    _lockedSwitcher->SwitchActivity(isUsable);
    // The icon shows the card's own picture unless the card is locked for want of money.
    _iconSwitcher->SwitchActivity(isUsable || data.state == IdleCardStates::LockedMax);
    _maxSwitcher.SwitchActivity(data.state == IdleCardStates::LockedMax, true);
    for (const Required<CustomContentSizeFitter>& fitter : _contentSizeFitters)
        fitter->SetDirty(true);
}

void IdleUi::Create() {
    const std::vector<Ref<IdleCard>> cards = IdleController::Instance()->Cards();
    for (size_t i = 0; i < cards.size(); ++i) {
        // Three cards and two views leave the third card logged and undrawn; the other two still
        // work.
        if (i < _idleCards.size())
            _idleCards[i]->InitCard(cards[i]);
        else
            LogError("IdleUi: the card {} has no view", cards[i]->staticData.type);
    }
}

void IdleUi::Show() {
    // Drawn once before subscribing: Hide drops the subscription, so changes made while hidden
    // were not heard.
    UpdateCards(IdleController::Instance()->Cards());
    IdleController::Instance()->UpdateCardsEvent.Add(this, &IdleUi::UpdateCards);
}

void IdleUi::Hide() {
    IdleController::Instance()->UpdateCardsEvent.RemoveAll(this);
}

Ref<IdleCardUi> IdleUi::GetCardForType(std::string_view type) const {
    for (const Required<IdleCardUi>& view : _idleCards)
        if (view->CardData() && view->CardData()->staticData.type == type)
            return view;
    return {};
}

void IdleUi::UpdateCards(const std::vector<Ref<IdleCard>>& cards) {
    for (const Ref<IdleCard>& card : cards)
        if (const Ref<IdleCardUi> view = GetCardForType(card->staticData.type))
            view->UpdateCard();
}

void IdleMainExampleUi::Show() {
    MonetizationBaseScreen::Show();
    IdleController::Instance()->CheckIdlePopup();
}

} // namespace framework
