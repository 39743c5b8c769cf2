/*
 * Redraws the marker over the last tile of the drawn chain, or over an item's target while an item
 * aims. Follow stores the level and draws once; Show then subscribes UpdateCrosshair to tile
 * changes, so the level must arrive before Show. An update reads grid, inventory and player
 * afresh, picks the aim or chain look, then sets texts, loot, position, shake and effect. Both
 * numbers go through CountTo, whose Counter remembers what is on display between updates.
 */
#include "game/hud/fake_player_crosshair_controller.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "framework/camera/camera_controller.h"
#include "framework/ui/screens/screens_manager.h"
#include "framework/utils/math_utils.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/hero/level_player_controller.h"
#include "game/board/level/level.h"
#include "game/board/loot/level_loot_controller.h"
#include "game/board/tiles/bridge_addon.h"
#include "game/board/tiles/damage_addon.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"
#include "game/characters/kinds/player_implementation.h"
#include "game/hud/inventory_ui_controller.h"
#include "game/inventory/inventory_controller.h"

namespace game {

namespace {

constexpr int ShakeLayer = 1;

/// A platform carries the hero over whatever lies on its cell.
int TrapDamageOf(const Chain& chain) {
    // Each trap is rounded before it is added, so two traps of 1.4 give 1 + 1 = 2, not 3. With
    // traps of 2 and 3, the 3 on a cell with a BridgeAddon, the sum is 2.
    int damage = 0;
    for (const ChainLink& link : chain) {
        if (link.Cell->FindAddon<BridgeAddon>())
            continue;
        for (const auto& addon : link.Cell->Addons())
            if (const auto trap = std::dynamic_pointer_cast<DamageAddon>(addon); trap && trap->HasAttack())
                damage += MathUtils::RoundToInt(trap->GetDamageInfo().Damage);
    }
    return damage;
}

} // namespace

void FakePlayerCrosshairController::Follow(const Ref<Level>& level) {
    _currentLevel = level;
    UpdateCrosshair();
}

void FakePlayerCrosshairController::Show() {
    // Without a level, as after Hide, the counters are zeroed and nothing is subscribed.
    ResetCounters();
    if (!_currentLevel)
        return;
    _currentLevel->OnLastTileChanged.Add(this, &FakePlayerCrosshairController::UpdateCrosshair);
    _currentLevel->OnMoveStarts.Add(this, [this] { HideAll(); });
    _inventoryActivateButton->OnClick.Add(this, &FakePlayerCrosshairController::ActivateInventoryButton);
}

void FakePlayerCrosshairController::Hide() {
    // The subscriptions go first, so that no level event reaches UpdateCrosshair, which
    // dereferences _currentLevel, once that is empty.
    HudComponent::Hide();
    _currentLevel = {};
    ResetCounters();
    RefreshEffect(false);
}

void FakePlayerCrosshairController::UpdateCrosshair() {
    const GridController& grid = *_currentLevel->GetGridController();
    const InventoryController& inventory = *_currentLevel->GetInventoryController();
    const bool isAiming = inventory.HasAttackAction();
    const Ref<Tile> tile = isAiming ? inventory.SelectedTile() : grid.LastTile();
    const int points = _currentLevel->PlayerController()->GetPlayerImplementation()->SelectedCaractersCounter();
    // Final and empty tiles are not dead ends; for others the character decides, and IsEmpty is
    // tested before the character is dereferenced. Having no tile counts as a dead end.
    const bool isDeadEnd = !tile || (!tile->IsFinalTile() && !tile->IsEmpty() &&
                                     !tile->TileCharacter()->Implementation()->CanContinueSelection());

    _root->SetActive(static_cast<bool>(tile));
    _inventorySwitchable->SwitchActivity(isAiming);
    _lockSelectionSwitchable->SwitchActivity(isDeadEnd && !isAiming);
    if (isAiming) {
        ShowItemAim();
    } else {
        _aimImage->SetSprite(_defaultAimSprite);
        _aimRotatable->SetRotateVector({0, 0, _defaultAimSpeed});
    }
    _animator->SetFloat("Count", static_cast<float>(points));
    if (!tile) {
        ResetCounters();
        _damageInfoRoot->SetActive(false);
        return;
    }

    RefreshText(points);
    TrySetLoot(points);
    if (isAiming)
        _damageInfoRoot->SetActive(false);
    else
        RefreshDamageInfo();
    PlaceOn(*tile);
    const auto length = std::ssize(grid.SelectedTiles());
    _animator->SetTrigger("Select");
    _animator->SetLayerWeight(ShakeLayer, _crosshairShakeAnimation.Evaluate(static_cast<float>(length)));
    // With the default _playEffectAfter of 10, a chain of 9 has no effect, the tenth cell starts
    // it, and going back to 9 removes it.
    RefreshEffect(length >= _playEffectAfter);
}

void FakePlayerCrosshairController::ShowItemAim() const {
    for (const auto& item : _inventoryUiController->InventoryItems()) {
        const InventoryItemInfo& info = *item->ItemInfo();
        if (!info.IsSelected)
            continue;
        _aimImage->SetSprite(info.AimSprite);
        _inventoryActivateButtonSprite->SetSprite(info.AimButtonSprite);
        _inventoryActivateButtonText->SetText(info.AimButtonText);
        _aimRotatable->SetRotateVector({0, 0, info.AimRotationSpeed});
        // An aim that does not turn would keep the angle at which the last one stopped, so the
        // angle is reset.
        if (std::abs(info.AimRotationSpeed) < 0.001f)
            _aimRotatable->GetSceneObject().SetLocalEulerAngles(Vector3(0));
    }
}

void FakePlayerCrosshairController::ActivateInventoryButton() {
    HideAll();
    _inventoryUiController->ItemActivate();
}

void FakePlayerCrosshairController::PlaceOn(const Tile& tile) const {
    const Ref<SceneObject> point = tile.IsEmpty() ? nullptr : tile.TileCharacter()->CrosshairPoint();
    // The board and the GUI have separate cameras, so the point goes from world to screen through
    // one and back through the other; the local z is then flattened to 0.
    const Vector2 onScreen = _currentLevel->GetCameraController()->CurrentCamera()->WorldToScreenPoint(
        point ? point->Position() : tile.Position());
    _root->SetPosition(ScreensManager::Instance()->GuiCamera()->ScreenToWorldPoint({onScreen, 0}));
    _root->SetLocalPosition({Vector2(_root->LocalPosition()), 0});

    // The item's button stands on a diagonal of the target, which a blast along the row and column leaves in sight,
    // and on the side towards the middle of the screen, so that it never meets the window's edge.
    SceneObject& button = _inventoryActivateButton->GetSceneObject();
    // The offset is read back from the button's last placement, so abs strips the old signs: (-40,
    // 30) becomes (40, 30) for a target in the left half and below three quarters of the height.
    const Vector2 offset = Vector2(button.LocalPosition());
    const float towardsMiddle = onScreen.x > static_cast<float>(Screen::Width()) / 2 ? -1.f : 1.f;
    const float downwards = onScreen.y > static_cast<float>(Screen::Height()) * 0.75f ? -1.f : 1.f;
    button.SetLocalPosition({std::abs(offset.x) * towardsMiddle, std::abs(offset.y) * downwards, 0});
}

void FakePlayerCrosshairController::RefreshText(int newValue) {
    const bool isFinish = _currentLevel->PlayerController()->GetPlayerImplementation()->IsFinishLastTile();
    // The term follows the number shown at each step, not the final value, so the zero term waits
    // until a count down reaches 0. On the final tile the change is instant.
    CountTo(_points, newValue, isFinish, [this, isFinish](int points) {
        _text->SetText(isFinish      ? _finalTileText
                       : points != 0 ? _textFormat
                                     : _zeroPointsTextFormat,
                       FormatArgs{points});
    });
}

void FakePlayerCrosshairController::TrySetLoot(int pointsCount) const {
    const LootInfo* loot = _currentLevel->LootController()->GetLoot(pointsCount);
    if (loot)
        _lootImage->SetSprite(loot->LootSprite);
    _lootImage->SetActive(loot != nullptr);
}

void FakePlayerCrosshairController::RefreshDamageInfo() {
    // The callback runs even when the sum is unchanged, which brings the panel back after aiming
    // hid it. Going from 5 to 0, the panel stays until the count reaches 0.
    CountTo(_damage, TrapDamageOf(_currentLevel->GetGridController()->SelectedTiles()), false, [this](int damage) {
        _damageText->SetText(_damageTextFormat, FormatArgs{damage});
        _damageInfoRoot->SetActive(damage > 0);
    });
}

void FakePlayerCrosshairController::RefreshEffect(bool shouldPlay) {
    if (shouldPlay && !_effect)
        _effect = _effectSpawner->Spawn();
    else if (!shouldPlay && _effect)
        std::exchange(_effect, {})->DestroyEffectImmediate(false);
}

void FakePlayerCrosshairController::CountTo(Counter& counter, int value, bool isInstant,
                                            std::function<void(int)> show) {
    // A new count goes on from the number last shown. A change below 2 is set at once: 3 to 4
    // jumps, 3 to 7 counts over _durationOfAccrual. The setter holds a reference to counter, so
    // pass a member, not a local.
    counter.Counting.Kill();
    const auto set = [&counter, show](int shown) { show(counter.Shown = shown); };
    if (isInstant || std::abs(value - counter.Shown) < 2)
        set(value);
    else
        counter.Counting = Tweens::Count(this, counter.Shown, value, _durationOfAccrual, set).SetUnscaled();
}

// Redraws nothing; the next refresh counts up from 0.
void FakePlayerCrosshairController::ResetCounters() {
    for (Counter* counter : {&_points, &_damage}) {
        counter->Counting.Kill();
        counter->Shown = 0;
    }
}

} // namespace game
