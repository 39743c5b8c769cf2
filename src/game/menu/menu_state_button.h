#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
#include "framework/runtime/game_state_manager.h"
#include "framework/ui/widgets/buttons.h"
#include "framework/ui/widgets/switchable_ui_element_base.h"
#include "game/game.h"

namespace game {

/// Decides whether a tab can be chosen, and whether it calls for attention.
class IMenuButtonController {
public:
    Event<> OnRefresh;

    virtual ~IMenuButtonController() = default;
    virtual bool HasNotification() const = 0;
    virtual bool IsMenuButtonEnabled() const = 0;
    virtual std::string MenuButtonDisabledText() const = 0;
    virtual bool TryShowTutorial() = 0;
    virtual void CompleteTutorial() = 0;
    virtual void CancelTutorial() = 0;
};

/// The authored part of a tab, which supplies its controller.
class MenuStateButtonImpl : public Object {
public:
    virtual IMenuButtonController& Controller() = 0;
    virtual void Create() {}
    virtual void Initialize() {}
    virtual void Dispose() {}
    virtual void Click(bool /*currentEnabled*/) {}

    BOOST_DESCRIBE_CLASS(MenuStateButtonImpl, (), (), (), ())
};

class DummyMenuButtonController : public IMenuButtonController {
public:
    bool IsEnabled = false;
    std::string DisabledText;

    bool HasNotification() const override { return false; }
    bool IsMenuButtonEnabled() const override { return IsEnabled; }
    std::string MenuButtonDisabledText() const override { return DisabledText; }
    bool TryShowTutorial() override { return false; }
    void CompleteTutorial() override {}
    void CancelTutorial() override {}
};

/// A tab that is always open, or always shut.
class DummyMenuButtonImpl : public MenuStateButtonImpl {
public:
    IMenuButtonController& Controller() override { return _controller; }
    void Create() override;

private:
    bool _isEnabled = false;
    /// {0} is the target level.
    std::string _failChooseTextFormat;
    int _targetLevel = 0;

    DummyMenuButtonController _controller;

    BOOST_DESCRIBE_CLASS(DummyMenuButtonImpl, (MenuStateButtonImpl), (), (),
                         (_isEnabled, _failChooseTextFormat, _targetLevel))
};

/// A tab that enters a game state. The active one is wider, lifts its icon and shows its label.
class MenuStateButton : public ButtonBase {
public:
    /// A disabled tab was pressed, and has this to say.
    Event<std::string> FailChooseEvent;

    GameState TargetState() const { return _targetState; }
    const Ref<RectTransform>& GetRectTransform() const { return _rectTransform; }

    void Create() override;
    using ButtonBase::Initialize;
    void Initialize();
    void Dispose();

    void SetActiveButton();
    /// Leaves the icon's scale alone.
    void SetDefault();
    void SetLayoutElement(bool isActive) { SetWidth(Width(isActive)); }
    /// `stepCallback` gets the progress of the change of width.
    void ActivateButton(bool isActive, Callback<float> stepCallback = {}, Action completeCallback = {});
    /// Swells and lifts the icon as the highlight passes.
    void FollowHighlight(Vector3 highlightPosition);
    void ResetIconScale();
    void StopAll();

private:
    void Click() override;
    void RefreshEnabled();
    void RefreshNotification();

    float Width(bool isActive) const { return isActive ? _standardWidth * _growSizeValue : _standardWidth; }
    float IconScale(bool isActive) const { return isActive ? _standardWidth * _imageScale : _standardWidth; }
    void SetWidth(float width);
    void PlaceIcon(bool isActive);

    GameState _targetState = GameState::None;
    Required<LayoutElement> _layoutElement;
    Required<RectTransform> _rectTransform, _iconRectTransform, _textRectTransform;
    float _growSizeValue = 1.1f, _imageScale = 1.2f;
    float _scaleLayoutElementTime = 0.2f, _scaleImageTime = 0.2f, _iconMoveTime = 0.2f, _scaleTextTime = 0.2f;
    /// The icon's vertical anchor and its scale, by the distance to the highlight in world units.
    Curve _iconAnimationCurve, _sizeAnimationCurve;
    Owned<MenuStateButtonImpl> _impl;
    Required<SwitchableUiElementBase> _notificationSwitcher, _enabledSwitcher;
    Vector2 _anchorStandartIconMax{0.5f}, _anchorStandartIconMin{0.5f};
    Vector2 _anchorTargetIconMax{0.5f, 1}, _anchorTargetIconMin{0.5f, 1};

    bool _isTutorial = false, _currentEnabled = false;
    float _standardWidth = 1;
    std::vector<Tween> _tweens;

    BOOST_DESCRIBE_CLASS(MenuStateButton, (ButtonBase), (), (),
                         (_targetState, _layoutElement, _rectTransform, _iconRectTransform, _textRectTransform,
                          _growSizeValue, _imageScale, _scaleLayoutElementTime, _scaleImageTime, _iconMoveTime,
                          _scaleTextTime, _iconAnimationCurve, _sizeAnimationCurve, _impl, _notificationSwitcher,
                          _enabledSwitcher, _anchorStandartIconMax, _anchorStandartIconMin, _anchorTargetIconMax,
                          _anchorTargetIconMin))
};

} // namespace game
