// Display names and country flags for characters that are not the player, and the widget that shows one of them.
#pragma once

#include "engine/assets/text_asset.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "framework/ui/widgets/text_universal.h"

namespace framework {

struct CharacterCountryInfo {
    std::string Name;
    Ref<Sprite> Country;
};

class CharacterCountrySettings : public Asset {
public:
    const std::vector<std::string>& Names() const { return _names; }

    /// Empty when there are no names.
    std::string RandomName() const;
    /// Empty when there are no flags.
    Ref<Sprite> RandomCountry() const;
    /// The flag is drawn before the name.
    CharacterCountryInfo RandomInfo() const;
    /// The first flag whose name is exactly `name`; empty when there is none.
    Ref<Sprite> CountryByName(std::string_view name) const;

    /// Fills the names from the text, one a line. Only lines that end in a line feed count, so a last line without
    /// one is left out.
    void ReadTxt();

private:
    /// The authoring switch: when it is set, the names are read from the text on loading.
    void WhenLoaded() override;

    std::vector<std::string> _names;
    std::vector<Ref<Sprite>> _availableCountries;
    Ref<TextAsset> _txtNames;
    bool _readTxtButton = false;

    BOOST_DESCRIBE_CLASS(CharacterCountrySettings, (Asset), (), (),
                         (_names, _availableCountries, _txtNames, _readTxtButton))
};

class CharacterCoutryUi : public Component {
public:
    /// A missing flag hides the picture.
    void Initialize(const std::string& name, const Ref<Sprite>& country);

private:
    Ref<TextUniversal> _name;
    Ref<Image> _country;

    BOOST_DESCRIBE_CLASS(CharacterCoutryUi, (Component), (), (), (_name, _country))
};

} // namespace framework
