/*
 * Ties the show sequence of a screen element to a skin bar. When its own show animation ends it
 * adds a step; if that step reaches the target, it waits for the fill, a delay and the
 * presentation before it tries to report itself shown. Hide ends the wait at whichever stage it
 * is.
 */
#include "framework/ui/skins/animated_skin_progress_control_element.h"

#include "framework/runtime/delay_manager.h"
#include "framework/ui/skins/progress_skin_ui_controller.h"

namespace framework {

void AnimatedSkinProgressControlElement::FinishShow() {
    AnimatedScreenControlElement::FinishShow();
    if (_skinUiController->IsCollected())
        return;
    _skinUiController->AddProgress();
    // AddProgress sets the target fill at once, before the bar moves, so the outcome is known here
    // while the animation is still ahead.
    if (_skinUiController->IsTargetCompleted()) {
        _isWaitSkin = true;
        _skinUiController->OnCompleteFilling.Remove(this, &AnimatedSkinProgressControlElement::SkinFilled);
        _skinUiController->OnCompleteFilling.Add(this, &AnimatedSkinProgressControlElement::SkinFilled);
    }
}

void AnimatedSkinProgressControlElement::SkinFilled() {
    _skinUiController->OnCompleteFilling.Remove(this, &AnimatedSkinProgressControlElement::SkinFilled);
    const auto present = [this] {
        _skinUiController->ShowProgress({this, &AnimatedSkinProgressControlElement::SkinPresented});
    };
    _pendingPresentation = DelayManager::Instance()->ExecuteInTimeUnscaled(_delayToShowScreen, {this, present});
}

void AnimatedSkinProgressControlElement::SkinPresented() {
    _isWaitSkin = false;
    TryInvokeShowEvent();
}

void AnimatedSkinProgressControlElement::Hide() {
    AnimatedScreenControlElement::Hide();
    _isWaitSkin = false;
    // Without this the delayed call could still open the skin's presentation after the element was
    // hidden.
    _pendingPresentation.Stop();
    _skinUiController->OnCompleteFilling.Remove(this, &AnimatedSkinProgressControlElement::SkinFilled);
}

} // namespace framework
