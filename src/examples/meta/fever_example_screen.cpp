/*
 * Creates the fever model, hands it to the base screen in the show info and advances it frame by
 * frame. The model's three events and the refill lead to ShowCount, which brings the count and the
 * charge button up to date. The model is made in Create, so that has to come before the other
 * steps.
 */
#include "examples/meta/fever_example_screen.h"

#include "examples/meta/own_show_info.h"
#include "framework/economy/fever/fever_mode_ui_element.h"

namespace examples {

void FeverExampleScreen::Create() {
    _model = MakeOwned<FeverModeInfo>(_settings);
    _model->Initialize();
    for (Event<>* change : {&_model->OnActivated, &_model->OnFinished, &_model->OnActivationCountEmptied})
        change->Add(this, &FeverExampleScreen::ShowCount);
    _chargeButton->OnClick.Add(this, &FeverExampleScreen::Charge);
    _refillButton->OnClick.Add(this, &FeverExampleScreen::Refill);
    MonetizationBaseScreen::Create();
}

void FeverExampleScreen::Initialize(const ShowInfoPtr& data) {
    auto info = OwnShowInfo<FeverExampleShowInfo>(data);
    info->feverModeInfo = _model.Get();
    MonetizationBaseScreen::Initialize(info);
}

void FeverExampleScreen::Show() {
    MonetizationBaseScreen::Show();
    ShowCount();
}

void FeverExampleScreen::Update() {
    // The model's time stands still while the screen is not active.
    if (IsActive())
        _model->Update(Time::Delta());
}

void FeverExampleScreen::Charge() {
    _model->AddDefaultValue();
}

void FeverExampleScreen::Refill() {
    // The order runs from the settings to the model, then to the meter that is given the model,
    // and last to the text that reads it. A screen with no meter among its children skips that
    // step.
    _settings->ResetActivationCount();
    _model->Initialize();
    if (const Ref<FeverModeUiElement> meter = GetComponentInChildren<FeverModeUiElement>())
        meter->Initialize(_model.Get());
    ShowCount();
}

void FeverExampleScreen::ShowCount() {
    // A count below zero is shown as 0: max(-1, 0) gives 0.
    _countText->SetText(_countFormat, FormatArgs{std::max(_model->ActivationCountLeft(), 0)});
    // With no fever left, charging would do nothing.
    _chargeButton->GetSceneObject().SetActive(_model->CanActivate());
}

} // namespace examples
