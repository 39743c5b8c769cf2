/*
 * Shows one dialog bubble, and reuses it for the lines that follow. Whether it is already showing
 * decides between the opening animation and the update one.
 */
#include "game/hud/dialog_tutor_item.h"

namespace game {

void DialogTutorItem::Initialize() {
    _isShowed = false;
    for (DynamicUiElementsSequence* sequence : Sequences())
        sequence->Create();
    _showHideArrowDynamic->ForceSetTargetValue(AnimationTargetValueType::Start);
    SetActive(false);
}

void DialogTutorItem::Dispose() const {
    for (DynamicUiElementsSequence* sequence : Sequences())
        sequence->Close();
}

void DialogTutorItem::Show(const DialogTutorItemInfo& info) {
    _rectTransform->SetAnchoredPosition(info.Position);
    _text->SetText(info.Text);
    const bool isUpdate = std::exchange(_isShowed, true);
    SetActive(true);
    (isUpdate ? _updateDynamic : _showHideDynamic)->AnimateShow();

    // The last line has no arrow. If it is also the first, the arrow is hidden at once, otherwise
    // with its animation.
    if (info.IsLastDialog) {
        _loopArrowDynamic->AnimateHide({}, true);
        _showHideArrowDynamic->AnimateHide({}, !isUpdate);
    } else if (!isUpdate) {
        // The loop starts from the callback, after the arrow has appeared.
        _showHideArrowDynamic->AnimateShow({this, &DialogTutorItem::StartArrowLoopAnimation});
    }
    _animator->SetTrigger("Talking");
}

void DialogTutorItem::Hide(bool isForce) {
    _isShowed = false;
    // Deactivated only when the animation ends, or it would not be seen.
    _showHideDynamic->AnimateHide({this, [this] { SetActive(false); }}, isForce);
}

} // namespace game
