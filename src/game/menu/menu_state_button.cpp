/*
 * Runs one tab of the menu: its enabled look, its notification mark, its tutorial and the change
 * between narrow and wide. What the tab may do comes from the controller of `_impl`, while the
 * button itself handles clicks and layout. Create must run first, as it measures the width that
 * later widths and icon scales are multiplied from. Initialize and Dispose then pair up around the
 * time the tab is in use.
 */
#include "game/menu/menu_state_button.h"

#include "engine/core/text_format.h"
#include "engine/tween/tweens.h"

namespace game {

void DummyMenuButtonImpl::Create() {
    _controller.IsEnabled = _isEnabled;
    _controller.DisabledText = FormatText(_failChooseTextFormat, _targetLevel);
}

void MenuStateButton::Create() {
    ButtonBase::Create();
    // Must precede RefreshEnabled: DummyMenuButtonImpl gives its controller the authored state
    // only here.
    _impl->Create();
    // Measured before SetDefault, which writes a width based on it.
    _standardWidth = _layoutElement->Sizes(0).flexible;
    SetDefault();
    RefreshEnabled();
}

void MenuStateButton::Initialize() {
    _impl->Initialize();
    // OnRefresh updates the notification alone; whether the tab is enabled is read again only in
    // Create and Initialize.
    _impl->Controller().OnRefresh.Add(this, &MenuStateButton::RefreshNotification);
    RefreshNotification();
    RefreshEnabled();
    _isTutorial = _impl->Controller().TryShowTutorial();
}

void MenuStateButton::Dispose() {
    _impl->Dispose();
    _impl->Controller().OnRefresh.RemoveAll(this);
    StopAll();
    // Cancels only a tutorial that was shown and that no click has completed.
    if (std::exchange(_isTutorial, false))
        _impl->Controller().CancelTutorial();
}

void MenuStateButton::Click() {
    ButtonBase::Click();
    _impl->Click(_currentEnabled);
    if (_currentEnabled) {
        // The flag is cleared before the state changes, so a Dispose that follows does not cancel
        // a completed tutorial.
        if (std::exchange(_isTutorial, false))
            _impl->Controller().CompleteTutorial();
        GameStateManager::Instance()->SetGameState(_targetState);
    } else if (const std::string text = _impl->Controller().MenuButtonDisabledText(); !text.empty()) {
        FailChooseEvent.Raise(text);
    }
}

void MenuStateButton::SetActiveButton() {
    SetLayoutElement(true);
    _iconRectTransform->GetSceneObject().SetLocalScale(Vector3(_imageScale));
    _textRectTransform->GetSceneObject().SetLocalScale(Vector3(1));
    PlaceIcon(true);
}

void MenuStateButton::SetDefault() {
    SetLayoutElement(false);
    _textRectTransform->GetSceneObject().SetLocalScale(Vector3(0));
    PlaceIcon(false);
}

// Animates from the opposite state, whatever the tab looked like before. Earlier tweens are
// completed first, so that they do not compete with the new ones.
void MenuStateButton::ActivateButton(bool isActive, Callback<float> stepCallback, Action completeCallback) {
    StopAll();
    const Ref<SceneObject> icon = &_iconRectTransform->GetSceneObject(), label = &_textRectTransform->GetSceneObject();
    icon->SetLocalScale(Vector3(IconScale(!isActive)));
    label->SetLocalScale(Vector3(isActive ? 0.f : 1.f));
    PlaceIcon(!isActive);
    // The icon gets its new anchors but is put back at its old world position. That leaves an
    // offset from the anchors, which AnchoredMove then brings to zero.
    const Vector3 iconPosition = icon->Position();
    PlaceIcon(isActive);
    icon->SetPosition(iconPosition);
    SetLayoutElement(!isActive);

    const auto step = [=, this](float progress) {
        // With a standard width of 1 and a growth of 1.1, activation passes 1.05 halfway. Only the
        // width clamps the progress; the callback gets it as it comes.
        SetWidth(std::lerp(Width(!isActive), Width(isActive), Clamp01(progress)));
        stepCallback(progress);
    };
    // `completeCallback` hangs on the width tween, so a longer icon or label time can outlast it.
    _tweens = {Tweens::Scale(icon, IconScale(isActive), _scaleImageTime),
               Tweens::Scale(label, isActive ? 1.f : 0.f, _scaleTextTime),
               Tweens::AnchoredMove(icon, {}, _iconMoveTime),
               Tweens::FromTo(this, 0.f, 1.f, _scaleLayoutElementTime, step).OnComplete(std::move(completeCallback))};
}

void MenuStateButton::FollowHighlight(Vector3 highlightPosition) {
    // Measured from the tab and not from the icon, which this method moves.
    const float distance = glm::distance(_rectTransform->Position(), highlightPosition);
    const float height = _iconAnimationCurve.Evaluate(distance);
    _iconRectTransform->GetSceneObject().SetLocalScale(Vector3(_sizeAnimationCurve.Evaluate(distance)));
    _iconRectTransform->SetAnchors({_anchorTargetIconMin.x, height}, {_anchorTargetIconMax.x, height});
}

// Restores the scale only; the anchors stay where FollowHighlight put them.
void MenuStateButton::ResetIconScale() {
    _iconRectTransform->GetSceneObject().SetLocalScale(Vector3(IconScale(false)));
}

void MenuStateButton::StopAll() {
    // The list is emptied before the first Complete, so a callback that starts new tweens does not
    // disturb the loop.
    for (const Tween& tween : std::exchange(_tweens, {}))
        tween.Complete();
}

void MenuStateButton::RefreshEnabled() {
    _currentEnabled = _impl->Controller().IsMenuButtonEnabled();
    _enabledSwitcher->SwitchActivity(_currentEnabled);
}

void MenuStateButton::RefreshNotification() {
    _notificationSwitcher->SwitchActivity(_impl->Controller().HasNotification());
}

void MenuStateButton::SetWidth(float width) {
    // Read, changed and written back, so that the other sizes on axis 0 are kept.
    LayoutSizes sizes = _layoutElement->Sizes(0);
    sizes.flexible = width;
    _layoutElement->SetSizes(0, sizes);
}

void MenuStateButton::PlaceIcon(bool isActive) {
    _iconRectTransform->SetAnchors(isActive ? _anchorTargetIconMin : _anchorStandartIconMin,
                                   isActive ? _anchorTargetIconMax : _anchorStandartIconMax);
    // Drops any offset left from an animation, so the icon sits right at its anchors.
    _iconRectTransform->SetAnchoredPosition({});
}

} // namespace game
