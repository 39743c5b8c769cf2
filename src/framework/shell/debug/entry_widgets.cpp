/*
 * Implements the rows that do more than hold a text. A row announces a value by raising OnApplied,
 * from its apply button or from the toggle itself, and the listener then asks Value for the text.
 */
#include "framework/shell/debug/entry_widgets.h"

#include "engine/core/text_format.h"

namespace framework {

void UiElementBase::WhenCreated() {
    if (_applyButton)
        _applyButton->OnClick.Add(this, [this] { OnApplied.Raise(); });
}

std::string EnumUiElement::Value() const {
    const std::vector<std::string>& options = _dropdown->Options();
    // Without options there is no index to look up, so the value is an empty text.
    return options.empty() ? "" : options.at(_dropdown->Value());
}

void EnumUiElement::SetValues(const std::vector<std::string>& values) {
    // Starts from the options the dropdown already has: A and B there, C given, makes A, B, C.
    std::vector<std::string> options = _dropdown->Options();
    options.insert(options.end(), values.begin(), values.end());
    _dropdown->SetOptions(std::move(options));
}

std::string ToggleUiElement::Value() const {
    return ToText(_toggle->IsOn());
}

void ToggleUiElement::SetValue(std::string value) {
    const std::optional<bool> on = ParseBool(value);
    if (!on)
        throw std::invalid_argument("a toggle takes true or false, not \"" + value + "\"");
    _toggle->SetOn(*on);
    // Raised explicitly, so the value is applied even if setting the toggle changes nothing.
    OnApplied.Raise();
}

void ToggleUiElement::WhenCreated() {
    UiElementBase::WhenCreated();
    _toggle->OnValueChanged.Add(this, [this] { OnApplied.Raise(); });
}

Ref<UiElementBase> UiElementsContainer::ElementByType(FeatureType type) const {
    // If a type is listed twice, the first one wins.
    const auto info = std::ranges::find(_elementInfos, type, &UiElementInfo::Type);
    if (info == _elementInfos.end())
        return {};
    return info->UiElement;
}

} // namespace framework
