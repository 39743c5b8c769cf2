// Packs sprites and glyphs into a few large textures, so that a frame needs few draw calls. It makes no GL call itself:
// the renderer uploads what was added.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <limits>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

/// The share along each axis, from 0 to 1, of a quad of the whole picture that can show anything (VisiblePart).
struct VisibleShares {
    /// False where they were not worked out, as for a region that the atlas did not make.
    bool isKnown = false;
    /// Whether no part of the quad can show anything.
    bool isNone = false;
    /// Whether all of the quad can show something, and none of it is cut: the visible box is not empty and reaches
    /// past every side.
    bool isWhole = false;
    Vector2 first{0}, last{1};
};

/// A place in the atlas. The default one is plain white, for flat colours.
struct AtlasRegion {
    static constexpr int SolidPage = -1;

    int page = SolidPage;
    /// Texture coordinates of the picture's bottom-left and top-right corners.
    Vector2 bottomLeft, topRight;
    Vector2Int size;
    bool isOpaque = false;
    /// Texture coordinates of an upright part of the picture that is opaque throughout, less a texel on each side so
    /// that a filtered read anywhere within it is opaque too; empty (min not below max) when the picture has none.
    /// A flat colour, on the solid page, is opaque everywhere.
    Vector2 opaqueMin, opaqueMax;
    /// Texture coordinates of the upright part of the picture outside which every texel is wholly transparent, all
    /// four channels naught, grown by the texels that a filtered read can reach: a read anywhere outside it gives
    /// nothing. Empty (min not below max) when the picture is transparent throughout. Unbounded where the region holds
    /// no picture of the atlas's own.
    Vector2 visibleMin{-std::numeric_limits<float>::infinity()};
    Vector2 visibleMax{std::numeric_limits<float>::infinity()};
    /// Of a quad of the whole picture, as the atlas found them from the fields above when it added the picture.
    VisibleShares wholeShares;
    std::uint64_t generation = 0;
};

class TextureAtlas {
public:
    /// A picture that waits to be copied to its page.
    struct Upload {
        int page = 0;
        /// Where the picture's top-left pixel goes, in rows from the page's top.
        Vector2Int position;
        Bitmap bitmap;
        /// Whether its edge pixels are repeated once all around it, beyond the bitmap's own size. The copy with its
        /// edges is made only as it goes to the page, so that a frame's new pictures are not held twice meanwhile.
        bool repeatsEdges = false;
    };

    explicit TextureAtlas(int pageSize = 2048);

    /// Adds a picture with premultiplied alpha. Its edge pixels are repeated around it, so neighbours never bleed in.
    /// The picture waits as it is, moved in, until it is copied to its page.
    AtlasRegion Add(Bitmap bitmap);
    /// Adds a glyph's coverage or distance field: one byte a pixel, row by row from the top, with an empty rim.
    AtlasRegion AddGlyph(Vector2Int size, std::span<const std::uint8_t> values);

    /// False once the atlas has been emptied, which happens between frames when it is full or the window's size has
    /// changed much. Whoever keeps a region asks before drawing it, and adds the picture again.
    bool Holds(const AtlasRegion& region) const { return region.generation == _generation; }
    /// Differs between atlases and after every Reset, for caches that hold many regions.
    std::uint64_t Generation() const { return _generation; }
    void Reset(int pageSize);
    /// A gathering of a frame's list in which every drawing looks up its regions afresh starts a round of lookups;
    /// returns its number. Lists gathered by copying from it belong to the same round.
    std::uint64_t StartLookupRound() { return ++_lookupRound; }
    std::uint64_t LookupRound() const { return _lookupRound; }
    /// Only lists of that round, or of a later one, may still be copied from: a sprite may forget what the lookups of
    /// earlier rounds found (Sprite::WouldChangeLookups).
    void KeepLookupsFrom(std::uint64_t round) { _liveLookupRound = std::max(_liveLookupRound, round); }
    std::uint64_t LiveLookupRound() const { return _liveLookupRound; }

    int PageSize() const { return _pageSize; }
    int PageCount() const { return static_cast<int>(_pages.size()); }
    /// The longest side that a picture may have.
    int MaxPictureSize() const { return _pageSize - 8; }
    /// Where every page is white.
    Vector2 SolidUv() const;
    std::deque<Upload> TakeUploads();
    /// Whether a picture waits to be copied.
    bool HasUploads() const { return !_uploads.empty(); }

private:
    /// The height filled so far in each column of cells.
    using Skyline = std::vector<int>;

    void AddPage();
    std::pair<int, Vector2Int> Allocate(Vector2Int size);

    int _pageSize = 0;
    std::uint64_t _generation = 0;
    std::uint64_t _lookupRound = 0, _liveLookupRound = 0;
    std::vector<Skyline> _pages;
    /// Not a vector: the math library's vectors are not marked as never throwing when copied, so a growing vector
    /// would copy every waiting picture instead of moving it.
    std::deque<Upload> _uploads;
};

} // namespace engine
