// The scripted lessons of the first levels, and what they share: a tutorial to show, and a hand that draws a chain.
#pragma once

#include "framework/ui/tutorial/common_tutorial_manager.h"
#include "game/hud/level_tutorial_popup.h"
#include "game/level_extensions/level_extension_base.h"

namespace framework {
class CommonTutorialMaskPopup;
}

namespace game {

class Tile;

/// Binds one tutorial to the levels: it asks the tutorial manager whether the tutorial is still due, decides when the
/// lesson starts, and shows, completes or hides its mask.
class TutorialLevelExt : public LevelExtensionBase {
protected:
    bool CanRefresh() const override;
    void RefreshImpl(float deltaTime) override;
    void InitializeImpl() override;
    void FinishImpl(bool isWin) override;

    /// Whether the lesson should start now.
    virtual bool IsTutorial() const { return !_isTutorialActivated; }
    /// Whether the level cannot be played without the lesson, which is then due as long as the level is not won.
    virtual bool IsLessonOfThisLevel() const { return false; }
    virtual void RefreshTutorial(float /*deltaTime*/) {}
    virtual void InitializePreTutorial() {}
    virtual void InitializeCompletedTutorial() {}
    virtual void ActivateTutorial() {}
    /// Empty for the own tutorial. Nothing happens when the manager refuses it.
    virtual Task ShowTutorial(Ref<LevelTutorialSettings> tutorial);
    virtual void ShowTutorialFinish() { _isTutorialShow = true; }
    virtual void ProcessComplete() {}

    /// Moves the mask to one of the own tutorial's steps.
    void RefreshStep(int step) const;
    /// Empty for the own tutorial.
    void HideTutorial(Ref<LevelTutorialSettings> tutorial);
    void Complete(bool shouldHide);
    void TryActivateTutorial();
    void SwitchPopupAvailable(bool isAvailable) const;
    /// The own tutorial's step `step`, whose position code may set.
    CommonTutorialUiInfo& UiInfo(int step) const { return _tutorial->UiInfos().at(step); }
    const std::vector<DialogTutorItemInfo>& Dialogs(int group) const {
        return _tutorial->DialogTutorials().at(group).Dialogs;
    }
    /// Where a cell of the board lies in the world of the UI.
    Vector3 CellInUi(Vector2Int coords) const;

    Required<LevelTutorialSettings> _tutorial;
    int _dialog = -1, _part = -1;
    Ref<CommonTutorialMaskPopup> _popup;
    bool _isTutorialActivated = false, _isTutorial = false, _isTutorialShow = false;

private:
    void ManagerOnCanceled(Ref<CommonTutorialConfig> config);
    void ManagerOnCompleted(Ref<CommonTutorialConfig> config);
    void Activate();

    BOOST_DESCRIBE_CLASS(TutorialLevelExt, (LevelExtensionBase), (), (), (_tutorial))
};

/// A hand that traces a fixed chain, and a gate that keeps the hero from running a shorter one.
class SelectTilesTutorialLevelExt : public TutorialLevelExt {
public:
    /// The traced chain, from the hero's cell.
    const std::vector<Vector2Int>& SelectTiles() const { return _selectTiles; }
    /// The cells that a chain must hold before the hero may run it; 0 when the gate is open.
    int GateLength() const { return _isGateOn ? _selectEnemyCount : 0; }

protected:
    void FinishImpl(bool isWin) override;
    void ActivateTutorial() override;

    void ShowSelectTileTutor(float showDelay);
    void StopSelectTutor();
    void SetActiveSelectTileTutor(bool isActive);
    void HidePopup();
    /// Opens the dialog popup with one group of the own tutorial's dialogs.
    void OpenDialogs(int group, Action finishCallback, Action dialogCallback = {});

    Ref<LevelTutorialPopup> _tutorPopup;

private:
    void GridOnLineChanged();

    std::vector<Vector2Int> _selectTiles;
    float _enableDurationOnLastTile = 1, _disableTutorDuration = 1, _showTutorDelayAfterPlayerInput = 1;
    float _handSpeed = 2;

    std::vector<Ref<Tile>> _tiles;
    int _selectEnemyCount = 0;
    bool _isGateOn = false;
    RoutineHandle _handRoutine;
    Subscription _lineChanges;

    BOOST_DESCRIBE_CLASS(SelectTilesTutorialLevelExt, (TutorialLevelExt), (), (),
                         (_selectTiles, _enableDurationOnLastTile, _disableTutorDuration,
                          _showTutorDelayAfterPlayerInput, _handSpeed))
};

/// Where a point of the board's world lies in the world of the UI.
Vector3 WorldInUi(const Level& level, Vector3 position);

/// Shows the dialog popup afresh with these dialogs and callbacks.
Ref<LevelTutorialPopup> OpenDialogPopup(std::vector<DialogTutorItemInfo> dialogs, Action finishCallback,
                                        Action dialogCallback = {});

/// After `delay`, the hand of `popup` traces the chain through `cells` (the hero's first) while its lines grow behind
/// it, holds the whole chain for `holdTime`, and starts again `repeatDelay` later, until the routine is stopped.
Routine TraceChain(Ref<LevelTutorialPopup> popup, Ref<Level> level, RecycledVector<Ref<Tile>> cells, float delay,
                   float handSpeed, float holdTime, float repeatDelay);

} // namespace game
