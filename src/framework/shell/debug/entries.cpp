/*
 * Joins a debug menu entry to its row and turns the row's text into the type that the entry's
 * callback takes. SetUiElementBase labels the row and subscribes to its OnApplied; a value entry
 * then answers each raise by reading the row and passing the text to SendCallback.
 */
#include "framework/shell/debug/entries.h"

#include <cmath>

namespace framework {

namespace {

template <class T>
std::optional<T> Finite(std::optional<T> number) {
    // A parsed infinity or NaN becomes empty, just like a text that did not parse.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

template <class T>
std::optional<T> Convert(const std::string& text) {
    if constexpr (std::same_as<T, bool>)
        return ParseBool(text);
    else if constexpr (std::same_as<T, int>)
        return ParseInt(text);
    else if constexpr (std::same_as<T, float>)
        return Finite(ParseFloat(text));
    else if constexpr (std::same_as<T, double>)
        return Finite(ParseDouble(text));
    else
        return text;
}

} // namespace

void ElementBase::SetUiElementBase(Ref<UiElementBase> widget) {
    _uiElementBase = std::move(widget);
    _uiElementBase->SetLabel(_label);
    _uiElementBase->OnApplied.Add(this, &ElementBase::OnValueApplied);
}

template <class T>
void ValueElement<T>::SendCallback(const std::string& text) const {
    const std::optional<T> value = Convert<T>(text);
    if (!value)
        LogError("Can't parse value");
    // Runs after a failed parse too: "abc" in an int field is logged and then passes 0.
    _applyCallback(value.value_or(T()));
}

// The body of SendCallback is visible only here, so a new T needs a line here and its extern twin
// in the header.
template class ValueElement<bool>;
template class ValueElement<int>;
template class ValueElement<float>;
template class ValueElement<double>;
template class ValueElement<std::string>;

void EnumElement::SetUiElementBase(Ref<UiElementBase> widget) {
    ElementBase::SetUiElementBase(widget);
    // A row of another class gets the label and the subscription, but no options.
    if (const Ref<EnumUiElement> list = widget.As<EnumUiElement>())
        list->SetValues(_values);
}

} // namespace framework
