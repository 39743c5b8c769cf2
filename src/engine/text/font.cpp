/*
 * Gives letters their measures and puts their distance fields into a texture atlas, reading the
 * typefaces with FreeType. GetGlyph works out a letter's face, advance and rect once and keeps
 * them in _glyphs, where the other methods find them. Region puts a field into the atlas, taking
 * one that MakeFields or MakeFieldsAhead made before, or making it on the spot. Workers see only
 * copies of the coverage, and a batch in _ahead has to be finished before its fields are read or
 * it is freed.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <atomic>

#include "engine/async/worker_pool.h"
#include "engine/core/context.h"
#include "engine/platform/installation.h"
#include "engine/text/distance_field.h"
#include "engine/text/pair_kerning.h"

namespace engine {

namespace {

constexpr int EmPixels = 64;
// 0.1875 of 64 pixels is exactly 12. CapHeight takes Spread off an edge that GetGlyph moved out by
// Rim, so the product has to stay whole for the two to agree.
constexpr int Rim = static_cast<int>(Font::Spread * EmPixels);
/// FreeType counts in 64ths of a pixel.
constexpr float EmsPerUnit = 1.0f / (64 * EmPixels);

/// Empty when the face has no such table.
std::vector<uint8_t> LoadTable(FT_Face face, FT_ULong tag) {
    FT_ULong size = 0;
    // Without a buffer the call only reports the table's length.
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &size) != 0)
        return {};
    std::vector<uint8_t> table(size);
    FT_Load_Sfnt_Table(face, tag, 0, table.data(), &size);
    return table;
}

} // namespace

// Owns the FreeType library and its open faces. Glyph::face is a place in `all`, and _pairs is
// read with the same number, so the two have to grow in step.
class Font::Faces {
public:
    explicit Faces(const std::vector<std::string>& files) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0 || files.empty())
            throw std::runtime_error("fonts cannot be read");
        // Owned before a file is opened, so that a throw below still closes the library and its
        // faces.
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

    // Fills the one glyph slot of the face. The next Load from that face overwrites it, so callers
    // copy what they need first.
    FT_GlyphSlot Load(const Glyph& glyph, FT_Int32 flags) const {
        if (FT_Load_Glyph(all[glyph.face], glyph.index, flags | FT_LOAD_NO_HINTING) != 0)
            throw std::runtime_error("a font has a damaged glyph");
        return all[glyph.face]->glyph;
    }

    // The tables count in font units: -100 in a font of 1000 units to the em gives -0.1. Answers
    // are kept, zeros too, to spare the search through the tables.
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

/// Fields that the pool's workers make, from copies of the letters' coverage.
struct Font::FieldsAhead {
    std::vector<char32_t> letters;
    std::vector<std::vector<uint8_t>> coverages, fields;
    std::vector<Vector2Int> sizes;
    std::atomic<std::size_t> next = 0;
    std::vector<WorkerPool::Job> jobs;

    // Several jobs may run this on one batch. Each step of `next` gives an index to one of them,
    // and `fields` already has its full size, so no two write the same element.
    void Run() {
        for (std::size_t taken = next++; taken < sizes.size(); taken = next++)
            fields[taken] = MakeDistanceField(coverages[taken], sizes[taken], Rim);
    }
    /// Waits for the fields; a failed one is left out.
    void Finish() {
        for (WorkerPool::Job& job : jobs) {
            try {
                job.Wait();
            } catch (...) {
                // The letter's field is made again where it is needed, which meets the failure there.
            }
        }
        jobs.clear();
    }
};

// Defined here because the unique_ptr members need Faces and FieldsAhead to be complete types.
Font::Font() = default;

Font::~Font() {
    // The workers read the batches; the handles stay good after the pool has gone, which ends every job first.
    for (const std::unique_ptr<FieldsAhead>& ahead : _ahead)
        ahead->Finish();
}

// Opened on first use, so making a Font touches no file. If opening throws, _faces stays empty and
// the next call tries again.
Font::Faces& Font::OpenFaces() {
    if (!_faces)
        _faces = std::make_unique<Faces>(_files);
    return *_faces;
}

// The reference stays good as more letters are added, since a std::map does not move its elements.
// MakeFields and TextLayout::Make rely on it.
const Font::Glyph& Font::GetGlyph(char32_t letter) {
    if (auto known = _glyphs.find(letter); known != _glyphs.end())
        return known->second;
    Faces& faces = OpenFaces();
    Glyph glyph;
    // Ends at the first face that has the letter. If none does, face 0 and index 0 remain, which
    // is that face's missing-glyph picture.
    for (int face = 0; face < std::ssize(faces.all) && glyph.index == 0; ++face) {
        glyph.index = FT_Get_Char_Index(faces.all[face], letter);
        glyph.face = glyph.index == 0 ? 0 : face;
    }

    // Loading an outline also works out where its bitmap would lie.
    const FT_GlyphSlot slot = faces.Load(glyph, FT_LOAD_DEFAULT);
    glyph.advance = static_cast<float>(slot->advance.x) * EmsPerUnit;
    if (slot->bitmap.width > 0 && slot->bitmap.rows > 0) {
        const Vector2 size(slot->bitmap.width, slot->bitmap.rows);
        // bitmap_top counts up from the baseline, so taking off the height gives the lower corner.
        // A bitmap of 32 by 40 with left 4 and top 40 starts at (4, 0); with the rim it spans (-8,
        // -12) to (48, 52) pixels, so the rect's top is 52 / 64 = 0.8125.
        const Vector2 corner(slot->bitmap_left, static_cast<float>(slot->bitmap_top) - size.y);
        glyph.rect = Rect::FromCorners((corner - Vector2(Rim)) / Vector2(EmPixels),
                                       (corner + size + Vector2(Rim)) / Vector2(EmPixels));
    }
    return _glyphs[letter] = glyph;
}

float Font::Kerning(const Glyph& left, const Glyph& right) {
    // Glyph indices count within one face, so a pair from two faces has no entry to look up.
    return left.face == right.face ? OpenFaces().Kerning(left.face, left.index, right.index) : 0;
}

float Font::CapHeight() {
    return GetGlyph(U'H').rect.Max().y - Spread;
}

// The rim gives the field room to fall off outside the shape: a bitmap of 32 by 40 becomes 56 by
// 64.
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
    _atlasGeneration = atlas.Generation();
    if (atlas.Holds(glyph.region))
        return glyph.region;
    if (glyph.isFieldAhead)
        TakeFieldsAhead();

    // Adding a field uses it up. An empty one means that none was made or that its job failed, and
    // then it is made below.
    if (!glyph.field.empty()) {
        const std::vector<uint8_t> field = std::exchange(glyph.field, {});
        return glyph.region = atlas.AddGlyph(glyph.fieldSize, field);
    }
    Vector2Int size;
    const std::vector<uint8_t> coverage = Coverage(glyph, size);
    return glyph.region = atlas.AddGlyph(size, MakeDistanceField(coverage, size, Rim));
}

void Font::MakeFields(const TextLayout& text, const TextureAtlas& atlas) {
    // Below this many, handing them over costs more than the fields do.
    constexpr std::size_t FewestNew = 4;
    // A glyph of the usual size takes about a fifth of a millisecond.
    constexpr std::size_t GlyphsPerThread = 2;
    constexpr std::size_t MostThreads = 4;

    if (!_ahead.empty() && std::ranges::any_of(text.letters, [this](const TextLayout::Letter& letter) {
            const auto known = _glyphs.find(letter.code);
            return known != _glyphs.end() && known->second.isFieldAhead;
        }))
        TakeFieldsAhead();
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
    std::vector<std::vector<uint8_t>> coverages, fields(wanted.size());
    std::vector<Vector2Int> sizes;
    for (Glyph* glyph : wanted) {
        coverages.push_back(Coverage(*glyph, glyph->fieldSize));
        sizes.push_back(glyph->fieldSize);
    }
    std::atomic<std::size_t> next = 0;
    // The count is one less than the threads wanted: 4 glyphs give 2 - 1 = 1, and 8 or more give 4
    // - 1 = 3. FewestNew also keeps this unsigned subtraction from wrapping below 0.
    Service<WorkerPool>().Share(std::min(MostThreads, wanted.size() / GlyphsPerThread) - 1, [&] {
        for (std::size_t taken = next++; taken < sizes.size(); taken = next++)
            fields[taken] = MakeDistanceField(coverages[taken], sizes[taken], Rim);
    });
    for (std::size_t index = 0; index < wanted.size(); ++index)
        wanted[index]->field = std::move(fields[index]);
}

void Font::MakeFieldsAhead(std::string_view text) {
    // Letters that a worker is given together, each about a fifth of a millisecond.
    constexpr std::size_t GlyphsPerJob = 4;

    auto ahead = std::make_unique<FieldsAhead>();
    // The layout leaves out tags and spaces and has called GetGlyph for each letter it returns.
    // Lines do not matter here, so the width is unlimited.
    for (const TextLayout::Letter& letter : TextLayout::Make(text, *this, std::numeric_limits<float>::max()).letters) {
        Glyph& glyph = _glyphs[letter.code];
        const bool isHeld = _atlasGeneration != 0 && glyph.region.generation == _atlasGeneration;
        if (glyph.rect.width > 0 && !isHeld && glyph.field.empty() && !glyph.isFieldAhead) {
            ahead->coverages.push_back(Coverage(glyph, glyph.fieldSize));
            ahead->sizes.push_back(glyph.fieldSize);
            ahead->letters.push_back(letter.code);
            // Set within the loop, so that a letter that occurs twice is queued once.
            glyph.isFieldAhead = true;
        }
    }
    if (ahead->letters.empty())
        return;
    ahead->fields.resize(ahead->letters.size());
    WorkerPool& pool = Service<WorkerPool>();
    // 10 letters give 2 jobs and 3 give 1. The inner max keeps the upper bound from falling below
    // the lower, which std::clamp does not allow.
    const std::size_t jobs = std::clamp<std::size_t>(ahead->letters.size() / GlyphsPerJob, 1,
                                                     std::max<std::size_t>(pool.MostWorkerCount(), 1));
    // The jobs hold a bare pointer. Moving the unique_ptr into _ahead leaves the batch in place,
    // and TakeFieldsAhead and the destructor finish the jobs before freeing it.
    for (std::size_t job = 0; job < jobs; ++job)
        ahead->jobs.push_back(pool.Post([made = ahead.get()] { made->Run(); }));
    _ahead.push_back(std::move(ahead));
}

int Font::FieldsAheadCount() const {
    // A letter counts until its field is taken, even if a worker is done with it.
    return static_cast<int>(
        std::ranges::count_if(_glyphs, [](const auto& glyph) { return glyph.second.isFieldAhead; }));
}

void Font::TakeFieldsAhead() {
    // Takes all the batches, so needing one letter waits for every field under way.
    for (const std::unique_ptr<FieldsAhead>& ahead : std::exchange(_ahead, {})) {
        ahead->Finish();
        for (std::size_t index = 0; index < ahead->letters.size(); ++index) {
            Glyph& glyph = _glyphs[ahead->letters[index]];
            glyph.isFieldAhead = false;
            glyph.field = std::move(ahead->fields[index]);
        }
    }
}

} // namespace engine
