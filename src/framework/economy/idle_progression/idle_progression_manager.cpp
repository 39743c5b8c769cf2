/*
 * Runs the upgrade cards: it keeps the current configs, a model per card for the views and the
 * saved levels, and turns them into prices, states and texts. Refresh rebuilds the models and,
 * with AdDistribution, decides each card's state; TryBuy acts on that state when a model raises
 * TryBuyEvent. A paid or watched level goes through SuccessUpgrade and IncreaseLevel, which raises
 * the saved level and refreshes again. Changes in currencies, conditions and ads arrive through
 * RequestRefresh, which limits the work within a frame. _currentInfos and _progressionModels run
 * in parallel, so an index must mean the same card in both.
 */
#include "framework/economy/idle_progression/idle_progression_manager.h"

#include "engine/core/text_format.h"
#include "framework/economy/currencies/currency_handlers.h"
#include "framework/economy/rewards/reward_types.h"
#include "framework/player/player_clocks.h"
#include "framework/runtime/delay_manager.h"
#include "framework/services/ads/advertisement_implemantation_base.h"
#include "framework/services/ads/advertisement_manager.h"
#include "framework/settings/config_registry.h"
#include "framework/shell/haptics/taptic_manager.h"
#include "framework/state/statistics_data.h"
#include "framework/utils/string_utils.h"

