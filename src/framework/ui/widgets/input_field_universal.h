// The text input of screens, and the component that keeps the player's name in one.
#pragma once

#include "engine/ui/controls.h"
#include "framework/scene_kit/screen_component.h"

namespace framework {

class InputFieldUniversal : public Component {
public:
    std::string Text() const { return _inputField ? _inputField->Text() : ""; }
    void SetText(std::string text) const;
    void ValueChangedAddListener(Callback<std::string> handler) const;
    void ValueChangedRemoveListener(const Callback<std::string>& handler) const;

    void WhenLoaded() override;

private:
    /// By default, the one on the same object.
    Ref<InputField> _inputField;

    BOOST_DESCRIBE_CLASS(InputFieldUniversal, (Component), (), (), (_inputField))
};

/// Binds an input field to the saved player name.
class PlayerNameSaver : public Component, public IScreenComponent {
public:
    void Show() override;
    void Hide() override { UnsubscribeAll(); }

private:
    Required<InputFieldUniversal> _inputField;
    /// Whether the default name is shown, or the field left empty.
    bool _hasDefaultName = false;

    BOOST_DESCRIBE_CLASS(PlayerNameSaver, (Component), (), (), (_inputField, _hasDefaultName))
};

} // namespace framework
