#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/context.h"
#include "engine/platform/installation.h"
#include "engine/text/distance_field.h"
#include "engine/text/pair_kerning.h"

namespace engine {

namespace {

constexpr int EmPixels = 64;
constexpr int Rim = static_cast<int>(Font::Spread * EmPixels);
/// FreeType counts in 64ths of a pixel.
constexpr float EmsPerUnit = 1.0f / (64 * EmPixels);

/// Empty when the face has no such table.
std::vector<uint8_t> LoadTable(FT_Face face, FT_ULong tag) {
    FT_ULong size = 0;
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &size) != 0)
        return {};
    std::vector<uint8_t> table(size);
    FT_Load_Sfnt_Table(face, tag, 0, table.data(), &size);
    return table;
}

} // namespace

class Font::Faces {
public:
    explicit Faces(const std::vector<std::string>& files) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0 || files.empty())
            throw std::runtime_error("fonts cannot be read");
        _library.reset(library);
        for (const std::string& file : files) {
            const std::filesystem::path path = Service<Folders>().streaming / file;
            FT_Face face = nullptr;
            if (FT_New_Face(library, path.c_str(), 0, &face) != 0 || FT_Set_Pixel_Sizes(face, 0, EmPixels) != 0)
                throw std::runtime_error("cannot open the font " + path.string());
            all.push_back(face);
            _pairs.emplace_back(LoadTable(face, TTAG_GPOS));
        }
    }

    FT_GlyphSlot Load(const Glyph& glyph, FT_Int32 flags) const {
        if (FT_Load_Glyph(all[glyph.face], glyph.index, flags | FT_LOAD_NO_HINTING) != 0)
            throw std::runtime_error("a font has a damaged glyph");
        return all[glyph.face]->glyph;
    }

    float Kerning(int face, unsigned left, unsigned right) {
        auto [known, isNew] = _kernings.try_emplace({face, left, right});
        if (isNew) {
            FT_Vector units{};
            if (FT_HAS_KERNING(all[face]))
                FT_Get_Kerning(all[face], left, right, FT_KERNING_UNSCALED, &units);
            else
                units.x = _pairs[face].Between(left, right);
            known->second = static_cast<float>(units.x) / static_cast<float>(all[face]->units_per_EM);
        }
        return known->second;
    }

    /// Closed with the library.
    std::vector<FT_Face> all;

private:
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, &FT_Done_FreeType};
    std::vector<PairKerning> _pairs;
    std::map<std::tuple<int, unsigned, unsigned>, float> _kernings;
};

Font& Font::Default() {
    return Service<Font>();
}

Font::Font() = default;

Font::~Font() = default;

Font::Faces& Font::OpenFaces() {
    if (!_faces)
        _faces = std::make_unique<Faces>(_files);
    return *_faces;
}

const Font::Glyph& Font::GetGlyph(char32_t letter) {
    if (auto known = _glyphs.find(letter); known != _glyphs.end())
        return known->second;
    Faces& faces = OpenFaces();
    Glyph glyph;
    for (int face = 0; face < std::ssize(faces.all) && glyph.index == 0; ++face) {
        glyph.index = FT_Get_Char_Index(faces.all[face], letter);
        glyph.face = glyph.index == 0 ? 0 : face;
    }

    // Loading an outline also works out where its bitmap would lie.
    const FT_GlyphSlot slot = faces.Load(glyph, FT_LOAD_DEFAULT);
    glyph.advance = static_cast<float>(slot->advance.x) * EmsPerUnit;
    if (slot->bitmap.width > 0 && slot->bitmap.rows > 0) {
        const Vector2 size(slot->bitmap.width, slot->bitmap.rows);
        const Vector2 corner(slot->bitmap_left, static_cast<float>(slot->bitmap_top) - size.y);
        glyph.rect = Rect::FromCorners((corner - Vector2(Rim)) / Vector2(EmPixels),
                                       (corner + size + Vector2(Rim)) / Vector2(EmPixels));
    }
    return _glyphs[letter] = glyph;
}

