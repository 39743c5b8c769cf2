#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/texture_atlas.h"
#include "engine/text/text_layout.h"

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
        /// A distance field made ahead, which the next Region that needs one takes, and its size with the rim.
        std::vector<std::uint8_t> field;
        Vector2Int fieldSize;
        /// Its field is being made beside the frame, and is taken once it is needed.
        bool isFieldAhead = false;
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
    /// Makes the distance fields of those of `letters` that the atlas does not hold, side by side on a few threads,
    /// so that Region finds them made and only adds them. A text that shows many letters for the first time would
    /// otherwise make them one after the other. For only a few, it leaves them to Region.
    void MakeFields(const TextLayout& text, const TextureAtlas& atlas);
    /// Starts making the distance fields of those of the text's letters that have none and that the atlas which the
    /// font last added to does not hold, on the pool's workers, and returns: a screen that is about to show the text
    /// then finds them made. Only the letters' coverage is read here. What is needed before it is made is waited for.
    void MakeFieldsAhead(std::string_view text);
    /// The letters whose fields are being made ahead.
    int FieldsAheadCount() const;

private:
    class Faces;
    struct FieldsAhead;
    /// Gives the glyphs the fields made ahead, waiting for those not made yet.
    void TakeFieldsAhead();
    Faces& OpenFaces();
    /// The glyph's coverage with an empty rim, and its size.
    std::vector<std::uint8_t> Coverage(const Glyph& glyph, Vector2Int& size);

    /// Files in the streaming folder.
    std::vector<std::string> _files{"Fonts/Main", "Fonts/Fallback"};
    std::unique_ptr<Faces> _faces;
    std::map<char32_t, Glyph> _glyphs;
    std::vector<std::unique_ptr<FieldsAhead>> _ahead;
    /// Of the atlas that the last letter was added to.
    std::uint64_t _atlasGeneration = 0;

    BOOST_DESCRIBE_CLASS(Font, (Asset), (), (), (_files))
};

} // namespace engine
