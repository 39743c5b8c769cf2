// The simple idle layer: cards raised with main money, one of them free for a video now and then, and the money that
// the "Moneys" card earns while the player is away.
#pragma once

#include "engine/core/date_time.h"
#include "framework/economy/idle/idle_card.h"
#include "framework/runtime/singleton.h"
#include "framework/save/tolmira_save_data.h"
#include "framework/utils/safe_dictionary.h"

namespace framework {

class IdlePopUp;
struct CurrencyUpdateData;

class IdleControllerPlayerData : public TolmiraSaveData {
public:
    /// When the passive income was last collected, or began.
    static inline AppStatic<DateTime> LastReceivePassiveIncomeTime;
    /// Card type -> level.
    static inline AppStatic<SafeDictionary<std::string, int>> Levels;

    BOOST_DESCRIBE_CLASS(IdleControllerPlayerData, (), (LastReceivePassiveIncomeTime, Levels), (), ())
};

class IdleController : public Singleton<IdleController> {
public:
    static constexpr const char* CardVideoPlacement = "idle_card_upgrade";
    static constexpr const char* PopupVideoPlacement = "idle_popup_collect";
    static constexpr const char* LegacyFile = "IdleData.es3";

    Event<Ref<IdleCard>> OnCardAddLevel;
    Event<const std::vector<Ref<IdleCard>>&> UpdateCardsEvent;

    void Initialize() override;

    const Ref<IdleConfig>& GameData() const { return _gameData; }
    std::vector<Ref<IdleCard>> Cards() const;
    bool CanSpendMoneyToAnyCard() const { return _canSpendMoneyToAnyCard; }
    int CurrentIncome() const { return _currentIncome; }
    const Ref<IdlePopUp>& PopUp() const { return _idlePopUp; }

    /// The saved level, kept within the card's range.
    int GetIdleLevel(std::string_view idleType) const;
    int GetIdleLevel(std::string_view idleType, const IdleCardConfig*& config) const;
    IdleLevelInfo GetIdleInfo(std::string_view idleType) const;
    int CalculatePassiveIncome(int moneyIdleLevel) const;
    bool IsEnoughMoneyToUnlock(const IdleCardConfig& config, int level) const;
    void BuyCard(int price);

    /// Offers what was earned since the last collect, if anything.
    virtual void CheckIdlePopup();
    virtual void CardAddLevel(const Ref<IdleCard>& card);
    virtual void CollectIdleMoney(int money);
    virtual void HideIdlePopup();
    virtual void UpdateCards();

private:
    void InitCards();
    void TryBuy(Ref<IdleCard> card);
    void Collect(int multiplier);
    void CollectIncrease();
    void BalanceChanged(const CurrencyUpdateData&);
    static DateTime Now();

    std::vector<std::shared_ptr<IdleCard>> _idleCards;
    Ref<IdleConfig> _gameData;
    Ref<IdlePopUp> _idlePopUp;
    std::vector<Ref<IdlePopUp>> _boundPopups;
    int _lastUpgradedCardIndex = 0;
    int _currentIncome = 0;
    DateTime _lastOpenByAdsDate = DateTime::MinValue();
    bool _canSpendMoneyToAnyCard = false;
};

} // namespace framework
