// The curve-driven upgrade cards: each card's price and value over its level, how it is paid, and what keeps it locked.
#pragma once

#include "engine/core/curve.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "framework/economy/prices/spend_settings.h"
#include "framework/scene_kit/feedback/impact_feedback.h"
#include "framework/shell/audio/audio_system_unit.h"
#include "framework/ui/conditions/conditions.h"

namespace framework {

class IdleProgressionUiElement;

enum class IdleProgressionType {
    None = 0,
    PassiveIncome = 1,
    IngameIncome = 2,
    Force = 3,
    Speed = 4,
    NewElement = 5,
    AddMoney = 6,
    Capacity = 7,
    Health = 8
};
BOOST_DESCRIBE_ENUM(IdleProgressionType, None, PassiveIncome, IngameIncome, Force, Speed, NewElement, AddMoney,
                    Capacity, Health)

enum class IdleProgressionCardState {
    None = 0,
    Unlocked = 1,
    Locked = 2,
    LockedMax = 3,
    ADS = 4,
    LockedWithoutAdSpending = 5
};
BOOST_DESCRIBE_ENUM(IdleProgressionCardState, None, Unlocked, Locked, LockedMax, ADS, LockedWithoutAdSpending)

enum class IdleProgressionAdDistributionType { None = 0, LastUpgraded = 1, AllAvailable = 2 };
BOOST_DESCRIBE_ENUM(IdleProgressionAdDistributionType, None, LastUpgraded, AllAvailable)

/// Locks a card while it is `LevelDiff` real levels ahead of another.
struct IdleRestrictDiffInfo {
    IdleProgressionType WithType = IdleProgressionType::None;
    int LevelDiff = 0;
    int MinLevel = -1;

    BOOST_DESCRIBE_CLASS(IdleRestrictDiffInfo, (), (WithType, LevelDiff, MinLevel), (), ())
};

class IdleProgressionConfigInfoBase : public Asset {
public:
    std::string Name;
    IdleProgressionType Type = IdleProgressionType::None;
    Required<SpendSettingsBase> SpendSettings;
    /// A second price, paid after the first; while it cannot be paid no video is offered for the card.
    Ref<SpendSettingsBase> SpendSettingsWithoutAdSpending;
    std::vector<Owned<CommonConditionBase>> Conditions;
    bool IsInfinityProgression = false;
    Curve PriceCurve;
    bool CanUseAdOnNotEnoughCurrency = true;
    bool ShouldSimplifyPrice = true;
    Curve ValueCurve;
    bool ShouldSimplifyValue = true;
    bool ShouldRoundToIntValue = true;
    std::string ValueTextFormat = "{0}";
    int ResetLevel = 0;
    Ref<Sprite> ActiveSprite;
    Ref<Sprite> DisabledSprite;
    Ref<Sprite> BackgroundSprite;
    Ref<Sprite> DisabledBackgroundSprite;
    Ref<IdleProgressionUiElement> UiPrefab;
    std::vector<IdleRestrictDiffInfo> RestrictInfos;
    ImpactFeedback UpdrageImpact = ImpactFeedback::Medium;
    Ref<AudioSystemUnit> UpgradeAudio;
    ImpactFeedback FailUpdrageImpact = ImpactFeedback::Medium;
    Ref<AudioSystemUnit> FailUpgradeAudio;
    Ref<ParticleSystem> EffectUpgradeUi;
    Ref<ParticleSystem> EffectUpgradeIngame;
    bool IsLockedByAd = false;

    float Price(int level, float multiplier) const {
        return PriceCurve.Evaluate(static_cast<float>(level)) * multiplier;
    }
    float Value(int level) const { return ValueForLevel(ValueCurve, level); }
    static float ValueForLevel(const Curve& curve, int level) { return curve.Evaluate(static_cast<float>(level)); }
    /// The last key of the price curve is the top level, unless the card never ends.
    bool IsMaxLevel(int level) const {
        return !IsInfinityProgression && level == static_cast<int>(PriceCurve.LastKey().time);
    }

    BOOST_DESCRIBE_CLASS(IdleProgressionConfigInfoBase, (Asset),
                         (Name, Type, SpendSettings, SpendSettingsWithoutAdSpending, Conditions, IsInfinityProgression,
                          PriceCurve, CanUseAdOnNotEnoughCurrency, ShouldSimplifyPrice, ValueCurve, ShouldSimplifyValue,
                          ShouldRoundToIntValue, ValueTextFormat, ResetLevel, ActiveSprite, DisabledSprite,
                          BackgroundSprite, DisabledBackgroundSprite, UiPrefab, RestrictInfos, UpdrageImpact,
                          UpgradeAudio, FailUpdrageImpact, FailUpgradeAudio, EffectUpgradeUi, EffectUpgradeIngame,
                          IsLockedByAd),
                         (), ())
};

class IdleProgressionConfig : public Asset {
public:
    std::vector<Required<IdleProgressionConfigInfoBase>> Configs;
    std::string MaxLevelText = "MAX";
    std::string PriceFormat = "{0}";
    std::string ZeroPriceFormat = "FREE";
    std::string AdLevelText = "FREE";
    bool ShowRealLevelNumber = true;
    std::string LevelFormatText = "LEVEL {0}";
    /// Seconds between two levels given for a video; 0 or less: no wait.
    float TimeBetweenFreeCards = 30;
    /// The levels of a card paid for before it can be free again.
    int LevelCountBetweenFreeCards = 0;
    int PriceAmountNumbers = -1;
    /// The factor that every reset multiplies the prices by, over the number of levels completed.
    Curve PriceMultiplier;
    IdleProgressionAdDistributionType AdDistributionType = IdleProgressionAdDistributionType::LastUpgraded;

    float PriceMultiplierForIndex(int index) const { return PriceMultiplier.Evaluate(static_cast<float>(index)); }

    /// Every restriction names a card of the list.
    void Validate() const;

    BOOST_DESCRIBE_CLASS(IdleProgressionConfig, (Asset),
                         (Configs, MaxLevelText, PriceFormat, ZeroPriceFormat, AdLevelText, ShowRealLevelNumber,
                          LevelFormatText, TimeBetweenFreeCards, LevelCountBetweenFreeCards, PriceAmountNumbers,
                          PriceMultiplier, AdDistributionType),
                         (), ())
};

} // namespace framework
