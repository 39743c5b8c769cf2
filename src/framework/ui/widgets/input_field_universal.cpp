/*
 * Passes text and change handlers through to an engine input field, and ties such a field to the
 * saved player name while its screen is shown.
 */
#include "framework/ui/widgets/input_field_universal.h"

#include "framework/state/game_container.h"
#include "framework/state/statistics_data.h"

namespace framework {

// Without an input field this and the two listener methods quietly do nothing.
void InputFieldUniversal::SetText(std::string text) const {
    if (_inputField)
        _inputField->SetText(std::move(text));
}

void InputFieldUniversal::ValueChangedAddListener(Callback<std::string> handler) const {
    if (_inputField)
        _inputField->OnValueChanged.Add(std::move(handler));
}

void InputFieldUniversal::ValueChangedRemoveListener(const Callback<std::string>& handler) const {
    if (_inputField)
        _inputField->OnValueChanged.Remove(handler);
}

void InputFieldUniversal::WhenLoaded() {
    if (!_inputField)
        _inputField = GetComponent<InputField>();
}

void PlayerNameSaver::Show() {
    _inputField->ValueChangedAddListener(
        {this, [this] { CommonStatisticsManagerData::PlayerName->SetValue(_inputField->Text()); }});
    const std::string name = CommonStatisticsManagerData::PlayerName->Value().value_or("");
    // With the flag off, a saved name equal to the translated default leaves the field empty; a
    // different name appears as it is.
    const bool isHidden =
        !_hasDefaultName && name == GameContainer::Instance()->GetTextsSettings()->PlayerDefaultNameTranslate();
    _inputField->SetText(isHidden ? "" : name);
}

} // namespace framework
