// The entries of the debug menu: a label, a kind of input, and what to do with the value. Give one to
// MarketingManager::AddElement, which makes its row.
#pragma once

#include "engine/core/text_format.h"
#include "framework/shell/debug/entry_widgets.h"

namespace framework {

class ElementBase : public Object {
public:
    virtual FeatureType GetFeatureType() const = 0;
    const std::string& GetLabel() const { return _label; }
    const Ref<UiElementBase>& GetUiElementBase() const { return _uiElementBase; }
    virtual void SetUiElementBase(Ref<UiElementBase> widget);

protected:
    explicit ElementBase(std::string label) : _label(std::move(label)) {}

private:
    virtual void OnValueApplied() {}

    std::string _label;
    Ref<UiElementBase> _uiElementBase;
};

/// An entry that reads its row's text as a T. A text that is no T, or no finite number, is logged and counts as zero.
template <class T>
class ValueElement : public ElementBase {
protected:
    ValueElement(std::string label, Callback<T> applyCallback)
        : ElementBase(std::move(label)), _applyCallback(std::move(applyCallback)) {}

private:
    void OnValueApplied() override { SendCallback(GetUiElementBase()->Value()); }
    void SendCallback(const std::string& text) const;

    Callback<T> _applyCallback;
};

extern template class ValueElement<bool>;
extern template class ValueElement<int>;
extern template class ValueElement<float>;
extern template class ValueElement<double>;
extern template class ValueElement<std::string>;

/// An entry whose row starts with a default value.
template <class T, FeatureType Type>
class FieldElement : public ValueElement<T> {
public:
    FieldElement(std::string label, Callback<T> applyCallback, T defaultValue = {})
        : ValueElement<T>(std::move(label), std::move(applyCallback)), _defaultValue(std::move(defaultValue)) {}

    FeatureType GetFeatureType() const override { return Type; }
    void SetUiElementBase(Ref<UiElementBase> widget) override {
        ElementBase::SetUiElementBase(widget);
        widget->SetValue(ToText(_defaultValue));
    }

private:
    T _defaultValue;
};

/// Applies its default as soon as it is added.
using ToggleElement = FieldElement<bool, FeatureType::Toggle>;
using IntFieldElement = FieldElement<int, FeatureType::IntField>;
using FloatFieldElement = FieldElement<float, FeatureType::FloatField>;
using DoubleFieldElement = FieldElement<double, FeatureType::DoubleField>;
using StringFieldElement = FieldElement<std::string, FeatureType::StringField>;

class EnumElement : public ValueElement<std::string> {
public:
    EnumElement(std::string label, Callback<std::string> applyCallback, std::vector<std::string> values)
        : ValueElement(std::move(label), std::move(applyCallback)), _values(std::move(values)) {}

    FeatureType GetFeatureType() const override { return FeatureType::Enum; }
    void SetUiElementBase(Ref<UiElementBase> widget) override;

private:
    std::vector<std::string> _values;
};

class LabelElement : public ValueElement<std::string> {
public:
    explicit LabelElement(std::string label) : ValueElement(std::move(label), {}) {}

    FeatureType GetFeatureType() const override { return FeatureType::Label; }
};

class ButtonElement : public ElementBase {
public:
    ButtonElement(std::string label, Action callback) : ElementBase(std::move(label)), _callback(std::move(callback)) {}

    FeatureType GetFeatureType() const override { return FeatureType::Button; }

private:
    void OnValueApplied() override { _callback(); }

    Action _callback;
};

} // namespace framework
