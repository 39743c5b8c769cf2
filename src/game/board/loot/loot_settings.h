// What a chain earns, and what a piece of loot gives.
#pragma once

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"
#include "framework/values/min_max.h"
#include "game/characters/damage_info.h"

namespace game {

struct LootInfo {
    Required<Character> LootPrefab;
    Ref<Sprite> LootSprite;
    /// The chain length from which it applies.
    int TargetsCount = 0;
    /// Its place in the table, counted from 1; known once it has been looked up.
    int Index = 0;

    BOOST_DESCRIBE_CLASS(LootInfo, (), (LootPrefab, LootSprite, TargetsCount), (), ())
};

class LootSettings : public Asset {
public:
    /// The first entry with the highest count that is reached, or null. Each entry that leads on the way is given
    /// its place.
    const LootInfo* GetLootPrefab(int targetsCount) {
        LootInfo* best = nullptr;
        for (size_t index = 0; index < _infos.size(); ++index) {
            LootInfo& info = _infos[index];
            if (info.TargetsCount <= targetsCount && (!best || info.TargetsCount > best->TargetsCount)) {
                best = &info;
                best->Index = static_cast<int>(index) + 1;
            }
        }
        return best;
    }

private:
    std::vector<LootInfo> _infos;

    BOOST_DESCRIBE_CLASS(LootSettings, (Asset), (), (), (_infos))
};

struct LootRewardInfo {
    /// "Main", "Build", "Health", "InventorySniperBullet", "InventoryBomb" or "Armor".
    std::string Type;
    float Reward = 0;
    /// How many icons fly. With none, nothing is given.
    MinMaxInt Count;
    /// Before a "Health" reward flies.
    float Delay = 0;

    BOOST_DESCRIBE_CLASS(LootRewardInfo, (), (Type, Reward, Count, Delay), (), ())
};

class LootRewardSettings : public Asset {
public:
    const LootRewardInfo& Info() const { return _info; }

private:
    LootRewardInfo _info;

    BOOST_DESCRIBE_CLASS(LootRewardSettings, (Asset), (), (), (_info))
};

} // namespace game
