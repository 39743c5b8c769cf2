/*
 * Looks up the sprite for a key in the current language, and does so again when the language
 * changes.
 */
#include "framework/ui/widgets/image_universal.h"

#include "engine/assets/localization.h"

namespace framework {

void ImageUniversal::WhenCreated() {
    // A key set before creation wins over the default.
    if (!_currentKey)
        SetKey(_defaultKey);
}

void ImageUniversal::SetKey(std::string key) {
    // Nothing held before means this is the first key, so the handler is added once.
    if (!std::exchange(_currentKey, std::move(key)))
        Service<Localization>().OnLanguageChanged.Add(this, &ImageUniversal::Refresh);
    Refresh();
}

void ImageUniversal::Refresh() {
    if (_currentKey && !_currentKey->empty())
        _image->SetSprite(Service<Localization>().TranslateAsset<Sprite>(*_currentKey));
}

} // namespace framework
