#pragma once

#include "engine/tween/tween.h"
#include "game/game.h"

namespace game {

class InventoryItemInfo;
class Level;
class Tile;

/// What a kind of item does. It belongs to the item's settings, so one object serves level after level.
class InventoryItemImplementation : public Object {
public:
    /// The action and its reload are over.
    Event<Ref<InventoryItemInfo>> OnFinished;
    Event<float> OnProgressChanged;
    Event<Ref<Tile>> OnSelectedTileChanged;

    virtual bool UseDefaultReloadTime() const { return true; }
    virtual bool CanBuy() const { return !_inProgress; }
    /// False for an item that aims and has found no cell to aim at.
    virtual bool CanActivate() const { return true; }
    virtual void Buy() {}
    virtual void ChangeSelectTile(Ref<Tile> /*tile*/) {}
    virtual void Initialize(const Ref<Level>& level, const Ref<InventoryItemInfo>& itemInfo);
    virtual void Dispose();
    virtual void SetSelected(bool isSelected);
    virtual Task Activate();
    virtual void Notification() {}

    bool InProgress() const { return _inProgress; }
    float Progress() const { return _progress; }

protected:
    virtual void Activation() {}
    virtual void Deactivation() {}
    virtual void FinishEvent();
    /// Runs the reload, which ends with FinishEvent.
    void StartProgress(float time);
    /// An action asks this after each wait, since the player may leave the level meanwhile.
    bool IsStillIn(const Ref<Level>& level) const;

    Ref<Level> _level;
    Ref<InventoryItemInfo> _itemInfo;
    bool _isSelected = false;

private:
    void SetProgress(float progress);

    float _reloadTime = 0;

    bool _inProgress = false;
    float _progress = 0;
    Tween _progressTweener;
    Subscription _targetChanges;

    BOOST_DESCRIBE_CLASS(InventoryItemImplementation, (), (), (), (_reloadTime))
};

} // namespace game
