/*
 * Takes a screen or popup through creation, showing and hiding, and passes each step on to its
 * screen components. Show and HideScreen both lead to SwitchScreenActivity, which plays a
 * sequence, triggers the animators or switches at once. A hide ends in InvokeHideCallback, whether
 * called directly, by the sequence or through CompleteHide. _isActive stays true until that point,
 * and _isHiding marks the time in between.
 */
#include "framework/ui/screens/canvas_visual_base.h"

#include "framework/scene_kit/animator_utills.h"
#include "framework/ui/screens/screen_component_caller.h"
#include "framework/utils/string_utils.h"

namespace framework {

void CanvasVisualBase::WhenLoaded() {
    if (!_screenCanvas)
        _screenCanvas = GetComponent<Canvas>();
    if (!_screenCanvas)
        throw ContentError("a screen or popup needs a Canvas");
    // Remembered so that SwitchInput never turns on pointers for a canvas that did not receive
    // them to begin with.
    _takesInput = _screenCanvas->ReceivesPointers();
}

void CanvasVisualBase::Create() {
    SwitchVisibility(false);
    _screenComponents = CollectScreenComponents(GetSceneObject(), _shouldControlIncativeComponents);
    _showHideAnimation.Create();
    ForEachAlive(_screenComponents, &IScreenComponent::Create);
}

void CanvasVisualBase::Initialize(const ShowInfoPtr& data) {
    // Show reads this later to choose between an animated and an instant start; null data means
    // instant.
    _showData = data;
    ForEachAlive(_screenComponents, [&](IScreenComponent& component) { component.Initialize(data); });
    OnInitialize.RaiseOnce(data);
}

void CanvasVisualBase::Show() {
    // Also true while a hide is still running, so that hide has to be completed before a new Show
    // takes effect.
    if (_isActive)
        return;
    _wasShowed = true;
    ForEachAlive(_screenComponents, &IScreenComponent::Show);

    // Emptied first, or each further Show would add the same behaviours again and the hide would
    // subscribe to them repeatedly.
    _screenAnimatorBehaviours.clear();
    for (const Ref<Animator>& animator : _animators)
        std::ranges::copy(animator->GetBehaviours<StateMachineCustomBehaviour>(),
                          std::back_inserter(_screenAnimatorBehaviours));

    _isActive = true;
    SwitchVisibility(true);
    _showObjectsSwitcherWithScreenComponents.SwitchActivity(true);
    SwitchScreenActivity(true, _showData && _showData->ShouldShowWithAnimation);
    ShowControlElements();
    OnShown.RaiseOnce();
}

void CanvasVisualBase::HideScreen(std::optional<ScreenBaseHideInfo> data) {
    if (!_isActive)
        return;
    _hideData = data;
    _isHiding = true;

    ForEachAlive(_screenComponents, &IScreenComponent::Hide);
    HideControlElements();
    // A button held down as the hide begins is released here, since the canvas may stop receiving
    // pointers before the finger lifts.
    for (const Ref<ButtonPointerListener>& listener : _pointerListeners)
        listener->ForcePointerUp();
    OnStartHide.RaiseOnce();

    // A handler may have had it shown again, which ends this hide.
    if (_isHiding)
        Hide();
    // Checked again in case Hide has itself ended the hide.
    if (_isHiding)
        SwitchScreenActivity(false, data && data->ShouldHideWithAnimation && !_shouldAlwaysHideWithoutAnimation);
}

void CanvasVisualBase::CompleteHide() {
    // What waited for the hide may show it and begin to hide it again.
    while (_isHiding) {
        // Unsubscribed before the callback, so a handler that shows and hides again during OnHide
        // starts with fresh subscriptions.
        StopWaitingForAnimators();
        InvokeHideCallback();
    }
}

void CanvasVisualBase::InvokeHideCallback() {
    SwitchInput(false);
    _showHideAnimation.Close();
    // SwitchActivityCompletely can lead here with no hide under way; then only input and the
    // sequence are switched off, and OnHide is not raised.
    if (!_isHiding)
        return;

    // Flags and visibility are settled before OnHide is raised, so a handler can call Show at once
    // without being turned away by _isActive.
    _manualControlHideCallback = false;
    _isHiding = false;
    _isActive = false;
    SwitchVisibility(false);
    _showObjectsSwitcherWithScreenComponents.SwitchActivity(false);
    OnHide.RaiseOnce();
}

void CanvasVisualBase::SwitchScreenActivity(bool isActive, bool withAnimation) {
    // A hide normally leaves input on until InvokeHideCallback;
    // _shouldTurnOffRaycasterBeforeAnimating cuts it off before the animation.
    if (isActive || _shouldTurnOffRaycasterBeforeAnimating)
        SwitchInput(isActive);
    // Drops what an interrupted hide left behind, so that a state exit during the new show cannot
    // complete it.
    StopWaitingForAnimators();

    // A valid sequence takes precedence over the animators. Those also need collected behaviours,
    // because a behaviour's exit event is what tells that their hide has ended.
    if (withAnimation && _showHideAnimation.IsValid()) {
        if (isActive)
            _showHideAnimation.Show({this, &CanvasVisualBase::InvokeShowCallback}, false);
        else
            _showHideAnimation.Hide({this, &CanvasVisualBase::InvokeHideCallback}, false);
    } else if (withAnimation && ActiveAnimatorsCount() > 0 && !_screenAnimatorBehaviours.empty()) {
        StartAnimators(isActive);
    } else if (isActive) {
        _showHideAnimation.ForceShow();
    } else if (!_manualControlHideCallback) {
        // Nothing is played, so the hide ends in this same call. Under manual control it stays
        // pending until CompleteHide is called.
        InvokeHideCallback();
    }
}

// When hiding, the first behaviour to report a state exit completes the hide for all, as
// CompleteHide then unsubscribes from the rest.
void CanvasVisualBase::StartAnimators(bool isActive) {
    if (!isActive)
        for (const auto& behaviour : _screenAnimatorBehaviours)
            behaviour->OnStateExitEvent.Add(this, &CanvasVisualBase::CompleteHide);

    // The opposite trigger is still set when no frame has passed since the last switch.
    for (const Ref<Animator>& animator : _animators) {
        animator->ResetTrigger(isActive ? "Hide" : "Show");
        animator->SetTrigger(isActive ? "Show" : "Hide");
    }
}

void CanvasVisualBase::StopWaitingForAnimators() {
    for (const auto& behaviour : _screenAnimatorBehaviours)
        behaviour->OnStateExitEvent.Remove(this, &CanvasVisualBase::CompleteHide);
}

void CanvasVisualBase::SwitchVisibility(bool isActive) {
    _screenCanvas->SetEnabled(isActive);
    _showObjectsSwitcher.SwitchActivity(isActive);
}

// Switches the look at once, without calling Show or Hide on the screen components.
void CanvasVisualBase::SwitchActivityCompletely(bool isActive) {
    SwitchScreenActivity(isActive, false);
    SwitchVisibility(isActive);
}

void CanvasVisualBase::SwitchInput(bool isActive) {
    _screenCanvas->SetReceivesPointers(isActive && _takesInput);
}

void CanvasVisualBase::ShowControlElements() {
    for (const Ref<ScreenControlElementBase>& element : _controlElements) {
        if (element->CanShow())
            element->TryShow();
        else
            element->ForceSwitchAvailability(false);
    }
}

void CanvasVisualBase::HideControlElements() {
    for (const Ref<ScreenControlElementBase>& element : _controlElements)
        element->Hide();
}

std::string CanvasVisualBase::SnakeCaseScreenName() const {
    return StringUtils::ToSnakeCase(ScreenName());
}

int CanvasVisualBase::ActiveAnimatorsCount() const {
    // Animators that are inactive or disabled do not count: they would not reach the state exit
    // that a hide waits for. With a count of zero the switch is instant.
    return static_cast<int>(std::ranges::count_if(_animators, &Animator::IsActiveAndEnabled));
}

} // namespace framework
