// An image that stays in the current language, and the text input of screens.
#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "framework/scene_kit/screen_component.h"

namespace framework {

class ImageUniversal : public Component {
public:
    /// Shows the sprite that the term names. An empty key leaves the image alone.
    void SetKey(std::string key);
    /// Takes a CustomTermsAsset of a sprite: its term if it has one, else its own sprite.
    void SetAsset(const auto& asset) {
        SetKey(asset.Key);
        if (asset.Key.empty())
            _image->SetSprite(asset.Asset);
    }
    void Refresh();

private:
    void WhenCreated() override;

    Required<Image> _image;
    std::string _defaultKey;
    /// Nothing until the first key is set.
    std::optional<std::string> _currentKey;

    BOOST_DESCRIBE_CLASS(ImageUniversal, (Component), (), (), (_image, _defaultKey))
};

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
