// The simple idle cards: what each costs and gives at each level, raised with main money.
#pragma once

#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "framework/scene_kit/feedback/impact_feedback.h"
#include "framework/shell/audio/audio_system_unit.h"

namespace framework {

namespace IdleTypes {
/// The only card with a meaning of its own: it earns while the player is away.
inline constexpr const char* IdleMoneys = "Moneys";
inline constexpr const char* Force = "Force";
inline constexpr const char* Speed = "Speed";
} // namespace IdleTypes

struct IdleLevelInfo {
    float modificator = 0;
    int price = 0;
};

struct IdleCardConfig {
    std::string idleType;
    Ref<Sprite> cardIcon;
    Ref<Sprite> disabledCardIcon;
    std::string name;
    /// The card's slot; the slots of all cards are 0 to n - 1.
    int positionIndex = 0;
    int startPrice = 0;
    int priceChangeValue = 0;
    float startModificator = 0;
    float modificatorChangeValue = 0;
    int maxLevel = 0;
    Ref<ParticleSystem> effectUpgradeUi;
    Ref<ParticleSystem> effectUpgradeIngame;

    int Price(int level) const { return startPrice + priceChangeValue * (level - 1); }
    float Modificator(int level) const { return startModificator + modificatorChangeValue * static_cast<float>(level); }
    /// The last level is never reached: a card is at its top one level before maxLevel.
    bool IsMaxLevel(int level) const { return maxLevel == level + 1; }

    BOOST_DESCRIBE_CLASS(IdleCardConfig, (),
                         (idleType, cardIcon, disabledCardIcon, name, positionIndex, startPrice, priceChangeValue,
                          startModificator, modificatorChangeValue, maxLevel, effectUpgradeUi, effectUpgradeIngame),
                         (), ())
};

class IdleConfig : public Asset {
public:
    std::vector<IdleCardConfig> idleCardConfigs;
    ImpactFeedback levelUpImpact = ImpactFeedback::Medium;
    ImpactFeedback failLevelUpImpact = ImpactFeedback::None;
    Ref<AudioSystemUnit> levelUpCardSound;
    Ref<AudioSystemUnit> failLevelUpCardSound;
    std::string LevelFormatText = "Level {0}";
    /// Seconds between two levels given for a video.
    float TimeBetweenFreeCards = 30;
    /// What a video multiplies the passive income by.
    int idleMoneysAdMultiplier = 3;

    const IdleCardConfig* GetIdleConfig(std::string_view type) const;
    IdleLevelInfo GetIdleLevelInfo(std::string_view type, int level) const;
    static IdleLevelInfo GetIdleLevelInfo(int level, const IdleCardConfig& config);

    /// The slots must be a permutation of 0 to n - 1.
    void Validate() const;

    BOOST_DESCRIBE_CLASS(IdleConfig, (Asset),
                         (idleCardConfigs, levelUpImpact, failLevelUpImpact, levelUpCardSound, failLevelUpCardSound,
                          LevelFormatText, TimeBetweenFreeCards, idleMoneysAdMultiplier),
                         (), ())
};

} // namespace framework
