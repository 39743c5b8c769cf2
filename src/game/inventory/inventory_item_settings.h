// How a kind of item is authored.
#pragma once

#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "framework/scene_kit/feedback/game_impact_info.h"
#include "game/inventory/inventory_item_implementation.h"
#include "game/inventory/inventory_save_data.h"

namespace game {

class InventoryItem;

/// An item's settings and its state in the running level, shared by the controller, the button and the behaviour.
class InventoryItemInfo : public Object {
public:
    /// The charges were changed from outside the panel.
    Event<> OnRefresh;

    InventoryType Type = InventoryType::None;
    Owned<InventoryItemImplementation> Implementation;
    float Price = 0;
    /// At 0 or less, the item is there from the start.
    int UnlockLevel = 0;
    /// The charges that a purchase gives.
    int MaxActivationsCount = 0;
    Ref<Sprite> ActivePadSprite, InactivePadSprite, AvailablePadSprite, ActiveSprite, InactiveSprite, LockedSprite;
    Color DefaultPriceTextColor, AvailablePriceTextColor;
    std::string Description;
    /// The item stays selected after it has acted, and is put back by deselecting it.
    bool CanReturn = false;
    bool CanCancel = false;
    /// Using it is the player's move.
    bool UpdateLevelStateWhenUsed = false;
    /// It acts as soon as it is bought or selected.
    bool ActivateAfterPurchase = false;
    bool SelectAfterPurchase = false, FullSetAfterUnlocking = false;
    GameImpactInfo ActivateImpact, DeactivateImpact, BuyImpact, NoMoneyImpact, UnlockImpact;
    Ref<ParticleSystem> BuyEffect;
    Ref<Sprite> AimSprite, AimButtonSprite;
    std::string AimButtonText;
    float AimRotationSpeed = 0;
    Ref<SceneObject> DescriptionPrefab;
    std::string DescriptionText;

    Ref<InventoryItem> Item;
    int ActivationsCount = 0;
    bool IsLocked = false, IsSelected = false, CanShowDescription = false;

    double CurrentPrice() const { return Price; }
    std::string Id() const { return boost::describe::enum_to_string(Type, ""); }

    BOOST_DESCRIBE_CLASS(InventoryItemInfo, (),
                         (Type, Implementation, Price, UnlockLevel, MaxActivationsCount, ActivePadSprite,
                          InactivePadSprite, AvailablePadSprite, ActiveSprite, InactiveSprite, LockedSprite,
                          DefaultPriceTextColor, AvailablePriceTextColor, Description, CanReturn, CanCancel,
                          UpdateLevelStateWhenUsed, ActivateAfterPurchase, SelectAfterPurchase, FullSetAfterUnlocking,
                          ActivateImpact, DeactivateImpact, BuyImpact, NoMoneyImpact, UnlockImpact, BuyEffect,
                          AimSprite, AimButtonSprite, AimButtonText, AimRotationSpeed, DescriptionPrefab,
                          DescriptionText),
                         (), ())
};

class InventoryItemSettings : public Asset {
public:
    Required<InventoryItem> ItemPrefab;
    Owned<InventoryItemInfo> Info;

    BOOST_DESCRIBE_CLASS(InventoryItemSettings, (Asset), (ItemPrefab, Info), (), ())
};

} // namespace game
