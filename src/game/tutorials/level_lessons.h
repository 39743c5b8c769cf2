// The lessons of the three training levels.
#pragma once

#include "game/tutorials/tutorial_level_ext.h"

namespace game {

class CompleteLevelUiController;
class FindPathTutorialLevelExt;
class LevelCreateData;
class LevelTargetInfo;

/// What the first two lessons share: they open in a tutorial level of their own, trace a chain, and count the level as
/// won as soon as the hero's first run ends.
class FirstMoveLessonLevelExt : public SelectTilesTutorialLevelExt {
public:
    static constexpr const char* Step1CompletedKey = "finish_attack_step";

protected:
    void FinishImpl(bool isWin) override;
    bool IsTutorial() const override;

    /// The index, in the training location, of the level that it teaches in.
    virtual int LessonLevelIndex() const = 0;
    bool IsLessonOfThisLevel() const override;
    /// Opens the dialogs and the gate.
    void StartFirstDialog(Action dialogCallback);
    void StartDelay(float delay, Action callback);

    float _startDelay = 0.5f, _startTouchTutorDelay = 0.5f;
    RoutineHandle _delay;

private:
    void PlayerOnMoveFinished();

    Subscription _moveEnds;

    BOOST_DESCRIBE_CLASS(FirstMoveLessonLevelExt, (SelectTilesTutorialLevelExt), (), (),
                         (_startDelay, _startTouchTutorDelay))
};

/// Sends the step's analytics event, once for the installation.
void SendFirstAttackStep();

class Level1TutorialLevelExt : public FirstMoveLessonLevelExt {
    int LessonLevelIndex() const override { return 0; }
    void ActivateTutorial() override;
    void ShowTutorialFinish() override;
    void FirstDialog();

    BOOST_DESCRIBE_CLASS(Level1TutorialLevelExt, (FirstMoveLessonLevelExt), (), (), ())
};

/// Points at one cell before the hand starts.
class Level2TutorialLevelExt : public FirstMoveLessonLevelExt {
    int LessonLevelIndex() const override { return 1; }
    void ActivateTutorial() override;
    void ShowTutorialFinish() override;
    void FirstDialog();
    void NextDialog();
    void FirstDialogSecondPart();

    Vector2Int _specialTile{0, 0};

    BOOST_DESCRIBE_CLASS(Level2TutorialLevelExt, (FirstMoveLessonLevelExt), (), (), (_specialTile))
};

/// The third lesson: a traced chain; then a refilled board, a new target and the exit; then the button that skips to
/// the exit. On the way it hides the HUD's top, items and skip button, and gives them back.
class Level3TutorialLevelExt : public SelectTilesTutorialLevelExt {
public:
    static constexpr const char* Step1CompletedKey = "finish_attack_step";

private:
    void FinishImpl(bool isWin) override;
    bool IsTutorial() const override;
    bool IsLessonOfThisLevel() const override;
    void ActivateTutorial() override;
    void ShowTutorialFinish() override;

    void FirstDialog();
    void FirstDialogSecondPart();
    void NextDialog();
    void FinishDialogs();
    Task SecondDialog();
    void SecondDialogSecondPart();
    Task SecondDialogFinish();
    Task ThirdDialog();
    void ThirdDialogSecondPart();
    void PlayerOnMoveFinished();
    void ExitOnReadyFinished();
    void LevelOnFinished(CommonLevelFinishInfo info);
    /// Whether the extension is still bound to `level`, which a step began in.
    bool IsStillIn(const Ref<CommonLevel>& level) const;
    void StartPathHint() const;
    void SetExitPadActive(bool isActive) const;
    void SetTargetTextActive(bool isActive) const;

    Required<LevelTutorialSettings> _arrowTutorial;
    Vector2Int _specialTile{0, 0};
    float _startDelay = 0.5f, _startSelectTileTutorDelay = 0.5f, _updateGridDelay = 0.3f, _showTopPadDelay = 0.3f;
    float _showFinishTutorDelay = 0.5f;
    Required<LevelCreateData> _updateGridData;
    Owned<LevelTargetInfo> _targetInfo;

    Ref<FindPathTutorialLevelExt> _findPathTutorial;
    Ref<CompleteLevelUiController> _finishLevelButton;
    RoutineHandle _startDelayCall;
    Subscription _moveEnds, _exitReady, _levelFinished;

    BOOST_DESCRIBE_CLASS(Level3TutorialLevelExt, (SelectTilesTutorialLevelExt), (), (),
                         (_arrowTutorial, _specialTile, _startDelay, _startSelectTileTutorDelay, _updateGridDelay,
                          _updateGridData, _showTopPadDelay, _targetInfo, _showFinishTutorDelay))
};

} // namespace game
