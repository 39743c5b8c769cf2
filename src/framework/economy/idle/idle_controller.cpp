/*
 * Sells levels of the idle cards for main money or a watched video, and pays an income for the
 * time away. Initialize loads the levels, builds the cards by slot and listens to the balance;
 * UpdateCards works out card states from level, balance and video. A press travels from the card's
 * event to TryBuy and on to CardAddLevel, which refreshes the cards again. Income takes its own
 * path: CheckIdlePopup computes it and the popup's events lead to Collect. The config's lookups
 * and checks are defined here as well.
 */
#include "framework/economy/idle/idle_controller.h"

#include "engine/platform/legacy_store.h"
#include "framework/economy/currencies/currency_handlers.h"
#include "framework/economy/idle/idle_views.h"
#include "framework/player/player_clocks.h"
#include "framework/save/tolmira_save.h"
#include "framework/services/ads/advertisement_implemantation_base.h"
#include "framework/services/ads/advertisement_manager.h"
#include "framework/settings/config_registry.h"
#include "framework/shell/haptics/taptic_manager.h"
#include "framework/ui/screens/screens_manager.h"

namespace framework {

const IdleCardConfig* IdleConfig::GetIdleConfig(std::string_view type) const {
    const auto found = std::ranges::find(idleCardConfigs, type, &IdleCardConfig::idleType);
    // The pointer leads into idleCardConfigs, so it is good only while that vector stays
    // unchanged.
    return found == idleCardConfigs.end() ? nullptr : &*found;
}

IdleLevelInfo IdleConfig::GetIdleLevelInfo(std::string_view type, int level) const {
    const IdleCardConfig* config = GetIdleConfig(type);
    // An unknown type gives a modificator and a price of 0 instead of failing.
    return config ? GetIdleLevelInfo(level, *config) : IdleLevelInfo{};
}

IdleLevelInfo IdleConfig::GetIdleLevelInfo(int level, const IdleCardConfig& config) {
    // The two count levels differently. With a start price of 100 and a change of 50, level 1
    // costs 100; with a start modificator of 1 and a change of 0.5, level 1 already gives 1.5.
    return {.modificator = config.Modificator(level), .price = config.Price(level)};
}

void IdleConfig::Validate() const {
    std::vector<bool> isTaken(idleCardConfigs.size());
    for (const IdleCardConfig& config : idleCardConfigs) {
        const int index = config.positionIndex;
        // The range is tested before the flag is read. As there are as many slots as cards,
        // distinct slots within range leave no gap, so gaps need no check: slots 0, 2, 2 fail at
        // the second 2.
        if (index < 0 || index >= static_cast<int>(isTaken.size()) || isTaken[index])
            throw ContentError(fmt::format("the card {} needs a slot of its own from 0 to {}", config.idleType,
                                           static_cast<int>(isTaken.size()) - 1));
        isTaken[index] = true;
    }
}

IdleCardUpdateData IdleCardDynamicData::GetUpdateData() const {
    std::string text = state == IdleCardStates::LockedMax ? "MAX"
                       : state == IdleCardStates::ADS     ? "FREE"
                                                          : std::to_string(price);
    // Stored levels start at 0, so a new card is shown as level 1.
    return {.state = state, .levelValue = level + 1, .priceText = std::move(text)};
}

bool IdleCard::TryBuyCard() {
    if (dynamicData.state == IdleCardStates::Locked || dynamicData.state == IdleCardStates::LockedMax)
        return false;
    // True means that the press was passed on, not that a level was gained: an ADS card still
    // waits for its video.
    TryBuyCardEvent.Raise(this);
    return true;
}

DateTime IdleController::Now() {
    return CommonDateManager::Instance()->Now();
}

void IdleController::Initialize() {
    // The level loop, InitCards and UpdateCards all read the config, so it is fetched first.
    _gameData = GetConfig<IdleConfig>("");
    Singleton::Initialize();
    auto& levels = *IdleControllerPlayerData::Levels;
    for (const IdleCardConfig& config : _gameData->idleCardConfigs)
        levels.GetValueSave(config.idleType);
    // On a migration launch the legacy values replace the stored ones. A missing time becomes now,
    // so no income is due for an unknown absence, and a missing level becomes 0.
    if (TolmiraSave::Instance()->IsMigrationLaunch()) {
        const LegacyStore& legacy = Service<LegacyStore>();
        *IdleControllerPlayerData::LastReceivePassiveIncomeTime =
            legacy.Read<DateTime>("last_receive_income_time", LegacyFile).value_or(Now());
        for (const IdleCardConfig& config : _gameData->idleCardConfigs)
            levels[config.idleType] = legacy.Read<int>("idle_level_" + config.idleType, LegacyFile).value_or(0);
    }
    // The cards must exist before UpdateCards fills them, and the balance is listened to last, so
    // that a change finds them ready.
    InitCards();
    UpdateCards();
    MainMoneyHandler::Instance()->UpdateBalance.Add(this, &IdleController::BalanceChanged);
}

std::vector<Ref<IdleCard>> IdleController::Cards() const {
    return {_idleCards.begin(), _idleCards.end()};
}

void IdleController::InitCards() {
    _idleCards.clear();
    // Blank cards come first because the configs may stand in any order, and each one fills the
    // slot that it names.
    for (size_t i = 0; i < _gameData->idleCardConfigs.size(); ++i)
        _idleCards.push_back(std::make_shared<IdleCard>());
    for (const IdleCardConfig& config : _gameData->idleCardConfigs) {
        // Relies on the rule that Validate checks: an index outside the list would reach past the
        // vector, and a repeated one would leave another slot blank.
        IdleCard& card = *_idleCards[config.positionIndex];
        card.staticData = {.type = config.idleType,
                           .icon = config.cardIcon,
                           .disabledIcon = config.disabledCardIcon,
                           .headerText = config.name,
                           .levelText = _gameData->LevelFormatText,
                           .index = config.positionIndex,
                           .effectUpgradeUi = config.effectUpgradeUi,
                           .effectUpgradeIngame = config.effectUpgradeIngame};
    }
    for (const std::shared_ptr<IdleCard>& card : _idleCards)
        card->TryBuyCardEvent.Add(this, &IdleController::TryBuy);
}

int IdleController::GetIdleLevel(std::string_view idleType) const {
    const IdleCardConfig* config = nullptr;
    return GetIdleLevel(idleType, config);
}

// Also hands back the config through the reference, null for a type that has none.
int IdleController::GetIdleLevel(std::string_view idleType, const IdleCardConfig*& config) const {
    config = _gameData->GetIdleConfig(idleType);
    const int level = IdleControllerPlayerData::Levels->GetValueSave(std::string(idleType));
    // A saved 12 with a maxLevel of 10 reads as 10, while the saved value stays. The inner max
    // keeps the upper bound from falling below the lower one, which std::clamp does not allow.
    return config ? std::clamp(level, 0, std::max(config->maxLevel, 0)) : std::max(level, 0);
}

IdleLevelInfo IdleController::GetIdleInfo(std::string_view idleType) const {
    return _gameData->GetIdleLevelInfo(idleType, GetIdleLevel(idleType));
}

int IdleController::CalculatePassiveIncome(int moneyIdleLevel) const {
    if (moneyIdleLevel <= 0)
        return 0;
    // The fraction is dropped before anything is multiplied, so a modificator of 12.9 pays 12 for
    // each unit.
    const int unit = static_cast<int>(_gameData->GetIdleLevelInfo(IdleTypes::IdleMoneys, moneyIdleLevel).modificator);
    const TimeSpan away = Now() - *IdleControllerPlayerData::LastReceivePassiveIncomeTime;
    // Whole minutes and hours of the whole time away; a clock set back gives nothing.
    const auto minutes = static_cast<long long>(std::trunc(away.TotalMinutes()));
    // Three minutes to an hour away pay one unit. With a unit of 12, 45 minutes pay 12.
    if (minutes >= 3 && minutes <= 59)
        return unit;
    const auto hours = static_cast<long long>(std::trunc(away.TotalHours()));
    // Each whole hour pays a unit, up to 24: with a unit of 12, 170 minutes pay 24 and 30 hours
    // pay 288. Less than three minutes pays nothing. The cap is applied before narrowing to int,
    // so a very long absence cannot overflow the conversion.
    return hours >= 1 ? unit * static_cast<int>(std::min<long long>(hours, 24)) : 0;
}

bool IdleController::IsEnoughMoneyToUnlock(const IdleCardConfig& config, int level) const {
    return MainMoneyHandler::Instance()->IsEnoughCurrency(config.Price(level));
}

void IdleController::BalanceChanged(const CurrencyUpdateData&) {
    UpdateCards();
}

void IdleController::BuyCard(int price) {
    MainMoneyHandler::Instance()->RemoveResource(price);
}

void IdleController::UpdateCards() {
    // Worked out anew at each refresh: true when at least one card below its top level can be paid
    // for.
    _canSpendMoneyToAnyCard = false;
    for (const std::shared_ptr<IdleCard>& card : _idleCards) {
        const IdleCardConfig* config = nullptr;
        const int level = GetIdleLevel(card->staticData.type, config);
        // A card whose type has no config keeps the state it had.
        if (!config)
            continue;
        if (config->IsMaxLevel(level)) {
            card->dynamicData.Set(IdleCardStates::LockedMax, level, 0);
            continue;
        }
        // The price of the next level, equal to Price(level + 1): with a start price of 100 and a
        // change of 50, stored level 0 costs 100 and stored level 2 costs 200.
        const int price = config->startPrice + config->priceChangeValue * level;
        const bool canPay = MainMoneyHandler::Instance()->IsEnoughCurrency(price);
        _canSpendMoneyToAnyCard = _canSpendMoneyToAnyCard || canPay;
        card->dynamicData.Set(canPay ? IdleCardStates::Unlocked : IdleCardStates::Locked, level, price);
    }
    // Nothing here waits for the interval to end; the free offer appears at the first refresh
    // after it.
    const bool isFreeTime = (Now() - _lastOpenByAdsDate).TotalSeconds() > _gameData->TimeBetweenFreeCards;
    if (isFreeTime && AdvertisementManager::Instance()->CurrentAdvertisement()->IsVideoReady()) {
        auto isLocked = [](const std::shared_ptr<IdleCard>& card) {
            return card->dynamicData.state == IdleCardStates::Locked;
        };
        // The card upgraded last is preferred while it is locked, otherwise the first locked slot
        // is taken. One refresh thus makes at most one card free, and not one that the player can
        // pay for. The bounds are tested first, so an index outside the list is never read.
        auto chosen = _lastUpgradedCardIndex >= 0 && _lastUpgradedCardIndex < static_cast<int>(_idleCards.size()) &&
                              isLocked(_idleCards[_lastUpgradedCardIndex])
                          ? _idleCards.begin() + _lastUpgradedCardIndex
                          : std::ranges::find_if(_idleCards, isLocked);
        if (chosen != _idleCards.end())
            (*chosen)->dynamicData.state = IdleCardStates::ADS;
    }
    UpdateCardsEvent.Raise(Cards());
}

void IdleController::TryBuy(Ref<IdleCard> card) {
    switch (card->dynamicData.state) {
    case IdleCardStates::ADS:
        AdvertisementManager::Instance()->ShowVideo({this,
                                                     [this, card](bool isWatched) {
                                                         // An unfinished video leaves the level and the
                                                         // waiting interval untouched.
                                                         if (!isWatched || !card)
                                                             return;
                                                         // Set before CardAddLevel, whose refresh then
                                                         // already sees the new interval and does not offer
                                                         // the next free card at once.
                                                         _lastOpenByAdsDate = Now();
                                                         CardAddLevel(card);
                                                     }},
                                                    CardVideoPlacement);
        break;
    case IdleCardStates::Locked:
    case IdleCardStates::LockedMax:
        TapticManager::Instance()->Impact(_gameData->failLevelUpImpact);
        if (_gameData->failLevelUpCardSound)
            _gameData->failLevelUpCardSound->PlayAsEffect();
        break;
    case IdleCardStates::Unlocked: {
        const IdleCardConfig* config = nullptr;
        const int level = GetIdleLevel(card->staticData.type, config);
        // Taken before CardAddLevel raises the stored level; afterwards the same formula would
        // give the price of the level after this one.
        const int price = config->startPrice + config->priceChangeValue * level;
        CardAddLevel(card);
        BuyCard(price);
        break;
    }
    }
}

// Shared by the paid and the video path, so it takes no money itself.
void IdleController::CardAddLevel(const Ref<IdleCard>& card) {
    if (_gameData->levelUpCardSound)
        _gameData->levelUpCardSound->PlayAsEffect();
    TapticManager::Instance()->Impact(_gameData->levelUpImpact);
    const std::string& type = card->staticData.type;
    const int level = ++(*IdleControllerPlayerData::Levels)[type];
    // The first level of the earning card starts its clock; otherwise time from before the
    // purchase would be paid for.
    if (type == IdleTypes::IdleMoneys && level == 1)
        *IdleControllerPlayerData::LastReceivePassiveIncomeTime = Now();
    // Must be set before UpdateCards, which reads it when it chooses the free card.
    _lastUpgradedCardIndex = card->staticData.index;
    // Raised before the refresh, so listeners still find the earlier state, level and price in the
    // card's dynamicData.
    OnCardAddLevel.Raise(card);
    UpdateCards();
}

void IdleController::CheckIdlePopup() {
    const int level = GetIdleLevel(IdleTypes::IdleMoneys);
    if (level <= 0)
        return;
    // Kept in a field because Collect later pays this figure, the one shown in the popup, and does
    // not compute it again.
    _currentIncome = CalculatePassiveIncome(level);
    if (_currentIncome <= 0)
        return;
    _idlePopUp = ScreensManager::Instance()->ShowPopup<IdlePopUp>();
    // With no popup the receive time has not moved, so the income stays due at the next check.
    if (!_idlePopUp)
        return;
    _idlePopUp->SetPopUp(_currentIncome);
    // The same popup object may come back at a later check; binding it once keeps one press from
    // running the handlers several times.
    if (std::ranges::find(_boundPopups, _idlePopUp) == _boundPopups.end()) {
        _boundPopups.push_back(_idlePopUp);
        _idlePopUp->CollectEvent.Add(this, [this] { Collect(1); });
        _idlePopUp->CollectIncreaseEvent.Add(this, &IdleController::CollectIncrease);
    }
}

void IdleController::CollectIncrease() {
    AdvertisementManager::Instance()->ShowVideo({this,
                                                 [this](bool isWatched) {
                                                     // Without a full viewing nothing is collected, and
                                                     // the income stays due.
                                                     if (isWatched)
                                                         Collect(_gameData->idleMoneysAdMultiplier);
                                                 }},
                                                PopupVideoPlacement);
}

// Moves the receive time to now, so the next absence is counted from here, then pays: an income of
// 24 with a multiplier of 3 adds 72.
void IdleController::Collect(int multiplier) {
    *IdleControllerPlayerData::LastReceivePassiveIncomeTime = Now();
    CollectIdleMoney(multiplier * _currentIncome);
    // A second collect before the next CheckIdlePopup then adds 0.
    _currentIncome = 0;
}

void IdleController::CollectIdleMoney(int money) {
    HideIdlePopup();
    MainMoneyHandler::Instance()->AddResource(money);
}

void IdleController::HideIdlePopup() {
    if (_idlePopUp)
        ScreensManager::Instance()->HidePopup(_idlePopUp);
}

} // namespace framework
