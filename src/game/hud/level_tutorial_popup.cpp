/*
 * Steps through a list of dialogs one touch at a time, drawing each in the upper or the lower
 * bubble, and separately slides a pointing hand across the screen. RefreshDialogs subscribes both
 * input readers to NextDialog, which moves the index on; ShowCurrentDialog then draws that entry
 * or, past the end, stops listening and reports the finish. Hiding the popup drops the callbacks
 * and subscriptions and kills the hand's tween.
 */
#include "game/hud/level_tutorial_popup.h"

#include "engine/tween/tweens.h"
#include "framework/scene_kit/mono_behaviour_utils.h"

namespace game {

void LevelTutorialPopup::Create() {
    PopupBase::Create();
    _upDialogTutorItem->Initialize();
    _downDialogTutorItem->Initialize();
    _handDynamic->Create();
    _handDynamic->ForceSetTargetValue(AnimationTargetValueType::Start);
}

void LevelTutorialPopup::Initialize(const ShowInfoPtr& data) {
    PopupBase::Initialize(data);
    SetLockInput(true);
    _upDialogTutorItem->Hide(true);
    _downDialogTutorItem->Hide(true);
    _currentDialog = {};
    if (const auto info = std::dynamic_pointer_cast<LevelTutorialPopupShowInfo>(data)) {
        _finishDialogsCallback = info->FinishDialogsCallback;
        _dialogCallback = info->DialogCallback;
        RefreshDialogs(info->DialogInfos);
    }
}

void LevelTutorialPopup::Hide() {
    PopupBase::Hide();
    _finishDialogsCallback = _dialogCallback = {};
    StopListening();
    HideSelectTutor(true);
    _upDialogTutorItem->Dispose();
    _downDialogTutorItem->Dispose();
    _handDynamic->Close();
}

void LevelTutorialPopup::RefreshDialogs(std::vector<DialogTutorItemInfo> dialogInfos) {
    SetLockInput(true);
    // Handlers of a run still in progress go first. Subscribed twice, the popup would skip a
    // dialog on each touch.
    StopListening();
    for (const auto& reader : {_input, _tutorInput}) {
        reader->Initialize();
        reader->OnPointerDownEvent.Add(this, [this](Vector2) { NextDialog(); });
    }
    _dialogInfos = std::move(dialogInfos);
    _currentIndex = 0;
    ShowCurrentDialog();
}

void LevelTutorialPopup::NextDialog() {
    _nextDialogImpact.Impact();
    ++_currentIndex;
    ShowCurrentDialog();
}

void LevelTutorialPopup::ShowCurrentDialog() {
    // The callbacks run as copies, because they may hide the popup, which clears them.
    if (_currentIndex >= _dialogInfos.size()) {
        // Listening stops before the callback, since the callback may start a new run through
        // RefreshDialogs, and stopping afterwards would remove that run's handlers.
        StopListening();
        SetLockInput(true);
        Action{_finishDialogsCallback}();
        return;
    }

    DialogTutorItemInfo info = _dialogInfos[_currentIndex];
    // The flag is set on a copy, so the stored list stays as it was given. With three dialogs,
    // index 2 is the last, as 2 + 1 == 3.
    info.IsLastDialog = _currentIndex + 1 == _dialogInfos.size();
    SetLockInput(!info.UseTutorInput);
    const Ref<DialogTutorItem> bubble = info.IsUpDialog ? _upDialogTutorItem : _downDialogTutorItem;
    // Two dialogs in a row on the same side reuse the open bubble; only a change of side hides the
    // old one.
    if (bubble != _currentDialog)
        HideDialog();
    _currentDialog = bubble;
    bubble->Show(info);
    if (_currentIndex > 0)
        Action{_dialogCallback}();
}

void LevelTutorialPopup::HideDialog() {
    // The exchange empties _currentDialog, so a second call finds nothing to hide.
    if (const Ref<DialogTutorItem> bubble = std::exchange(_currentDialog, {}))
        bubble->Hide(false);
}

void LevelTutorialPopup::SetLockInput(bool isLock) {
    if (isLock && _inputImage->PointersCounts() > 0)
        _inputImage->ForcePointerUp();
    _inputImage->SetActive(!isLock);
}

void LevelTutorialPopup::StopListening() {
    for (const auto& reader : {_input, _tutorInput}) {
        reader->OnPointerUp();
        reader->Dispose();
        reader->OnPointerDownEvent.RemoveAll(this);
    }
}

void LevelTutorialPopup::ShowSelectTutor(Vector3 startPosition, Vector3 endPosition, float time, bool isHideOnFinished,
                                         bool isForceShow) {
    _handDynamic->AnimateShow({}, isForceShow);
    _handRoot->SetAnchoredPosition(MonoBehaviourUtils::GetScreenAnchoredPosition(startPosition));
    // The earlier slide is killed first, so that two tweens don't pull the hand at once.
    _selectMoveTweener.Kill();
    const Vector3 end{MonoBehaviourUtils::GetScreenAnchoredPosition(endPosition), 0};
    _selectMoveTweener = Tweens::AnchoredMove(&_handRoot->GetSceneObject(), end, time).SetEase(Ease::Linear);
    if (isHideOnFinished)
        _selectMoveTweener.OnComplete({this, [this] { HideSelectTutor(false); }});
}

void LevelTutorialPopup::HideSelectTutor(bool isForce) {
    _selectMoveTweener.Kill();
    _handDynamic->AnimateHide({}, isForce);
}

} // namespace game
