/*
 * Shows the number of lives and sells a refill. A tap on the counter opens the popup, or plays an
 * animation when the lives are full. The popup listens to the count, a regular update and two buy
 * buttons, each with its own price. Both classes let go of the manager and their subscriptions on
 * Hide.
 */
#include "game/lives/game_lives_ui.h"

#include "framework/runtime/main_game_mono_behavour.h"
#include "framework/ui/screens/screens_manager.h"
#include "framework/utils/string_utils.h"
#include "game/lives/game_lives_manager.h"
#include "game/menu/menu_screen.h"

namespace game {

void GameLivesUiElement::Initialize(const ShowInfoPtr& info) {
    // Only the menu screen gets a live count; elsewhere the manager stays empty and the button
    // still works, since OpenGameLivesPopup falls back to the singleton.
    if (std::dynamic_pointer_cast<MenuScreenShowInfo>(info)) {
        _gameLivesManager = GameLivesManager::Instance();
        ChangeableValue<int>& lives = _gameLivesManager->LivesCount();
        lives.OnValueChangedEvent.Add(this, &GameLivesUiElement::ShowCount);
        ShowCount(lives.Value());
    }
    _button->OnClick.Add(this, &GameLivesUiElement::OpenGameLivesPopup);
    _fullLivesDynamicElement->ForceSetTargetValue(AnimationTargetValueType::Target);
}

void GameLivesUiElement::Hide() {
    UnsubscribeAll();
    _gameLivesManager = nullptr;
    _fullLivesDynamicElement->StopAnimating(true);
}

void GameLivesUiElement::OpenGameLivesPopup() const {
    const Ref<GameLivesManager> lives = _gameLivesManager ? _gameLivesManager : GameLivesManager::Instance();
    if (lives->IsFullLives()) {
        _fullLivesDynamicElement->StartAnimation(AnimationTargetValueType::Start, AnimationTargetValueType::Target);
        return;
    }
    const auto info = std::make_shared<GameLivesScreenShowInfo>();
    info->GameLivesManager = lives;
    ScreensManager::Instance()->ShowPopup<GameLivesPopup>(info);
}

void GameLivesPopup::Initialize(const ShowInfoPtr& data) {
    PopupBase::Initialize(data);
    const auto* info = dynamic_cast<const GameLivesScreenShowInfo*>(data.get());
    _gameLivesManager = info && info->GameLivesManager ? info->GameLivesManager : GameLivesManager::Instance();
    const Ref<GameLivesManager>& lives = _gameLivesManager;
    // The manager must be set before this, as ShowTimeLeft and ShowCount read it without a check.
    ShowTimeLeft();
    ShowCount(lives->LivesCount().Value());
    _subscriptions = {
        lives->LivesCount().OnValueChangedEvent.Add(this, &GameLivesPopup::ShowCount),
        MainGameMonoBehavour::Instance()->OftenUpdateEvent.Add(this, &GameLivesPopup::ShowTimeLeft),
        _buyGameLivesButton->OnClick.Add(this, [this] { Buy(*_defaultSpendMain); }),
        _buyForAdGameLivesButton->OnClick.Add(this, [this] { Buy(*_adSpend); }),
    };
    // The price goes by missing lives: with a maximum of 5 and 2 left, the multiplier is 3. It is
    // set before the button's text, which reads SpendValue.
    _defaultSpendMain->SetSpendOffsetMultiplier(
        static_cast<float>(lives->MaxLivesCount() - lives->LivesCount().Value()));
    _buyGameLivesButtonText->SetText(StringUtils::BigNumberToString(_defaultSpendMain->SpendValue()), false);
}

void GameLivesPopup::Hide() {
    PopupBase::Hide();
    // Cancelled before the manager is dropped, because a later update or count change would call
    // ShowTimeLeft or ShowCount on an empty reference.
    for (Subscription& subscription : std::exchange(_subscriptions, {}))
        subscription.Cancel();
    _gameLivesManager = nullptr;
}

void GameLivesPopup::ShowCount(int count) const {
    _gameLivesText->SetText(_gameLivesTextFormat, {count, _gameLivesManager->MaxLivesCount()});
}

void GameLivesPopup::ShowTimeLeft() const {
    _timeLeftText->SetText(_timeLeftTextFormat, {TimeUtils::DefaultTimeToString(_gameLivesManager->TimeLeft())});
}

void GameLivesPopup::Buy(SpendSettingsBase& price) const {
    // The lives may have filled up by themselves while the popup was open; then nothing is
    // charged.
    if (_gameLivesManager->IsFullLives())
        return;
    // The callback holds its own reference to the manager, since Hide may clear the member before
    // the payment is answered.
    price.TrySpend([lives = _gameLivesManager](bool isPaid) {
        if (isPaid)
            lives->BuyLives();
    });
}

} // namespace game
