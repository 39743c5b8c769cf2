#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/texture_atlas.h"

namespace engine {

/// A list of typefaces, each standing in for the letters that those before it lack. Measures are in ems. Glyphs are
/// kept as distance fields, so that one raster is sharp at every size.
class Font : public Asset {
public:
    /// How far from a glyph's edge its field reaches, and so the widest outline.
    static constexpr float Spread = 0.1875f;

    struct Glyph {
        float advance = 0;
        /// Of the picture with its rim, from the pen on the baseline. Empty for a blank.
        Rect rect;
        int face = 0;
        unsigned index = 0;
        AtlasRegion region;
    };

    /// The font of labels that name none.
    static Font& Default();

    Font();
    ~Font() override;

    const Glyph& GetGlyph(char32_t letter);
    float Kerning(const Glyph& left, const Glyph& right);
    float CapHeight();
    /// Rasterises the glyph if the atlas does not hold it.
    const AtlasRegion& Region(char32_t letter, TextureAtlas& atlas);

private:
    class Faces;
    Faces& OpenFaces();

    /// Files in the streaming folder.
    std::vector<std::string> _files{"Fonts/Main", "Fonts/Fallback"};
    std::unique_ptr<Faces> _faces;
    std::map<char32_t, Glyph> _glyphs;

    BOOST_DESCRIBE_CLASS(Font, (Asset), (), (), (_files))
};

} // namespace engine
