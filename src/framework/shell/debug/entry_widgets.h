// The rows of the debug menu. A row holds its value as text, and knows nothing of what its entry does.
#pragma once

#include "engine/ui/controls.h"
#include "framework/framework.h"

namespace framework {

enum class FeatureType { None, Toggle, IntField, FloatField, StringField, Enum, Button, DoubleField, Label };
BOOST_DESCRIBE_ENUM(FeatureType, None, Toggle, IntField, FloatField, StringField, Enum, Button, DoubleField, Label)

class UiElementBase : public Component {
public:
    Event<> OnApplied;

    void SetLabel(std::string text) { _label->SetText(std::move(text)); }
    virtual std::string Value() const = 0;
    virtual void SetValue(std::string value) = 0;

protected:
    void WhenCreated() override;

private:
    Required<Label> _label;
    Ref<Button> _applyButton;

    BOOST_DESCRIBE_CLASS(UiElementBase, (Component), (), (), (_label, _applyButton))
};

class FieldUiElement : public UiElementBase {
public:
    std::string Value() const override { return _text->Text(); }
    void SetValue(std::string value) override { _text->SetText(std::move(value)); }

private:
    Required<InputField> _text;

    BOOST_DESCRIBE_CLASS(FieldUiElement, (UiElementBase), (), (), (_text))
};

/// Its value is the chosen option, and cannot be set.
class EnumUiElement : public UiElementBase {
public:
    std::string Value() const override;
    void SetValue(std::string /*value*/) override {}
    /// Adds options.
    void SetValues(const std::vector<std::string>& values);

private:
    Required<Dropdown> _dropdown;

    BOOST_DESCRIBE_CLASS(EnumUiElement, (UiElementBase), (), (), (_dropdown))
};

/// A row without an input: a heading or, with an apply button, a button.
class LabelUiElement : public UiElementBase {
public:
    std::string Value() const override { return _value; }
    void SetValue(std::string value) override { _value = std::move(value); }

private:
    std::string _value;

    BOOST_DESCRIBE_CLASS(LabelUiElement, (UiElementBase), (), (), ())
};

/// Applies every change at once, and also a value that it is given.
class ToggleUiElement : public UiElementBase {
public:
    std::string Value() const override;
    void SetValue(std::string value) override;

private:
    void WhenCreated() override;

    Required<Toggle> _toggle;

    BOOST_DESCRIBE_CLASS(ToggleUiElement, (UiElementBase), (), (), (_toggle))
};

struct UiElementInfo {
    FeatureType Type = FeatureType::None;
    Required<UiElementBase> UiElement;

    BOOST_DESCRIBE_CLASS(UiElementInfo, (), (Type, UiElement), (), ())
};

/// The template of the row for each kind of entry.
class UiElementsContainer : public Asset {
public:
    /// Empty for a kind that is not listed.
    Ref<UiElementBase> ElementByType(FeatureType type) const;

private:
    std::vector<UiElementInfo> _elementInfos;

    BOOST_DESCRIBE_CLASS(UiElementsContainer, (Asset), (), (), (_elementInfos))
};

} // namespace framework
