/*
 * Supplies random names and country sprites for characters and shows a chosen pair in the UI. The
 * names can be refilled from a text asset when the settings load.
 */
#include "framework/services/names/character_country_settings.h"

#include "framework/utils/list_utills.h"

namespace framework {

std::string CharacterCountrySettings::RandomName() const {
    return ListUtills::GetRandomElement(_names);
}

Ref<Sprite> CharacterCountrySettings::RandomCountry() const {
    return ListUtills::GetRandomElement(_availableCountries);
}

CharacterCountryInfo CharacterCountrySettings::RandomInfo() const {
    // Name and country are drawn independently, so the name need not suit the country.
    Ref<Sprite> country = RandomCountry();
    return {.Name = RandomName(), .Country = std::move(country)};
}

Ref<Sprite> CharacterCountrySettings::CountryByName(std::string_view name) const {
    for (const Ref<Sprite>& country : _availableCountries)
        if (country && country->Name() == name)
            return country;
    return {};
}

void CharacterCountrySettings::ReadTxt() {
    // Cleared before the check for the text asset, so reading without one leaves no names.
    _names.clear();
    if (!_txtNames)
        return;
    const std::string& text = _txtNames->Text();
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        _names.push_back(text.substr(start, end - start));
}

void CharacterCountrySettings::WhenLoaded() {
    // The flag acts as a button: the exchange resets it, so one press causes one read, and loading
    // without a press keeps the stored names.
    if (std::exchange(_readTxtButton, false))
        ReadTxt();
}

void CharacterCoutryUi::Initialize(const std::string& name, const Ref<Sprite>& country) {
    if (_name)
        _name->SetText(name, false);
    if (_country) {
        _country->SetSprite(country);
        // Without a sprite the image is switched off, and a later call with one switches it on
        // again.
        _country->SetEnabled(static_cast<bool>(country));
    }
}

} // namespace framework