float Font::Kerning(const Glyph& left, const Glyph& right) {
    return left.face == right.face ? OpenFaces().Kerning(left.face, left.index, right.index) : 0;
}

float Font::CapHeight() {
    return GetGlyph(U'H').rect.Max().y - Spread;
}

std::vector<uint8_t> Font::Coverage(const Glyph& glyph, Vector2Int& size) {
    const FT_Bitmap& bitmap = OpenFaces().Load(glyph, FT_LOAD_RENDER)->bitmap;
    size = Vector2Int(bitmap.width, bitmap.rows) + 2 * Rim;
    std::vector<uint8_t> coverage(static_cast<size_t>(size.x) * size.y);
    for (ptrdiff_t row = 0; row < bitmap.rows; ++row)
        std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width, coverage.begin() + (row + Rim) * size.x + Rim);
    return coverage;
}

const AtlasRegion& Font::Region(char32_t letter, TextureAtlas& atlas) {
    GetGlyph(letter);
    Glyph& glyph = _glyphs[letter];
    if (atlas.Holds(glyph.region))
        return glyph.region;

    if (!glyph.field.empty()) {
        const std::vector<uint8_t> field = std::exchange(glyph.field, {});
        return glyph.region = atlas.AddGlyph(glyph.fieldSize, field);
    }
    Vector2Int size;
    const std::vector<uint8_t> coverage = Coverage(glyph, size);
    return glyph.region = atlas.AddGlyph(size, MakeDistanceField(coverage, size, Rim));
}

void Font::MakeFields(const TextLayout& text, const TextureAtlas& atlas) {
    // Below this many, starting the threads costs more than the fields do.
    constexpr std::size_t FewestNew = 4;
    // A glyph of the usual size takes about a fifth of a millisecond.
    constexpr std::size_t GlyphsPerThread = 2;
    constexpr std::size_t MostThreads = 4;

    std::vector<Glyph*> wanted;
    for (const TextLayout::Letter& letter : text.letters) {
        GetGlyph(letter.code);
        Glyph& glyph = _glyphs[letter.code];
        if (glyph.rect.width > 0 && !atlas.Holds(glyph.region) && glyph.field.empty() &&
            std::ranges::find(wanted, &glyph) == wanted.end())
            wanted.push_back(&glyph);
    }
    if (wanted.size() < FewestNew)
        return;
    // The typefaces are read on this thread alone; only the fields, made from copies of the coverage, are shared out.
    // This thread works too and waits only for the fields that a helper has begun: on a busy machine a helper may
    // start late, and then finds nothing left, so the state that it reads is shared with it.
    struct Work {
        std::vector<std::vector<uint8_t>> coverages, fields;
        std::vector<Vector2Int> sizes;
        std::atomic<std::size_t> next = 0;
        std::mutex lock;
        std::condition_variable finished;
        std::size_t made = 0;

        void Run() {
            for (std::size_t taken = next++; taken < sizes.size(); taken = next++) {
                std::vector<uint8_t> field = MakeDistanceField(coverages[taken], sizes[taken], Rim);
                const std::lock_guard guard(lock);
                fields[taken] = std::move(field);
                if (++made == sizes.size())
                    finished.notify_all();
            }
        }
    };
    const auto work = std::make_shared<Work>();
    for (Glyph* glyph : wanted) {
        work->coverages.push_back(Coverage(*glyph, glyph->fieldSize));
        work->sizes.push_back(glyph->fieldSize);
    }
    work->fields.resize(wanted.size());
    const std::size_t helpers = std::min(MostThreads, wanted.size() / GlyphsPerThread) - 1;
    for (std::size_t helper = 0; helper < helpers; ++helper)
        std::thread([work] { work->Run(); }).detach();
    work->Run();
    std::unique_lock guard(work->lock);
    work->finished.wait(guard, [&] { return work->made == wanted.size(); });
    for (std::size_t index = 0; index < wanted.size(); ++index)
        wanted[index]->field = std::move(work->fields[index]);
}

} // namespace engine
