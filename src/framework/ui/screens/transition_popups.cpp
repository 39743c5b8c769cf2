/*
 * Takes a cover from show to hide: showing sets the Transition block, InvokeShow marks the cover
 * complete and runs the show callback, and hiding lifts the block at the moment that
 * _blockUiHideType names. AnimationTransitionPopup reaches InvokeShow through a bus event, which
 * it hears only between its Show and its Hide.
 */
#include "framework/ui/screens/transition_popups.h"

#include "framework/scene_kit/feedback/animation_event_handlers.h"
#include "framework/shell/audio/audio_system.h"
#include "framework/ui/screens/screens_manager.h"

namespace framework {

void CommonTransitionPopupBase::Create() {
    PopupBase::Create();
    _isShowed = false;
}

void CommonTransitionPopupBase::Initialize(const ShowInfoPtr& data) {
    PopupBase::Initialize(data);
    // Data of another type gives null here, and the cover then runs without callbacks.
    _currentShowInfo = std::dynamic_pointer_cast<CommonTransitionPopupShowInfo>(data);
}

void CommonTransitionPopupBase::Show() {
    _isShowed = false;
    ScreensManager::Instance()->BlockUi(ScreenBlockType::Transition);
    if (_showSound)
        SfxAudioSystem::Instance()->Play(_showSound);

    if (_currentShowInfo && _currentShowInfo->FullCallback)
        OnHide.Add(_currentShowInfo->FullCallback);
    OnHide.Add(this, [this] {
        // The callback may have begun the next transition, which keeps the block.
        if (!IsActive())
            UnblockIf(TransitionBlockUiHideType::FinishHide);
    });
    // Last, because a show callback may close it at once, and that hide must lift the block.
    PopupBase::Show();
}

void CommonTransitionPopupBase::InvokeShow() {
    _isShowed = true;
    // The local copy keeps the info alive if its callback shows this popup again and Initialize
    // replaces the field.
    if (const auto info = _currentShowInfo)
        info->ShowCallback();
    if (_autoHide)
        ClosePopup();
}

void CommonTransitionPopupBase::Hide() {
    PopupBase::Hide();
    UnblockIf(TransitionBlockUiHideType::StartHide);
    if (const auto& hide = LastHideData(); _hideSound && hide && !hide->IsCreationHide)
        SfxAudioSystem::Instance()->Play(_hideSound);
}

void CommonTransitionPopupBase::UnblockIf(TransitionBlockUiHideType moment) const {
    if (_blockUiHideType == moment)
        ScreensManager::Instance()->UnBlockUi(ScreenBlockType::Transition);
}

void AnimationTransitionPopup::Show() {
    // Subscribed before the show starts, so that an event sent during it is not missed.
    EventsManager::Instance()->Subscribe(AnimationEventKeys::CommonTransitionAnimationShowed, this);
    CommonTransitionPopupBase::Show();
    // Without an active animator no clip would send the event, so the cover counts as complete at
    // once.
    if (ActiveAnimatorsCount() == 0)
        OnEvent(AnimationEventKeys::CommonTransitionAnimationShowed, {});
}

void AnimationTransitionPopup::OnEvent(const std::string& eventKey, const EventArguments&) {
    if (eventKey == AnimationEventKeys::CommonTransitionAnimationShowed)
        InvokeShow();
}

void AnimationTransitionPopup::Hide() {
    CommonTransitionPopupBase::Hide();
    EventsManager::Instance()->Unsubscribe(AnimationEventKeys::CommonTransitionAnimationShowed, this);
}

} // namespace framework
