#include "game/lives/game_lives_ui.h"

#include "framework/runtime/main_game_mono_behavour.h"
#include "framework/ui/screens/screens_manager.h"
#include "framework/utils/string_utils.h"
#include "game/lives/game_lives_manager.h"

namespace game {

void GameLivesUiElement::Initialize(const ShowInfoPtr& /*info*/) {
    ChangeableValue<int>& lives = GameLivesManager::Instance()->LivesCount();
    lives.OnValueChangedEvent.Add(this, &GameLivesUiElement::ShowCount);
    ShowCount(lives.Value());
    _button->OnClick.Add(this, &GameLivesUiElement::OpenGameLivesPopup);
    _fullLivesDynamicElement->ForceSetTargetValue(AnimationTargetValueType::Target);
}

void GameLivesUiElement::Hide() {
    UnsubscribeAll();
    _fullLivesDynamicElement->StopAnimating(true);
}

void GameLivesUiElement::OpenGameLivesPopup() const {
    if (GameLivesManager::Instance()->IsFullLives())
        _fullLivesDynamicElement->StartAnimation(AnimationTargetValueType::Start, AnimationTargetValueType::Target);
    else
        ScreensManager::Instance()->ShowPopup<GameLivesPopup>();
}

void GameLivesPopup::Initialize(const ShowInfoPtr& data) {
    PopupBase::Initialize(data);
    const auto lives = GameLivesManager::Instance();
    ShowTimeLeft();
    ShowCount(lives->LivesCount().Value());
    _subscriptions = {
        lives->LivesCount().OnValueChangedEvent.Add(this, &GameLivesPopup::ShowCount),
        MainGameMonoBehavour::Instance()->OftenUpdateEvent.Add(this, &GameLivesPopup::ShowTimeLeft),
        _buyGameLivesButton->OnClick.Add(this, [this] { Buy(*_defaultSpendMain); }),
        _buyForAdGameLivesButton->OnClick.Add(this, [this] { Buy(*_adSpend); }),
    };
    _defaultSpendMain->SetSpendOffsetMultiplier(
        static_cast<float>(lives->MaxLivesCount() - lives->LivesCount().Value()));
    _buyGameLivesButtonText->SetText(StringUtils::BigNumberToString(_defaultSpendMain->SpendValue()), false);
}

void GameLivesPopup::Hide() {
    PopupBase::Hide();
    for (Subscription& subscription : std::exchange(_subscriptions, {}))
        subscription.Cancel();
}

void GameLivesPopup::ShowCount(int count) const {
    _gameLivesText->SetText(_gameLivesTextFormat, {count, GameLivesManager::Instance()->MaxLivesCount()});
}

void GameLivesPopup::ShowTimeLeft() const {
    _timeLeftText->SetText(_timeLeftTextFormat,
                           {TimeUtils::DefaultTimeToString(GameLivesManager::Instance()->TimeLeft())});
}

void GameLivesPopup::Buy(SpendSettingsBase& price) const {
    if (GameLivesManager::Instance()->IsFullLives())
        return;
    price.TrySpend([](bool isPaid) {
        if (isPaid)
            GameLivesManager::Instance()->BuyLives();
    });
}

} // namespace game
