// Keeps the levels of the curve-driven cards, works out each card's state, price and value into a model for its view,
// buys levels, and tells who listens when a card has gone up.
#pragma once

#include "engine/core/date_time.h"
#include "framework/economy/idle_progression/idle_progression_config.h"
#include "framework/runtime/singleton.h"
#include "framework/save/tolmira_save_data.h"
#include "framework/ui/screens/screen_infos.h"

namespace framework {

struct ProgressionSaveInfo {
    int LevelOffset = 0;
    int RealLevel = 0;

    /// What prices and values go by.
    int Level() const { return RealLevel - LevelOffset; }

    BOOST_DESCRIBE_CLASS(ProgressionSaveInfo, (), (LevelOffset, RealLevel), (), ())
};

class IdleProgressionManagerSaveData : public TolmiraSaveData {
public:
    using Infos = OrderedMap<IdleProgressionType, ProgressionSaveInfo>;

    static inline AppStatic<std::optional<Infos>> ProgressionInfos;
    static inline AppStatic<float> PriceMultiplier{1.0f};

    void SaveMigrate() override;

    BOOST_DESCRIBE_CLASS(IdleProgressionManagerSaveData, (), (ProgressionInfos, PriceMultiplier), (), ())
};

/// What a card's view shows, and its way to ask for a level.
class IdleProgressionUiModel : public Object {
public:
    Event<Ref<IdleProgressionUiModel>> TryBuyEvent;
    Event<> SuccessUpgradeEvent;

    IdleProgressionType Type = IdleProgressionType::None;
    std::string Header;
    Ref<Sprite> Icon, DisabledIcon, BackgroundIcon, DisabledBackgroundIcon;
    Ref<SpendSettingsBase> SpendSettings, SpendSettingsWithoutAdSpending;
    bool ShouldSimplifyPrice = true, ShouldSimplifyValue = true;
    Ref<IdleProgressionUiElement> UiPrefab;
    Ref<ParticleSystem> UpgradeEffect;
    IdleProgressionCardState State = IdleProgressionCardState::None;
    std::string PriceText, LevelTextFormat, LevelTextValue, ValueTextFormat, ValueTextValue;
    float Value = 0, Price = 0;
    int Level = 0, Index = 0;
    bool CanUseAdOnNotEnoughCurrency = true, IsLockedByAd = false;

    const Ref<IdleProgressionUiElement>& UiElement() const { return _uiElement; }
    void SetUiElement(Ref<IdleProgressionUiElement> element) { _uiElement = std::move(element); }

    void TryBuy() {
        if (!TryBuyEvent.IsEmpty())
            TryBuyEvent.Raise(this);
    }
    void InvokeSuccessUpgrade() { SuccessUpgradeEvent.Raise(); }

private:
    Ref<IdleProgressionUiElement> _uiElement;
};

using IdleProgressionModels = std::vector<Ref<IdleProgressionUiModel>>;

class IIdleProgressionManager {
public:
    Event<const IdleProgressionModels&> OnRefreshEvent;

    virtual ~IIdleProgressionManager() = default;
    virtual IdleProgressionModels Models() const = 0;
    virtual void Refresh() = 0;
};

/// A show info that hands the manager to the card panels of its screen.
class IIdleProgressionUiShowInfo {
public:
    virtual ~IIdleProgressionUiShowInfo() = default;
    virtual IIdleProgressionManager* ProgressionManager() const = 0;
};

class IdleProgressionManager : public Singleton<IdleProgressionManager>, public IIdleProgressionManager {
public:
    static constexpr const char* CardVideoPlacement = "idle_card_upgrade";

    /// The card's type and its new value.
    Event<IdleProgressionType, float> OnUpgradeEvent;

    void Initialize() override;

    IdleProgressionModels Models() const override;
    void Refresh() override;
    /// At once, and once more at the end of the frame however often it is asked meanwhile.
    void RequestRefresh();

    /// Puts a card in use, or replaces the card of its type.
    void SetIdleInfo(const Ref<IdleProgressionConfigInfoBase>& info, bool withRefresh);
    Ref<IdleProgressionConfigInfoBase> ConfigInfo(IdleProgressionType type) const;
    Ref<IdleProgressionUiModel> GetModelInfo(IdleProgressionType type) const;
    /// 0, with an error, for a type that is not in use.
    float GetProgressValue(IdleProgressionType type) const;
    void IncreaseLevel(IdleProgressionType type);
    /// Brings every card back to its reset level and makes all prices dearer.
    void ResetLevels();
    void ResetLevelToZero(IdleProgressionType type);
    bool IsEnoughMoneyToUnlock(std::string_view currencyType, float price) const;
    bool CanBuy(const IdleProgressionConfigInfoBase& info, float price, bool& shouldIgnoreAd) const;
    void AdDistribution(IdleProgressionAdDistributionType type);

    bool CanSpendMoneyToAnyCard() const { return _canSpendMoneyToAnyCard; }
    bool CanUpgradeAnyCard() const { return _canUpgradeAnyCard; }
    const Ref<IdleProgressionConfig>& Config() const { return _config; }

private:
    void LoadData();
    void Bind(const IdleProgressionConfigInfoBase& info);
    std::shared_ptr<IdleProgressionUiModel> CreateModel(const IdleProgressionConfigInfoBase& info, int index);
    void TryBuy(Ref<IdleProgressionUiModel> model);
    void PaidLevel(const Ref<IdleProgressionUiModel>& model);
    void SuccessUpgrade(const Ref<IdleProgressionUiModel>& model);
    void Fail(const IdleProgressionConfigInfoBase& info) const;
    void EndOfFrameRefresh();
    static ProgressionSaveInfo& SaveInfo(IdleProgressionType type);
    static const ProgressionSaveInfo* FindSaveInfo(IdleProgressionType type);
    std::string PriceArgument(const IdleProgressionUiModel& model) const;

    std::vector<Ref<IdleProgressionConfigInfoBase>> _currentInfos;
    Ref<IdleProgressionConfig> _config;
    bool _canRefresh = true;
    bool _isInitialized = false;
    RoutineHandle _refreshDelay;
    int _lastUpgradedCardIndex = 0;
    std::vector<std::shared_ptr<IdleProgressionUiModel>> _progressionModels;
    OrderedMap<IdleProgressionType, int> _levelUpByCurrencyInTheRowInfos;
    DateTime _lastOpenByAdsDate = DateTime::MinValue();
    bool _canSpendMoneyToAnyCard = false;
    bool _canUpgradeAnyCard = false;
};

} // namespace framework
