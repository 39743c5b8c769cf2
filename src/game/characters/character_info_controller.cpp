/*
 * Shows one canvas for several widgets by counting the active ones. A widget raises OnShow or
 * OnHide before it changes IsActive, so the handlers can compare old and new state and ignore
 * repeats.
 */
#include "game/characters/character_info_controller.h"

namespace game {

void InfoController::Initialize(Ref<Character> character) {
    _character = std::move(character);
    IsActive = false;
}

void InfoController::ShowInfo() {
    OnShow.Raise(this);
    IsActive = true;
}

void InfoController::HideInfo() {
    OnHide.Raise(this);
    IsActive = false;
}

void CharacterInfoController::InitializeImpl() {
    _counter = 0;
    Hide();
    for (const auto& widget : _infoControllers) {
        // Subscribed before Initialize, so that a show raised there reaches the counter.
        widget->OnShow.Add(this, &CharacterInfoController::WidgetOnShow);
        widget->OnHide.Add(this, &CharacterInfoController::WidgetOnHide);
        widget->Initialize(Main());
    }
}

void CharacterInfoController::DisposeImpl() {
    for (const auto& widget : _infoControllers) {
        // Disposed while still subscribed, so that a hide raised there still reaches the counter.
        widget->Dispose();
        widget->OnShow.RemoveAll(this);
        widget->OnHide.RemoveAll(this);
    }
}

void CharacterInfoController::SetSelected(bool isSelected) const {
    for (const auto& widget : _infoControllers)
        widget->SetSelected(isSelected);
}

void CharacterInfoController::TryShow() const {
    if (_counter > 1)
        SwitchCanvas(true);
}

void CharacterInfoController::WidgetOnShow(Ref<InfoController> widget) {
    // IsActive is tested before the increment, so showing a widget twice counts once; only the
    // step from 0 to 1 switches the canvas on.
    if (!widget->IsActive && _counter++ == 0)
        SwitchCanvas(true);
}

void CharacterInfoController::WidgetOnHide(Ref<InfoController> widget) {
    if (widget->IsActive && --_counter == 0)
        Hide();
}

void CharacterInfoController::SwitchCanvas(bool isShown) const {
    if (_canvas)
        _canvas->SetActive(isShown);
}

} // namespace game