namespace framework {

// Throws on the first restriction whose WithType no card has, which includes one left at None
// unless a card has that type. CanBuy would not notice: it counts a card without a saved entry as
// level 0.
void IdleProgressionConfig::Validate() const {
    for (const Required<IdleProgressionConfigInfoBase>& card : Configs)
        for (const IdleRestrictDiffInfo& restriction : card->RestrictInfos)
            if (std::ranges::none_of(Configs, [&](const auto& other) { return other->Type == restriction.WithType; }))
                throw ContentError(fmt::format("the card {} is restricted by {}, which is not among the cards",
                                               EnumName(card->Type), EnumName(restriction.WithType)));
}

void IdleProgressionManagerSaveData::SaveMigrate() {
    *PriceMultiplier = Legacy<float>("idle_progression_multiplier", 1.0f);
    // Old saves keyed the cards by plain number. The new dictionary is replaced only if such a
    // save is found, so otherwise its present content stays.
    if (auto infos = LegacyIfAny<std::map<int, ProgressionSaveInfo>>("idle_progression")) {
        Infos converted;
        for (const auto& [type, info] : *infos)
            converted[static_cast<IdleProgressionType>(type)] = info;
        *ProgressionInfos = std::move(converted);
    }
}

void IdleProgressionManager::Initialize() {
    _config = GetConfig<IdleProgressionConfig>("");
    _levelUpByCurrencyInTheRowInfos = {};
    // Runs while _isInitialized is still false, so SetIdleInfo neither binds nor touches the
    // saves; LoadData and the Bind loop below do that for the whole list. Two configs of the same
    // type end as one card, the later one winning.
    for (const Required<IdleProgressionConfigInfoBase>& info : _config->Configs)
        SetIdleInfo(info, false);
    Singleton::Initialize();
    LoadData();
    _isInitialized = true;
    AdvertisementManager::Instance()->CurrentAdvertisement()->OnRewardLoaded.Add(
        this, &IdleProgressionManager::RequestRefresh);
    for (const Ref<IdleProgressionConfigInfoBase>& info : _currentInfos)
        Bind(*info);
    Refresh();
}

// Everything that can change what CanBuy answers is tied to RequestRefresh rather than Refresh, so
// that a burst of balance or condition changes in one frame does not rebuild the models each time.
void IdleProgressionManager::Bind(const IdleProgressionConfigInfoBase& info) {
    info.SpendSettings->Implementation()->OnSpendImplRefresh.Add(this, &IdleProgressionManager::RequestRefresh);
    if (info.SpendSettingsWithoutAdSpending)
        info.SpendSettingsWithoutAdSpending->Implementation()->OnSpendImplRefresh.Add(
            this, &IdleProgressionManager::RequestRefresh);
    for (const Owned<CommonConditionBase>& condition : info.Conditions)
        condition->ConditionController().OnConditionRefresh.Add(this, &IdleProgressionManager::RequestRefresh);
}

void IdleProgressionManager::LoadData() {
    auto& saved = *IdleProgressionManagerSaveData::ProgressionInfos;
    // Existing progress is kept and only cards new to the config get a blank entry. A missing or
    // empty dictionary is built afresh below.
    if (saved && !saved->empty()) {
        for (const Ref<IdleProgressionConfigInfoBase>& info : _currentInfos)
            if (!saved->contains(info->Type))
                (*saved)[info->Type] = {};
        return;
    }
    saved.emplace();
    for (const Ref<IdleProgressionConfigInfoBase>& info : _currentInfos)
        (*saved)[info->Type] = {};
}

// For writing: makes the dictionary if none was saved, so the caller gets a reference it can
// change in place. FindSaveInfo is the reading counterpart, which creates nothing and may return
// null.
ProgressionSaveInfo& IdleProgressionManager::SaveInfo(IdleProgressionType type) {
    auto& saved = *IdleProgressionManagerSaveData::ProgressionInfos;
    if (!saved)
        saved.emplace();
    return (*saved)[type];
}

const ProgressionSaveInfo* IdleProgressionManager::FindSaveInfo(IdleProgressionType type) {
    const auto& saved = *IdleProgressionManagerSaveData::ProgressionInfos;
    return saved ? saved->Find(type) : nullptr;
}

IdleProgressionModels IdleProgressionManager::Models() const {
    return {_progressionModels.begin(), _progressionModels.end()};
}

// Copies only what the config fixes. Price, value, level, state and texts stay unset until the
// next Refresh.
std::shared_ptr<IdleProgressionUiModel> IdleProgressionManager::CreateModel(const IdleProgressionConfigInfoBase& info,
                                                                            int index) {
    auto model = std::make_shared<IdleProgressionUiModel>();
    model->Type = info.Type;
    model->Header = info.Name;
    model->Icon = info.ActiveSprite;
    model->DisabledIcon = info.DisabledSprite;
    model->BackgroundIcon = info.BackgroundSprite;
    model->DisabledBackgroundIcon = info.DisabledBackgroundSprite;
    model->SpendSettings = info.SpendSettings;
    model->SpendSettingsWithoutAdSpending = info.SpendSettingsWithoutAdSpending;
    model->ShouldSimplifyPrice = info.ShouldSimplifyPrice;
    model->ShouldSimplifyValue = info.ShouldSimplifyValue;
    model->UiPrefab = info.UiPrefab;
    model->UpgradeEffect = info.EffectUpgradeUi;
    model->Index = index;
    model->CanUseAdOnNotEnoughCurrency = info.CanUseAdOnNotEnoughCurrency;
    model->IsLockedByAd = info.IsLockedByAd;
    model->TryBuyEvent.Add(this, &IdleProgressionManager::TryBuy);
    return model;
}

// Adds a card, or swaps the config of the card with the same type. A swap keeps the index, so
// _lastUpgradedCardIndex still points to that card, and it leaves the saved level and the count of
// paid levels alone.
void IdleProgressionManager::SetIdleInfo(const Ref<IdleProgressionConfigInfoBase>& info, bool withRefresh) {
    const auto found = std::ranges::find(_currentInfos, info->Type, [](const auto& card) { return card->Type; });
    if (found != _currentInfos.end()) {
        const auto index = static_cast<int>(found - _currentInfos.begin());
        *found = info;
        _progressionModels[index] = CreateModel(*info, index);
    } else {
        _currentInfos.push_back(info);
        _progressionModels.push_back(CreateModel(*info, static_cast<int>(_progressionModels.size())));
        // Starts at the full count, so a new card may be offered for a video at once. With a count
        // of 3, it begins at 3, drops to 0 after a video and needs three paid levels to qualify
        // again.
        _levelUpByCurrencyInTheRowInfos[info->Type] = _config->LevelCountBetweenFreeCards;
        // A card that comes after the saves were read still needs its entry.
        if (_isInitialized && !FindSaveInfo(info->Type))
            SaveInfo(info->Type) = {};
    }
    if (_isInitialized)
        Bind(*info);
    if (withRefresh)
        Refresh();
}

Ref<IdleProgressionConfigInfoBase> IdleProgressionManager::ConfigInfo(IdleProgressionType type) const {
    const auto found = std::ranges::find(_currentInfos, type, [](const auto& card) { return card->Type; });
    return found == _currentInfos.end() ? nullptr : *found;
}

Ref<IdleProgressionUiModel> IdleProgressionManager::GetModelInfo(IdleProgressionType type) const {
    const auto found = std::ranges::find(_progressionModels, type, &IdleProgressionUiModel::Type);
    return found == _progressionModels.end() ? nullptr : Ref<IdleProgressionUiModel>(*found);
}

// Gives the value at the card's current level, or logs an error and returns 0 if the type has no
// config or no saved entry.
float IdleProgressionManager::GetProgressValue(IdleProgressionType type) const {
    const Ref<IdleProgressionConfigInfoBase> info = ConfigInfo(type);
    const ProgressionSaveInfo* saved = FindSaveInfo(type);
    if (!info || !saved) {
        LogError("IdleProgressionManager: the card {} is not in use", EnumName(type));
        return 0;
    }
    return info->Value(saved->Level());
}

// Answers false for anything but the main currency, without looking at a balance.
bool IdleProgressionManager::IsEnoughMoneyToUnlock(std::string_view currencyType, float price) const {
    return currencyType == RewardTypes::CurrencyMain && MainMoneyHandler::Instance()->IsEnoughCurrency(price);
}

// shouldIgnoreAd tells Refresh which kind of lock to show. It is true when the second price cannot
// be paid or a restriction holds, and no video may open such a card. It stays false when only the
// first price or a condition fails, which leaves the card open to a video offer.
bool IdleProgressionManager::CanBuy(const IdleProgressionConfigInfoBase& info, float price,
                                    bool& shouldIgnoreAd) const {
    const bool canPaySecond =
        !info.SpendSettingsWithoutAdSpending || info.SpendSettingsWithoutAdSpending->CanSpendValue(price);
    shouldIgnoreAd = !canPaySecond;
    if (!canPaySecond || !info.SpendSettings->CanSpendValue(price) ||
        !CommonConditionsUtils::IsConditionsSuccess(info.Conditions))
        return false;
    // The entry must exist, since the pointer is not tested; Refresh ensures it by calling
    // SaveInfo before this.
    const int realLevel = FindSaveInfo(info.Type)->RealLevel;
    for (const IdleRestrictDiffInfo& restriction : info.RestrictInfos) {
        const ProgressionSaveInfo* other = FindSaveInfo(restriction.WithType);
        const int otherLevel = other ? other->RealLevel : 0;
        // Real levels are compared, so a reset does not loosen the lock. With LevelDiff 2, a card
        // at 5 is locked while the other is at 3 (5 - 3 = 2) and opens once it reaches 4. Below
        // MinLevel the restriction does not apply.
        if (realLevel - otherLevel >= restriction.LevelDiff && realLevel >= restriction.MinLevel) {
            shouldIgnoreAd = true;
            return false;
        }
    }
    return true;
}

std::string IdleProgressionManager::PriceArgument(const IdleProgressionUiModel& model) const {
    if (model.ShouldSimplifyPrice)
        return StringUtils::BigNumberToString(model.Price, _config->PriceAmountNumbers);
    // Rounded up, so a price of 10.2 reads 11 and the text never promises less than the price;
    // TryBuy passes on the unrounded value.
    return std::to_string(static_cast<long long>(std::ceil(model.Price)));
}

// Works in two passes because a video offer can change a state found in the first: states and
// values come first, then AdDistribution, and only then the price texts, which depend on the final
// state. Listeners are called last, when every model is complete.
void IdleProgressionManager::Refresh() {
    _canSpendMoneyToAnyCard = _canUpgradeAnyCard = false;
    for (size_t i = 0; i < _currentInfos.size(); ++i) {
        const IdleProgressionConfigInfoBase& info = *_currentInfos[i];
        IdleProgressionUiModel& model = *_progressionModels[i];
        const ProgressionSaveInfo saved = SaveInfo(info.Type);
        const int level = saved.Level();
        const float value = info.Value(level);
        float price = 0;
        // Price 0 and LockedMax stand unless the card is below its top level, so the price curve
        // is not evaluated for a finished card.
        IdleProgressionCardState state = IdleProgressionCardState::LockedMax;
        if (!info.IsMaxLevel(level)) {
            price = info.Price(level, *IdleProgressionManagerSaveData::PriceMultiplier);
            bool shouldIgnoreAd = false;
            if (CanBuy(info, price, shouldIgnoreAd)) {
                state = IdleProgressionCardState::Unlocked;
                _canSpendMoneyToAnyCard = _canUpgradeAnyCard = true;
            } else {
                state = shouldIgnoreAd ? IdleProgressionCardState::LockedWithoutAdSpending
                                       : IdleProgressionCardState::Locked;
            }
        }
        model.Price = price;
        model.Value = value;
        model.ValueTextFormat = info.ValueTextFormat;
        if (info.ShouldSimplifyValue)
            model.ValueTextValue = StringUtils::BigNumberToString(value, 3);
        else if (info.ShouldRoundToIntValue)
            model.ValueTextValue = std::to_string(static_cast<long long>(std::ceil(value)));
        else
            model.ValueTextValue = fmt::format("{:.2f}", std::floor(value * 100) / 100);
        model.Level = level;
        model.LevelTextFormat = _config->LevelFormatText;
        // Levels count from 0 but are shown from 1. The real level keeps growing across resets,
        // while the other one follows the price and value curves.
        model.LevelTextValue = std::to_string((_config->ShowRealLevelNumber ? saved.RealLevel : level) + 1);
        model.State = state;
    }
    const float wait = _config->TimeBetweenFreeCards;
    const DateTime now = CommonDateManager::Instance()->Now();
    // The wait must be exceeded, not just reached: with 30, a card becomes free after more than 30
    // seconds. A wait of 0 or less skips the clock, but a video must still be ready.
    if ((wait <= 0 || (now - _lastOpenByAdsDate).TotalSeconds() > wait) &&
        AdvertisementManager::Instance()->CurrentAdvertisement()->IsVideoReady())
        AdDistribution(_config->AdDistributionType);
    for (const std::shared_ptr<IdleProgressionUiModel>& model : _progressionModels) {
        switch (model->State) {
        case IdleProgressionCardState::LockedMax:
            model->PriceText = _config->MaxLevelText;
            break;
        case IdleProgressionCardState::ADS:
            model->PriceText = FormatText(_config->AdLevelText, PriceArgument(*model));
            break;
        default:
            // A finished card also has price 0, but its own case above catches it, so it reads as
            // the maximum and not as free.
            model->PriceText =
                model->Price == 0 ? _config->ZeroPriceFormat : FormatText(_config->PriceFormat, PriceArgument(*model));
        }
    }
    OnRefreshEvent.Raise(Models());
}

// Turns Locked cards into ADS ones, either the last upgraded card alone or all that qualify; the
// type None changes nothing. It raises _canUpgradeAnyCard but not _canSpendMoneyToAnyCard, since a
// video is not a payment.
void IdleProgressionManager::AdDistribution(IdleProgressionAdDistributionType type) {
    auto isEligible = [this](const IdleProgressionUiModel& model) {
        return model.CanUseAdOnNotEnoughCurrency && model.State == IdleProgressionCardState::Locked &&
               _levelUpByCurrencyInTheRowInfos[model.Type] >= _config->LevelCountBetweenFreeCards;
    };
    if (type == IdleProgressionAdDistributionType::LastUpgraded) {
        for (const std::shared_ptr<IdleProgressionUiModel>& model : _progressionModels)
            if (model->Index == _lastUpgradedCardIndex && isEligible(*model)) {
                model->State = IdleProgressionCardState::ADS;
                _canUpgradeAnyCard = true;
                break;
            }
    } else if (type == IdleProgressionAdDistributionType::AllAvailable) {
        for (const std::shared_ptr<IdleProgressionUiModel>& model : _progressionModels)
            if (isEligible(*model)) {
                model->State = IdleProgressionCardState::ADS;
                _canUpgradeAnyCard = true;
            }
    }
}

// Acts on the state that the last Refresh left in the model and does not check price or
// restrictions anew. States other than ADS and Unlocked end in Fail.
void IdleProgressionManager::TryBuy(Ref<IdleProgressionUiModel> model) {
    const Ref<IdleProgressionConfigInfoBase> info = ConfigInfo(model->Type);
    if (!info)
        return;
    switch (model->State) {
    case IdleProgressionCardState::ADS:
        AdvertisementManager::Instance()->ShowVideo({this,
                                                     [this, model](bool isWatched) {
                                                         if (!isWatched || !model)
                                                             return;
                                                         // Time and count are set before SuccessUpgrade,
                                                         // because the refresh inside it reads both and could
                                                         // otherwise offer the next free card straight away.
                                                         // An unfinished video changes neither.
                                                         _lastOpenByAdsDate = CommonDateManager::Instance()->Now();
                                                         _levelUpByCurrencyInTheRowInfos[model->Type] = 0;
                                                         SuccessUpgrade(model);
                                                     }},
                                                    CardVideoPlacement);
        break;
    case IdleProgressionCardState::Unlocked: {
        // Kept aside because a refresh rewrites model->Price, and both payments must ask for the
        // same sum.
        const float price = model->Price;
        info->SpendSettings->TrySpendValue({this,
                                            [this, model, info, price](bool isPaid) {
                                                if (!isPaid || !model)
                                                    return;
                                                if (!info->SpendSettingsWithoutAdSpending)
                                                    return PaidLevel(model);
                                                // The level is given only after this second payment
                                                // succeeds too; a card without a second price has
                                                // already got it above.
                                                info->SpendSettingsWithoutAdSpending->TrySpendValue(
                                                    {this,
                                                     [this, model](bool isSecondPaid) {
                                                         if (isSecondPaid && model)
                                                             PaidLevel(model);
                                                     }},
                                                    price);
                                            }},
                                           price);
        break;
    }
    default:
        Fail(*info);
    }
}

void IdleProgressionManager::Fail(const IdleProgressionConfigInfoBase& info) const {
    TapticManager::Instance()->Impact(info.FailUpdrageImpact);
    if (info.FailUpgradeAudio)
        info.FailUpgradeAudio->PlayAsEffect();
}

// Only paid levels are counted towards the next free one. The count goes up before the refresh in
// SuccessUpgrade, so this very level can make the card eligible.
void IdleProgressionManager::PaidLevel(const Ref<IdleProgressionUiModel>& model) {
    ++_levelUpByCurrencyInTheRowInfos[model->Type];
    SuccessUpgrade(model);
}

void IdleProgressionManager::SuccessUpgrade(const Ref<IdleProgressionUiModel>& model) {
    // Set before IncreaseLevel, whose refresh uses it to pick the card for a LastUpgraded offer.
    // InvokeSuccessUpgrade also comes first, so its listeners still see the old level in the
    // model.
    _lastUpgradedCardIndex = model->Index;
    model->InvokeSuccessUpgrade();
    IncreaseLevel(model->Type);
}

// Raises the level without checking price, state or top level; on the buying path TryBuy has done
// that by state. The refresh precedes OnUpgradeEvent, so listeners find the models already at the
// new level.
void IdleProgressionManager::IncreaseLevel(IdleProgressionType type) {
    ++SaveInfo(type).RealLevel;
    if (const Ref<IdleProgressionConfigInfoBase> info = ConfigInfo(type)) {
        TapticManager::Instance()->Impact(info->UpdrageImpact);
        if (info->UpgradeAudio)
            info->UpgradeAudio->PlayAsEffect();
    }
    Refresh();
    OnUpgradeEvent.Raise(type, GetProgressValue(type));
}

// Moves the offset and leaves RealLevel alone: with RealLevel 12 and ResetLevel 2 the offset
// becomes 10, and 12 - 10 is 2. The price multiplier builds up over resets, so factors of 1.5 and
// 2 make later prices 3 times as high.
void IdleProgressionManager::ResetLevels() {
    for (const Ref<IdleProgressionConfigInfoBase>& info : _currentInfos) {
        ProgressionSaveInfo& saved = SaveInfo(info->Type);
        saved.LevelOffset = saved.RealLevel - info->ResetLevel;
    }
    *IdleProgressionManagerSaveData::PriceMultiplier *=
        _config->PriceMultiplierForIndex(CommonStatisticsManagerData::CompletedLevelsCount->Value());
    Refresh();
}

// Resets one card to zero whatever its ResetLevel says, and leaves the price multiplier as it is.
void IdleProgressionManager::ResetLevelToZero(IdleProgressionType type) {
    ProgressionSaveInfo& saved = SaveInfo(type);
    saved.LevelOffset = saved.RealLevel;
    Refresh();
}

// The first request in a frame refreshes at once, later ones are dropped, and the refresh at the
// end of the frame picks up what they announced. Five balance changes in a frame thus cost two
// refreshes. Direct calls to Refresh, as in IncreaseLevel, do not pass this gate.
void IdleProgressionManager::RequestRefresh() {
    if (!_canRefresh)
        return;
    // Closed before refreshing, so that a request raised by the refresh itself waits for the end of the frame.
    _canRefresh = false;
    Refresh();
    _refreshDelay.Stop();
    _refreshDelay = DelayManager::Instance()->ExecuteInEndOnFrame({this, &IdleProgressionManager::EndOfFrameRefresh});
}

void IdleProgressionManager::EndOfFrameRefresh() {
    // Opened before refreshing, so a request raised during this refresh is served and not lost.
    _canRefresh = true;
    Refresh();
}

} // namespace framework
