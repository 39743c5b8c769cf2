/*
 * Builds the settings rows from the container asset and runs them while the screen is up. A tap
 * goes from the button to the row's extension, whose state event comes back to AnimateState().
 * Create() has to run before the other calls, since they work on the rows it collects.
 * Subscriptions last from Show() to Hide().
 */
#include "framework/shell/settings/settings_list.h"

#include "framework/shell/settings/settings_button.h"
#include "framework/ui/widgets/custom_layout.h"
#include "framework/ui/widgets/switchable_ui_element_base.h"

namespace framework {

void CommonSettingsUiElement::Initialize(Ref<CommonSettingsElementConfig> config) {
    _config = std::move(config);
    _showHideSequence.Create();
    _changeStateSequence.Create();
    _componentCaller.Create();
}

void CommonSettingsUiElement::Show() {
    CommonSettingsExtBase& ext = _config->Ext();
    // The reference stays good because _config keeps the ext's owner.
    _button->OnClick.Add(this, [&ext] { ext.Action(); });
    _componentCaller.Show();
    ext.OnStateChanged.Add(this, &CommonSettingsUiElement::AnimateState);
    RefreshState();
    // The row jumps to the current state, so opening the popup does not play a change that nobody
    // made.
    if (ext.State())
        _changeStateSequence.ForceShow();
    else
        _changeStateSequence.ForceHide();
}

void CommonSettingsUiElement::Hide() {
    // Drops the click and state handlers together; otherwise a second Show() would add them again,
    // and one tap would toggle twice.
    UnsubscribeAll();
    _showHideSequence.Close();
    _changeStateSequence.Close();
    _componentCaller.Hide();
}

void CommonSettingsUiElement::RefreshState() {
    _switchable->SwitchActivity(_config->Ext().State());
}

void CommonSettingsUiElement::AnimateState(bool isOn) {
    // The switchable is refreshed through the sequence's callback, and reads the state afresh
    // then.
    const Action refresh{this, &CommonSettingsUiElement::RefreshState};
    if (isOn)
        _changeStateSequence.Show(refresh);
    else
        _changeStateSequence.Hide(refresh);
}

void CommonSettingsUiController::Create() {
    for (const CommonSettingsContainerInfo& info : _container->Info.Value().Infos) {
        const Ref<CommonSettingsUiElement> row = Instantiate(info.Element, _root);
        row->Initialize(info.Config);
        // The delay grows with the rows already built: at 0.1 the first three rows wait 0, 0.1 and
        // 0.2. The row is therefore added to the list only afterwards.
        if (const auto animation = row->ShowHideSequence().ShowAnimation())
            animation->SequenceInfo().CommonDelay = _delayBetweenElementsShow * static_cast<float>(_uiElements.size());
        _uiElements.push_back(row);
    }
    if (_settingsButton)
        _settingsButton->SetController(this);
}

void CommonSettingsUiController::Show() {
    for (const auto& row : _uiElements)
        row->Show();
    for (const auto& fitter : _sizeFitters)
        fitter->Refresh();
}

void CommonSettingsUiController::Hide() {
    for (const auto& row : _uiElements)
        row->Hide();
}

void CommonSettingsUiController::AnimateShow() {
    for (const auto& row : _uiElements)
        row->ShowHideSequence().Show();
}

void CommonSettingsUiController::AnimateHide() {
    for (const auto& row : _uiElements)
        row->ShowHideSequence().Hide();
}

} // namespace framework
