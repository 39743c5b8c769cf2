// The overlay through which a lesson talks to the player.
#pragma once

#include "engine/tween/tween.h"
#include "framework/scene_kit/feedback/game_impact_info.h"
#include "framework/scene_kit/input/common_input_reader.h"
#include "framework/ui/screens/popup_base.h"
#include "framework/ui/tutorial/common_tutorial_config.h"
#include "game/hud/dialog_tutor_item.h"

namespace game {

/// One run of dialogs.
struct DialogTutorialInfo {
    std::vector<DialogTutorItemInfo> Dialogs;

    BOOST_DESCRIBE_CLASS(DialogTutorialInfo, (), (Dialogs), (), ())
};

class LevelTutorialSettings : public CommonTutorialConfig {
public:
    const std::vector<DialogTutorialInfo>& DialogTutorials() const { return _dialogTutorials; }

private:
    std::vector<DialogTutorialInfo> _dialogTutorials;

    BOOST_DESCRIBE_CLASS(LevelTutorialSettings, (CommonTutorialConfig), (), (), (_dialogTutorials))
};

struct LevelTutorialPopupShowInfo : ScreenBaseShowInfo {
    std::vector<DialogTutorItemInfo> DialogInfos;
    /// When the last dialog is tapped away.
    Action FinishDialogsCallback;
    /// When any dialog but the first has come up.
    Action DialogCallback;
};

/// Speech bubbles that a touch advances, and a hand that shows where to draw.
class LevelTutorialPopup : public PopupBase {
public:
    void Create() override;
    void Initialize(const ShowInfoPtr& data) override;

    /// Starts another run of dialogs, with the callbacks that it was shown with.
    void RefreshDialogs(std::vector<DialogTutorItemInfo> dialogInfos);
    void NextDialog();
    /// The last bubble stays up until this is called.
    void HideDialog();
    /// Locked, the popup lets touches through to what lies below it.
    void SetLockInput(bool isLock);

    /// Slides the hand between two points of the UI's world.
    void ShowSelectTutor(Vector3 startPosition, Vector3 endPosition, float time, bool isHideOnFinished,
                         bool isForceShow);
    void HideSelectTutor(bool isForce);

private:
    void Hide() override;
    void ShowCurrentDialog();
    void StopListening();

    /// One hears touches on the board, and the other those on `_inputImage`.
    Required<CommonInputReader> _input, _tutorInput;
    Required<ButtonPointerListener> _inputImage;
    Required<DialogTutorItem> _upDialogTutorItem, _downDialogTutorItem;
    Required<RectTransform> _handRoot;
    Required<DynamicUiElementsSequence> _handDynamic;
    GameImpactInfo _nextDialogImpact;

    std::vector<DialogTutorItemInfo> _dialogInfos;
    size_t _currentIndex = 0;
    Action _finishDialogsCallback, _dialogCallback;
    Ref<DialogTutorItem> _currentDialog;
    Tween _selectMoveTweener;

    BOOST_DESCRIBE_CLASS(LevelTutorialPopup, (PopupBase), (), (),
                         (_input, _tutorInput, _inputImage, _upDialogTutorItem, _downDialogTutorItem, _handRoot,
                          _handDynamic, _nextDialogImpact))
};

} // namespace game
