// The lesson of an item, in the level in which it unlocks.
#pragma once

#include "game/inventory/inventory_save_data.h"
#include "game/tutorials/tutorial_level_ext.h"

namespace game {

class FindPathTutorialLevelExt;
class InventoryItem;
class InventoryUiController;

/// Points at the new item's button and keeps the others from touches, until the item has been chosen and has acted.
/// There is one for each item that is taught; an item that stays selected after it acts (armour) never reports its
/// action's end, so it cannot be taught this way.
class InventoryTutorialLevelExt : public TutorialLevelExt {
private:
    void InitializeImpl() override;
    void FinishImpl(bool isWin) override;
    bool IsTutorial() const override;
    void ActivateTutorial() override;
    void ShowTutorialFinish() override;

    void FirstDialog();
    void NextDialog();
    void FinishDialogs();
    void InventoryOnUnlockItem(Ref<InventoryItem> item);
    void ItemOnSelected(Ref<InventoryItem> item, bool isSelected);
    void InventoryOnItemActionFinished();
    void SetInputLocked(bool isLocked, bool isTaughtLocked) const;

    float _startTutorDelay = 0.3f;
    InventoryType _inventotyType = InventoryType::None;

    bool _canShowTutor = false;
    Ref<InventoryItem> _item;
    std::vector<Ref<InventoryItem>> _items;
    Ref<LevelTutorialPopup> _tutorPopup;
    Ref<InventoryUiController> _inventoryUiController;
    Ref<FindPathTutorialLevelExt> _findPathTutorial;
    RoutineHandle _delay;
    Subscription _unlocks, _selections, _actionEnds;

    BOOST_DESCRIBE_CLASS(InventoryTutorialLevelExt, (TutorialLevelExt), (), (), (_startTutorDelay, _inventotyType))
};

} // namespace game
