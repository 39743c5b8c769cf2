#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "framework/scene_kit/game_objects_switcher.h"
#include "framework/scene_kit/input/button_listeners.h"
#include "framework/scene_kit/screen_component.h"
#include "framework/ui/animation/dynamic_show_hide_ui_elements_sequence.h"
#include "framework/ui/screens/screen_control_elements.h"
#include "framework/ui/screens/screen_infos.h"

namespace framework {

class StateMachineCustomBehaviour;

class IScreen {
public:
    virtual ~IScreen() = default;
    virtual void Initialize(const ShowInfoPtr& data) = 0;
    virtual void Show() = 0;
    virtual void HideScreen(std::optional<ScreenBaseHideInfo> data) = 0;
};

/// The base of every screen, popup and overlay. Its owner calls Create once, and then any number of rounds of
/// Initialize, Show and HideScreen, each of which also reaches the screen components below it.
class CanvasVisualBase : public Component, public IScreen {
public:
    // Each of these forgets its handlers when it is raised.
    Event<ShowInfoPtr> OnInitialize;
    /// When a show has started, not when its animation ends.
    Event<> OnShown;
    Event<> OnStartHide;
    /// When a hide has ended.
    Event<> OnHide;

    virtual void Create();
    void Initialize(const ShowInfoPtr& data) override;
    /// Does nothing while it is active. Without show data it is not animated.
    void Show() override;
    /// Does nothing unless it is active. Without hide data it is not animated.
    void HideScreen(std::optional<ScreenBaseHideInfo> data = {}) final;
    /// Ends a hide that is still animating.
    void CompleteHide();

    virtual void SwitchVisibility(bool isActive);
    /// Switches looks and input at once, and leaves IsActive alone.
    void SwitchActivityCompletely(bool isActive);
    void SwitchInput(bool isActive);
    void ShowControlElements();
    void HideControlElements();

    /// From Show until a hide has ended.
    bool IsActive() const { return _isActive; }
    bool IsHiding() const { return _isHiding; }
    /// The depth of the UI at which the screens manager showed it; -1 while hidden.
    int NestingIndex() const { return _nestingIndex; }
    void SetNestingIndex(int index) { _nestingIndex = index; }
    const std::string& ScreenName() const { return TypeName(typeid(*this)); }
    std::string SnakeCaseScreenName() const;
    const Ref<Canvas>& ScreenCanvas() const { return _screenCanvas; }
    int ActiveAnimatorsCount() const;

    void WhenLoaded() override;

protected:
    /// The hook for the start of a hide.
    virtual void Hide() {}
    /// The hook for the end of a show sequence; a show without one never calls it.
    virtual void InvokeShowCallback() {}
    /// The end of every hide. Overrides call the base before they return.
    virtual void InvokeHideCallback();

    const ShowInfoPtr& LastShowData() const { return _showData; }
    const std::optional<ScreenBaseHideInfo>& LastHideData() const { return _hideData; }
    bool WasShowed() const { return _wasShowed; }
    DynamicShowHideUiElementsSequence& ShowHideAnimation() { return _showHideAnimation; }
    /// Leaves the call of InvokeHideCallback to the subclass, for the next hide that is not animated.
    void SetManualControlHideCallback(bool isManual) { _manualControlHideCallback = isManual; }

private:
    void SwitchScreenActivity(bool isActive, bool withAnimation);
    void StartAnimators(bool isActive);
    void StopWaitingForAnimators();

    /// By default the one on this object. One that is authored not to receive pointers never does.
    Ref<Canvas> _screenCanvas;
    bool _shouldTurnOffRaycasterBeforeAnimating = true;
    /// Driven with the triggers "Show" and "Hide".
    std::vector<Required<Animator>> _animators;
    DynamicShowHideUiElementsSequence _showHideAnimation;
    GameObjectsSwitcher _showObjectsSwitcher;
    GameObjectsSwitcher _showObjectsSwitcherWithScreenComponents;
    bool _shouldAlwaysHideWithoutAnimation = false;
    bool _shouldControlIncativeComponents = false;
    std::vector<Required<ScreenControlElementBase>> _controlElements;
    std::vector<Required<ButtonPointerListener>> _pointerListeners;

    std::vector<Ref<StateMachineCustomBehaviour>> _screenAnimatorBehaviours;
    std::vector<Ref<IScreenComponent>> _screenComponents;
    ShowInfoPtr _showData;
    std::optional<ScreenBaseHideInfo> _hideData;
    int _nestingIndex = -1;
    bool _takesInput = true;
    bool _wasShowed = false;
    bool _isActive = false;
    bool _isHiding = false;
    bool _manualControlHideCallback = false;

    BOOST_DESCRIBE_CLASS(CanvasVisualBase, (Component), (), (),
                         (_screenCanvas, _shouldTurnOffRaycasterBeforeAnimating, _animators, _showHideAnimation,
                          _showObjectsSwitcher, _showObjectsSwitcherWithScreenComponents,
                          _shouldAlwaysHideWithoutAnimation, _shouldControlIncativeComponents, _controlElements,
                          _pointerListeners))
};

} // namespace framework
