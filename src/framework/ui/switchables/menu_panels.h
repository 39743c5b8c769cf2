// Buttons that switch the application's state, and a popup of panel buttons that shows which state is selected.
#pragma once

#include "engine/ui/controls.h"
#include "framework/runtime/game_state_manager.h"
#include "framework/ui/screens/popup_base.h"
#include "framework/ui/widgets/switchable_elements.h"

namespace framework {

/// Switches the application to its state when clicked, while its screen is shown.
class ChangeGameStateButton : public Component, public IScreenComponent {
public:
    /// Its click must reach the state before the click of a panel that shares its button, so that the panel that was
    /// clicked is the one left selected.
    float Order() const override { return -1; }
    void Show() override;
    void Hide() override;

    GameState SwitchState() const { return _switchState; }

    void WhenLoaded() override;

private:
    void Click();

    Ref<Button> _button;
    GameState _switchState = GameState::None;

    BOOST_DESCRIBE_CLASS(ChangeGameStateButton, (Component), (), (), (_button, _switchState))
};

/// One panel of a menu: its button, its selected look, and the state that it stands for.
class MenuPanelButton : public Component, public IScreenComponent {
public:
    Event<Ref<MenuPanelButton>> OnSelected;

    void Initialize(const std::shared_ptr<ScreenBaseShowInfo>& info) override;
    void Show() override;

    bool IsSelected() const { return _isSelected; }
    void SwitchSelectionActivity(bool isActive);
    const Ref<ChangeGameStateButton>& GetChangeGameStateButton() const { return _changeGameStateButton; }

private:
    void Select();

    Required<SwitchableUiImage> _selectSwitchableUiImage;
    Required<ChangeGameStateButton> _changeGameStateButton;
    bool _isSelected = false;

    BOOST_DESCRIBE_CLASS(MenuPanelButton, (Component), (), (), (_selectSwitchableUiImage, _changeGameStateButton))
};

/// Keeps exactly one of its panels selected, the one last clicked, and none once the application is back at the menu.
class MenuPanelPopupBase : public PopupBase {
public:
    void Show() override;
    void HideAllPanels();

    const std::vector<Required<MenuPanelButton>>& MenuPanelButtons() const { return _menuPanelButtons; }

protected:
    void Hide() override;

private:
    void Unsubscribe();
    void PanelSelected(Ref<MenuPanelButton> button);
    void GameStateChanged(GameState state);

    std::vector<Required<MenuPanelButton>> _menuPanelButtons;

    BOOST_DESCRIBE_CLASS(MenuPanelPopupBase, (PopupBase), (), (), (_menuPanelButtons))
};

} // namespace framework
