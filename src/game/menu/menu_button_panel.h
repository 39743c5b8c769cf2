#pragma once

#include "framework/ui/widgets/animated_number_info_ui_element.h"
#include "game/menu/menu_state_button.h"

namespace game {

/// The highlight behind the active tab. It must be anchored as the tabs are.
class MenuButtonPanelActiveBackgroundElement : public Component {
public:
    const Ref<RectTransform>& GetRectTransform() const { return _rectTransform; }

    void SetStartPosition() { _startPosition = _rectTransform->AnchoredPosition(); }
    void MoveTo(Vector2 target, float progress) { SetPosition(glm::mix(_startPosition, target, Clamp01(progress))); }
    void SetPosition(Vector2 position) { _rectTransform->SetAnchoredPosition(position); }

private:
    Required<RectTransform> _rectTransform;

    Vector2 _startPosition;

    BOOST_DESCRIBE_CLASS(MenuButtonPanelActiveBackgroundElement, (Component), (), (), (_rectTransform))
};

/// The tab bar. It follows the game state while its screen shows, and is hidden in a state that has no tab.
class MenuButtonPanel : public Component, public IScreenComponent {
public:
    Event<> OnStopPanelAnimating;

    void Show() override;
    void Hide() override;

    /// Wakes the tabs or puts them to sleep; showing and hiding do it.
    void SwitchActivity(bool isActive);
    Ref<MenuStateButton> FindButtonByType(GameState state) const;
    void RefreshLayout() const;

private:
    void OnMenuStateChange(GameState state);
    void SetState(GameState prev, GameState current);
    void SlideTo(const Ref<MenuStateButton>& tab);
    Routine RefreshOtherTabs(GameState prev, GameState current);
    void ShowMessage(std::string text);

    Required<SwitchableUiElementBase> _panelButtonRootSwitcher;
    std::vector<Required<MenuStateButton>> _menuStateButtons;
    Required<MenuButtonPanelActiveBackgroundElement> _activeBackground;
    Required<RectTransform> _horizontalLayoutGroupRectTransform;
    Required<AnimatedNumberInfoUiElement> _animatedTextPrefab;
    Required<SceneObject> _animatedTextRoot;

    std::vector<Ref<AnimatedNumberInfoUiElement>> _animatedNumbers;
    RoutineHandle _sizeRefresh;

    BOOST_DESCRIBE_CLASS(MenuButtonPanel, (Component), (), (),
                         (_panelButtonRootSwitcher, _menuStateButtons, _activeBackground,
                          _horizontalLayoutGroupRectTransform, _animatedTextPrefab, _animatedTextRoot))
};

} // namespace game
