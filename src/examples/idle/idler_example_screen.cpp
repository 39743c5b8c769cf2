/*
 * Runs the idler example's income and coin counter. Showing the screen starts the input and money
 * controllers, and hiding it finishes them in reverse order. The _isPlaying flag keeps the two in
 * pairs, so a repeated Show or Hide does not start or finish a level twice.
 */
#include "examples/idle/idler_example_screen.h"

#include "framework/economy/currencies/currency_handlers.h"
#include "framework/economy/offline/offline_reward.h"
#include "framework/utils/string_utils.h"

namespace examples {

void IdlerExampleScreen::Initialize(const ShowInfoPtr& data) {
    // Info that already offers a progression manager goes on as it is; any other, null included,
    // gives way to the example's own.
    if (dynamic_cast<const IIdleProgressionUiShowInfo*>(data.get()))
        return MonetizationBaseScreen::Initialize(data);
    MonetizationBaseScreen::Initialize(std::make_shared<IdlerExampleShowInfo>());
}

void IdlerExampleScreen::Show() {
    MonetizationBaseScreen::Show();
    if (std::exchange(_isPlaying, true))
        return;
    _inputController->Initialize();
    _moneyController->Initialize();
    _inputController->StartLevel();
    _moneyController->StartLevel();
}

void IdlerExampleScreen::Hide() {
    MonetizationBaseScreen::Hide();
    if (!std::exchange(_isPlaying, false))
        return;
    _moneyController->FinishLevel({});
    _inputController->FinishLevel({});
}

void IdlerExampleScreen::Update() {
    const double coins = MainMoneyHandler::Instance()->Balance();
    // The text is rewritten only when the balance changes. As _shownCoins starts at -1, a first
    // balance of 0 still counts as a change.
    if (coins == std::exchange(_shownCoins, coins))
        return;
    _coinsText->SetText("Examples/Idle/Coins", FormatArgs{StringUtils::BigNumberToString(coins, 4, true)});
}

void OfflineRewardStarter::WhenCreated() {
    OfflineRewardManager::Instance()->DummyCall();
}

} // namespace examples
