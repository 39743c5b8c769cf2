// One simple idle card: what it shows, and what the controller last worked out for it.
#pragma once

#include "framework/economy/idle/idle_config.h"

namespace framework {

enum class IdleCardStates { Unlocked = 0, Locked = 1, LockedMax = 2, ADS = 3 };
BOOST_DESCRIBE_ENUM(IdleCardStates, Unlocked, Locked, LockedMax, ADS)

struct IdleCardStaticData {
    std::string type;
    Ref<Sprite> icon;
    Ref<Sprite> disabledIcon;
    std::string headerText;
    /// The format of the level label.
    std::string levelText;
    int index = 0;
    Ref<ParticleSystem> effectUpgradeUi;
    Ref<ParticleSystem> effectUpgradeIngame;
};

struct IdleCardUpdateData {
    IdleCardStates state = IdleCardStates::Locked;
    /// The level as the player counts it, from 1.
    int levelValue = 0;
    std::string priceText;
};

class IdleCardDynamicData {
public:
    IdleCardStates state = IdleCardStates::Locked;
    int level = 0;
    int price = 0;

    void Set(IdleCardStates newState, int newLevel, int newPrice) {
        state = newState;
        level = newLevel;
        price = newPrice;
    }
    IdleCardUpdateData GetUpdateData() const;
};

class IdleCard : public Object {
public:
    /// The controller answers a press through it.
    Event<Ref<IdleCard>> TryBuyCardEvent;
    IdleCardStaticData staticData;
    IdleCardDynamicData dynamicData;

    /// False, with nothing raised, while the card cannot be bought.
    bool TryBuyCard();
};

} // namespace framework
