// The controls that a player works. Each needs a graphic that is a raycast target, on its object or below.
#pragma once

#include "engine/ui/event_system.h"
#include "engine/ui/label.h"

namespace engine {

class Selectable : public UiComponent, public IPointerHandler {
public:
    /// Its own switch. One that is not interactable still swallows touches.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Also enabled, and in no group that is locked.
    bool IsInteractable() const;

    void OnPointerClick(const PointerPtr& pointer) override;

private:
    virtual void Activate() = 0;

    bool _interactable = true;

    BOOST_DESCRIBE_CLASS(Selectable, (UiComponent), (), (), (_interactable))
};

class Button : public Selectable {
public:
    Event<> OnClick;

private:
    void Activate() override { OnClick.Raise(); }

    BOOST_DESCRIBE_CLASS(Button, (Selectable), (), (), ())
};

class Toggle : public Selectable {
public:
    /// Only for a real change.
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);

private:
    void WhenEnabled() override { ShowState(); }
    void Activate() override { SetOn(!_isOn); }
    void ShowState() const;

    bool _isOn = false;
    /// Active while it is on.
    Ref<SceneObject> _checkmark;

    BOOST_DESCRIBE_CLASS(Toggle, (Selectable), (), (), (_isOn, _checkmark))
};

/// One line of typed text. A click begins the editing; Enter, Escape or a press elsewhere ends it.
class InputField : public Selectable {
public:
    Event<std::string> OnValueChanged;
    Event<std::string> OnEndEdit;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    bool IsEditing() const { return _caret.has_value(); }

private:
    void WhenEnabled() override { ShowText(); }
    void WhenDisabled() override { EndEdit(); }
    void Activate() override;
    void Type(const std::string& typed);
    void PressKey(Key key);
    void Replace(size_t start, size_t count, std::u32string_view inserted);
    void EndEdit();
    void ShowText() const;

    Required<Label> _label;
    std::string _text;
    int _characterLimit = 200;
    /// In letters.
    std::optional<size_t> _caret;
    std::vector<Subscription> _editing;

    BOOST_DESCRIBE_CLASS(InputField, (Selectable), (), (), (_label, _text, _characterLimit))
};

/// A choice among texts. A click opens the list, which holds a copy of the item for each option.
class Dropdown : public Selectable {
public:
    /// Only for a real change.
    Event<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    /// Clamped to the options.
    void SetValue(int value);
    bool IsOpen() const { return _list->IsActiveSelf(); }

private:
    void WhenEnabled() override { ShowCaption(); }
    void WhenDisabled() override { Close(); }
    void Activate() override;
    void Close();
    void ShowCaption() const;

    Required<Label> _caption;
    /// Authored inactive, with a layout group.
    Required<SceneObject> _list;
    /// Has a label below it.
    Required<Button> _item;
    std::vector<std::string> _options;
    int _value = 0;
    std::vector<Ref<Button>> _shownItems;
    Subscription _pressElsewhere;

    BOOST_DESCRIBE_CLASS(Dropdown, (Selectable), (), (), (_caption, _list, _item, _options, _value))
};

} // namespace engine
