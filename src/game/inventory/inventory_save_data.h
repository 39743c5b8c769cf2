// What is remembered of each kind of item between levels.
#pragma once

#include "framework/save/tolmira_save_data.h"
#include "framework/utils/safe_dictionary.h"
#include "game/game.h"

namespace game {

enum class InventoryType { None, Sniper, Bomb, Armor, Hp };
BOOST_DESCRIBE_ENUM(InventoryType, None, Sniper, Bomb, Armor, Hp)

struct InventoryInfo {
    /// The new-item dot is due.
    bool IsNotification = false;
    /// No level's card has introduced the item yet.
    bool CanShowDescription = true;
    bool IsLocked = false;
    int UseCount = 0;

    BOOST_DESCRIBE_CLASS(InventoryInfo, (), (IsNotification, CanShowDescription, IsLocked, UseCount), (), ())
};

class InventorySaveData : public TolmiraSaveData {
public:
    static inline AppStatic<SafeDictionary<InventoryType, InventoryInfo>> Items;

    void LoadFinish() override {
        for (auto& [type, item] : *Items)
            KeepWithin(fmt::format("Items.{}.UseCount", EnumName(type)), item.UseCount, 0, LargestCount);
    }

    BOOST_DESCRIBE_CLASS(InventorySaveData, (), (Items), (), ())
};

} // namespace game
