/*
 * Runs the life cycle shared by all item behaviours: selection, target tracking, activation and a
 * timed reload. While selected, it passes the controller's target changes to the virtual
 * ChangeSelectTile. The reload tween reports progress and ends in FinishEvent, which raises
 * OnFinished.
 */
#include "game/inventory/inventory_item_implementation.h"

#include "engine/tween/tweens.h"
#include "game/board/level/level.h"
#include "game/board/tiles/tile.h"
#include "game/inventory/inventory_controller.h"

namespace game {

void InventoryItemImplementation::Initialize(const Ref<Level>& level, const Ref<InventoryItemInfo>& itemInfo) {
    _level = level;
    _itemInfo = itemInfo;
    // A level left in mid-action would otherwise make CanBuy refuse in the next one.
    _inProgress = _isSelected = false;
}

void InventoryItemImplementation::Dispose() {
    _progressTweener.Kill();
    _targetChanges.Cancel();
    _level = {};
}

void InventoryItemImplementation::SetSelected(bool isSelected) {
    _isSelected = isSelected;
    // Cancelled on every call, so selecting twice does not leave two subscriptions.
    _targetChanges.Cancel();
    if (!_level)
        return;
    if (!isSelected)
        return Deactivation();
    InventoryController& inventory = *_level->GetInventoryController();
    // The current cell is handed over first, so Activation already knows the target.
    ChangeSelectTile(inventory.SelectedTile());
    _targetChanges = inventory.OnTrySelectTileChanged.Add(this, [this](Ref<Tile> tile) { ChangeSelectTile(tile); });
    Activation();
}

Task InventoryItemImplementation::Activate() {
    _inProgress = true;
    // An override that returns false must call StartProgress itself, or _inProgress stays set.
    if (UseDefaultReloadTime())
        StartProgress(_reloadTime);
    return {};
}

void InventoryItemImplementation::StartProgress(float time) {
    _progressTweener.Kill();
    _progressTweener = Tweens::FromTo(_level, 0.f, 1.f, time, [this](float progress) { SetProgress(progress); })
                           .SetEase(Curve::Linear())
                           .OnComplete({this, [this] { FinishEvent(); }});
}

void InventoryItemImplementation::FinishEvent() {
    _progressTweener.Kill();
    SetProgress(1);
    _inProgress = false;
    OnFinished.Raise(_itemInfo);
}

void InventoryItemImplementation::SetProgress(float progress) {
    _progress = progress;
    OnProgressChanged.Raise(progress);
}

// Without the first test, an empty argument would match the _level that Dispose clears.
bool InventoryItemImplementation::IsStillIn(const Ref<Level>& level) const {
    return level && level == _level;
}

} // namespace game
