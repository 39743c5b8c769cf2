// The items that act on the hero, at once and without aiming.
#pragma once

#include "framework/scene_kit/feedback/game_impact_info.h"
#include "game/inventory/inventory_item_implementation.h"

namespace game {

class LevelPlayerController;
class VitalityInfo;

/// Worn while its button is selected. It costs a charge when it is lost, and none when it is taken off.
class ArmorImplementation : public InventoryItemImplementation {
public:
    bool CanBuy() const override;
    void Initialize(const Ref<Level>& level, const Ref<InventoryItemInfo>& itemInfo) override;
    void Dispose() override;
    Task Activate() override;

private:
    void Deactivation() override;
    void OnArmorChanged(bool hasArmor);

    GameImpactInfo _armorDamageImpact;

    Ref<LevelPlayerController> _playerController;
    Subscription _armorChanges;

    BOOST_DESCRIBE_CLASS(ArmorImplementation, (InventoryItemImplementation), (), (), (_armorDamageImpact))
};

class HealthInventoryImplementation : public InventoryItemImplementation {
public:
    bool CanBuy() const override;
    void Initialize(const Ref<Level>& level, const Ref<InventoryItemInfo>& itemInfo) override;
    void Dispose() override;
    Task Activate() override;

private:
    int _count = 0;

    Ref<VitalityInfo> _playerHealthVitality;
    Subscription _healthChanges;

    BOOST_DESCRIBE_CLASS(HealthInventoryImplementation, (InventoryItemImplementation), (), (), (_count))
};

} // namespace game
