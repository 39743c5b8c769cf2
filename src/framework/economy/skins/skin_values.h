// The vocabulary of skins: how a skin is unlocked, what state it is in, and the records that carry progress toward it.
#pragma once

#include "framework/framework.h"
#include "framework/services/analytics/analytics_keys.h"

namespace framework {

class ISkinReward;

/// How a skin is unlocked. The numbers are saved.
enum class SkinGetType {
    MainCurrency = 0,
    PremiumCurrency = 1,
    ChestRoom = 2,
    Days = 3,
    Level = 4,
    Ads = 5,
    PercentProgress = 6,
    None = 7,
    InApp = 8,
    FacebookFollow = 9,
    InstagramFollow = 10,
    TwitterFollow = 11,
};
BOOST_DESCRIBE_ENUM(SkinGetType, MainCurrency, PremiumCurrency, ChestRoom, Days, Level, Ads, PercentProgress, None,
                    InApp, FacebookFollow, InstagramFollow, TwitterFollow)

enum class SkinState { Locked = 0, Unlocked = 1, Used = 2 };
BOOST_DESCRIBE_ENUM(SkinState, Locked, Unlocked, Used)

namespace SkinRarity {
inline constexpr const char* Common = "common";
inline constexpr const char* Epic = "epic";
} // namespace SkinRarity

/// In a skin, one unlock requirement; in the save, the progress made toward the requirement of that kind.
struct SkinProgressInfo {
    SkinGetType Type = SkinGetType::MainCurrency;
    int Value = 0;

    bool operator==(const SkinProgressInfo&) const = default;

    BOOST_DESCRIBE_CLASS(SkinProgressInfo, (), (Type, Value), (), ())
};

/// What is added to or removed from a skin handler: progress of one kind, or with an amount of 0 the skin itself.
struct SkinValue {
    std::string SkinId;
    SkinProgressInfo Progress;
    /// How it was obtained, as the analytics event reports it.
    std::string UnlockType = "default";
    bool CanAddExisted = false;
    Ref<ISkinReward> Reward;

    SkinValue() = default;
    explicit SkinValue(std::string skinId) : SkinId(std::move(skinId)) {}
    SkinValue(int value, SkinGetType type, std::string unlockType, bool canAddExisted)
        : Progress{type, value}, UnlockType(std::move(unlockType)), CanAddExisted(canAddExisted) {}
    explicit SkinValue(const Ref<ISkinReward>& skin);

    BOOST_DESCRIBE_CLASS(SkinValue, (), (SkinId, Progress, UnlockType, CanAddExisted), (), ())
};

} // namespace framework
