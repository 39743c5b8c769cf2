/*
 * Switches the application's state from menu buttons and keeps the panels' selected look in step.
 * A ChangeGameStateButton sets the state on a click, while the panel's own click marks it selected
 * and raises OnSelected, on which the popup clears all its panels and selects that one. The popup
 * listens only between Show and Hide.
 */
#include "framework/ui/switchables/menu_panels.h"

namespace framework {

void ChangeGameStateButton::WhenLoaded() {
    if (!_button)
        _button = GetComponent<Button>();
    // Failing at load lets Show and Hide use the button unchecked.
    if (!_button)
        throw ContentError("a ChangeGameStateButton needs a Button");
}

void ChangeGameStateButton::Show() {
    // A screen may be shown again without having been hidden.
    Hide();
    _button->OnClick.Add(this, &ChangeGameStateButton::Click);
}

void ChangeGameStateButton::Hide() {
    _button->OnClick.Remove(this, &ChangeGameStateButton::Click);
}

void ChangeGameStateButton::Click() {
    GameStateManager::Instance()->SetGameState(_switchState);
}

void MenuPanelButton::Initialize(const std::shared_ptr<ScreenBaseShowInfo>& /*info*/) {
    // The query tests its panel first, so one that is gone reads as not selected.
    _selectSwitchableUiImage->Initialize({this, &MenuPanelButton::Select},
                                         [panel = Ref(this)] { return panel && panel->IsSelected(); });
}

void MenuPanelButton::Show() {
    SwitchSelectionActivity(GameStateManager::Instance()->GetGameState() == _changeGameStateButton->SwitchState());
}

void MenuPanelButton::SwitchSelectionActivity(bool isActive) {
    _isSelected = isActive;
    _selectSwitchableUiImage->Refresh();
}

void MenuPanelButton::Select() {
    SwitchSelectionActivity(true);
    OnSelected.Raise(this);
}

void MenuPanelPopupBase::Show() {
    PopupBase::Show();
    Unsubscribe();
    GameStateManager::Instance()->OnGameStateChanged.Add(this, &MenuPanelPopupBase::GameStateChanged);
    for (const Ref<MenuPanelButton>& button : _menuPanelButtons)
        button->OnSelected.Add(this, &MenuPanelPopupBase::PanelSelected);
}

void MenuPanelPopupBase::Hide() {
    PopupBase::Hide();
    Unsubscribe();
}

void MenuPanelPopupBase::Unsubscribe() {
    // Hide may run when the manager no longer exists.
    if (GameStateManager::HasInstance())
        GameStateManager::Instance()->OnGameStateChanged.Remove(this, &MenuPanelPopupBase::GameStateChanged);
    for (const Ref<MenuPanelButton>& button : _menuPanelButtons)
        if (button)
            button->OnSelected.Remove(this, &MenuPanelPopupBase::PanelSelected);
}

void MenuPanelPopupBase::HideAllPanels() {
    for (const Ref<MenuPanelButton>& button : _menuPanelButtons)
        button->SwitchSelectionActivity(false);
}

void MenuPanelPopupBase::PanelSelected(Ref<MenuPanelButton> button) {
    // Clearing has to come first, or the clicked panel would lose its selection too.
    HideAllPanels();
    button->SwitchSelectionActivity(true);
}

void MenuPanelPopupBase::GameStateChanged(GameState state) {
    if (state == GameState::Menu)
        HideAllPanels();
}

} // namespace framework
