// The marker on the last cell of the chain that is being drawn.
#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "framework/scene_kit/feedback/effects.h"
#include "framework/scene_kit/movers.h"
#include "framework/ui/widgets/switchable_ui_element_base.h"
#include "framework/ui/widgets/text_universal.h"
#include "game/hud/game_screen.h"

namespace game {

class Tile;

/// Tells what the chain is worth: its points, the loot that it earns, what its traps cost, and whether it can go on.
/// While an item aims, it marks the target instead, and carries the button that uses the item.
class FakePlayerCrosshairController : public HudComponent {
public:
    void Show() override;
    void Hide() override;
    void HideAll() const { _root->SetActive(false); }
    void UpdateCrosshair();

private:
    /// A shown number, which counts its way over a jump.
    struct Counter {
        int Shown = 0;
        Tween Counting;
    };

    void Follow(const Ref<Level>& level) override;
    void ActivateInventoryButton();
    void ShowItemAim() const;
    void PlaceOn(const Tile& tile) const;
    void RefreshText(int newValue);
    void TrySetLoot(int pointsCount) const;
    void RefreshDamageInfo();
    void RefreshEffect(bool shouldPlay);
    void CountTo(Counter& counter, int value, bool isInstant, std::function<void(int)> show);
    void ResetCounters();

    Required<SceneObject> _root;
    Required<TextUniversal> _text;
    /// Given the trigger "Select" and the float "Count"; its second layer is the shake.
    Required<Animator> _animator;
    Required<Image> _aimImage, _lootImage;
    Required<Sprite> _defaultAimSprite;
    Required<RotatableGameObject> _aimRotatable;
    float _defaultAimSpeed = 0;
    /// The shake's weight, by the chain's length.
    Curve _crosshairShakeAnimation;
    Required<EffectSpawner> _effectSpawner;
    /// The chain length from which the effect plays.
    int _playEffectAfter = 10;
    float _durationOfAccrual = 0.5f;
    /// Terms, each given the number.
    std::string _textFormat, _zeroPointsTextFormat, _finalTileText, _damageTextFormat;
    Required<SwitchableUiElementBase> _lockSelectionSwitchable;
    Required<SceneObject> _damageInfoRoot;
    Required<TextUniversal> _damageText;
    Required<InventoryUiController> _inventoryUiController;
    Required<SwitchableUiElementBase> _inventorySwitchable;
    Required<Button> _inventoryActivateButton;
    Required<Image> _inventoryActivateButtonSprite;
    Required<TextUniversal> _inventoryActivateButtonText;

    Ref<Level> _currentLevel;
    std::shared_ptr<SpawnedEffect> _effect;
    Counter _points, _damage;

    BOOST_DESCRIBE_CLASS(FakePlayerCrosshairController, (HudComponent), (), (),
                         (_root, _text, _animator, _aimImage, _lootImage, _defaultAimSprite, _aimRotatable,
                          _defaultAimSpeed, _crosshairShakeAnimation, _effectSpawner, _playEffectAfter,
                          _durationOfAccrual, _textFormat, _zeroPointsTextFormat, _finalTileText, _damageTextFormat,
                          _lockSelectionSwitchable, _damageInfoRoot, _damageText, _inventoryUiController,
                          _inventorySwitchable, _inventoryActivateButton, _inventoryActivateButtonSprite,
                          _inventoryActivateButtonText))
};

} // namespace game
