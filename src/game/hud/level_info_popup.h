// The card that opens a level.
#pragma once

#include "engine/tween/tween.h"
#include "framework/ui/screens/popup_base.h"
#include "game/hud/level_target_ui.h"

namespace game {

struct LevelInfoPopupShowInfo : ScreenBaseShowInfo {
    int LevelNumber = 0;
    Ref<game::Level> Level;
    /// A term, given the level's number.
    std::string LevelTextFormat;
    /// A term saying what is new in the level, or empty for the card's usual line.
    std::string LevelGoalText;
    std::vector<Ref<LevelTargetInfo>> Infos;
    /// The picture of an item that the level introduces, its term, and where in the world its button is.
    Ref<SceneObject> InventoryDescriptionPrefab;
    std::string InventoryDescriptionText;
    Vector3 InventoryTargetPosition{0};
};

/// Shows the level's number and targets. The first turn waits for its button.
class LevelInfoPopup : public PopupBase {
public:
    void Create() override;
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;

private:
    void Hide() override;
    void CloseButtonOnClick();
    void Finish();

    Required<Button> _closeButton;
    Required<LevelTargetUiElementBase> _targetPrefab, _bossTargetPrefab, _stateBossTargetPrefab;
    Required<SceneObject> _itemsRoot;
    Required<TextUniversal> _levelNumberText;
    GameObjectsSwitcher _inventorySwitchable;
    Required<SceneObject> _inventoryItemRoot;
    Required<TextUniversal> _inventoryDescriptionText;
    /// The line about the gate. A training level's lesson ends it with the first chain, so there it is hidden.
    Ref<SceneObject> _exitText;
    /// The line under the title, and the term it shows when the level says nothing of its own.
    Ref<TextUniversal> _goalText;
    std::string _defaultGoalText;
    /// The item's flight to its button.
    float _moveTime = 0;
    Curve _xMoveCurve, _yMoveCurve;

    Ref<Level> _level;
    LevelTargetUiElements _items;
    Ref<SceneObject> _inventoryItem;
    Vector3 _inventoryTargetPosition{0};
    Tween _xTweener, _yTweener;
    int _tutorLevelsCount = 0;

    BOOST_DESCRIBE_CLASS(LevelInfoPopup, (PopupBase), (), (),
                         (_closeButton, _targetPrefab, _bossTargetPrefab, _stateBossTargetPrefab, _itemsRoot,
                          _levelNumberText, _inventorySwitchable, _inventoryItemRoot, _inventoryDescriptionText,
                          _exitText, _goalText, _defaultGoalText, _moveTime, _xMoveCurve, _yMoveCurve))
};

} // namespace game
