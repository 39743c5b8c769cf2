// An image that stays in the current language.
#pragma once

#include "engine/ui/image.h"
#include "framework/framework.h"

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

} // namespace framework
