// One frame's triangles, in drawing order, gathered into as few batches as their state allows. Only a change of atlas
// page, clip rectangle or mask, or a very large flat quad, starts a new batch. It also keeps them item by item, with
// the pixels that each may touch, so that a frame can tell where its picture differs from the last. It makes no GL
// call.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/dirty_region.h"
#include "engine/render/paint.h"
#include "engine/render/texture_atlas.h"

namespace engine {

class Sprite;

/// A raster that a sprite needs and has not made, while its list defers them.
struct RasterWish {
    const Sprite* sprite = nullptr;
    /// The scale that it is drawn at, and the step that its raster is made for.
    float scale = 0, step = 0;
    Vector2Int size;
};

struct Vertex {
    /// In the space of the list's current transform.
    Vector3 position;
    /// Within the region: (0, 0) is the picture's bottom-left corner and (1, 1) its top-right.
    Vector2 uv;
    /// Multiplies the paint's tint.
    Color color = Color::White();
};

enum class MaskSide { Inside, Outside };

/// A vertex as the shader reads it. The colour is `t * multiply + t.a * add`, where `t` is the texel times `edge.x`,
/// less `edge.y` (colour) and `edge.z` (alpha), clamped.
struct PackedVertex {
    Vector4 position;
    Vector2 uv;
    Vector4 multiply;
    Vector3 add;
    Vector3 edge;
};

struct BatchState {
    enum class Stencil { Test, Write, Erase };

    /// Stays at SolidPage while the batch holds only flat colours.
    int page = AtlasRegion::SolidPage;
    /// A large flat quad: drawn without reading a texture.
    bool isFlat = false;
    bool isBlended = true;
    /// In screen pixels.
    std::optional<Rect> clip;
    Stencil stencil = Stencil::Test;
    /// The stencil bits that are tested or changed, one for each nested mask, and what a test expects of them.
    std::uint8_t stencilBits = 0, stencilValue = 0;

    bool operator==(const BatchState&) const = default;
    /// Whether what follows in `next` can be drawn in the same call.
    bool CanJoin(BatchState next) const;
};

/// The pixels that a clip rectangle lets through, as the scissor cuts them.
PixelBox ScissorBox(const Rect& clip);

struct Batch {
    BatchState state;
    std::uint32_t firstIndex = 0, indexCount = 0;
};

/// The triangles that one call added to the list, or that erase a mask, and the screen pixels that they may touch.
struct DrawItem {
    BatchState state;
    std::uint32_t firstVertex = 0, vertexCount = 0;
    std::uint32_t firstIndex = 0, indexCount = 0;
    /// Within the screen and the clip; the item draws nothing outside.
    PixelBox bounds;
    /// Whole pixels within the bounds that the item paints opaque, whatever lies below: nothing drawn before it
    /// shows there. Empty for all but upright quads of an opaque colour or an opaque part of a picture.
    PixelBox cover;
};

class DrawList {
public:
    static constexpr Rect WholePicture{0, 0, 1, 1};

    explicit DrawList(TextureAtlas& atlas) : _atlas(atlas) {}

    /// Empties the list, keeping its memory, and sets the screen view.
    void Begin(Vector2Int screenSize);
    void SetView(const Matrix4& worldToClip);
    /// The view in which a world unit is a screen pixel.
    void SetScreenView();
    /// Places everything that is added from now on.
    void SetTransform(const Matrix4& localToWorld);

    TextureAtlas& Atlas() const { return _atlas; }
    /// While set, a sprite that has no raster for its scale tells what it needs instead of making it, and is drawn
    /// plain: the renderer makes all of a frame's new rasters at once, side by side, and gathers the list again.
    void SetDefersRasters(bool defers) { _defersRasters = defers; }
    bool DefersRasters() const { return _defersRasters; }
    /// Once for each sprite and step, in the order in which they were drawn.
    void Wish(const RasterWish& wish) const;
    /// The wishes since the list began, which it forgets.
    std::vector<RasterWish> TakeWishes() { return std::exchange(_wishes, {}); }
    Vector2Int ScreenSize() const { return _screenSize; }
    /// Screen pixels that one local unit covers, along the longer of its two axes.
    float PixelsPerUnit() const;
    Vector2 PixelsPerAxisUnit() const;
    Vector2 ToScreen(Vector2 local) const;
    /// False for what is off screen or transparent, and so not worth rasterising.
    bool WouldShow(const Rect& rect, const Paint& paint) const;

    /// Stretches `part` of the region's picture over `rect`. Quads that are off screen or transparent are dropped.
    void AddQuad(const Rect& rect, const AtlasRegion& region, const Paint& paint, const Rect& part = WholePicture);
    /// Corners in order around the quad.
    void AddQuad(const std::array<Vertex, 4>& corners, const AtlasRegion& region, const Paint& paint);
    /// A convex shape, or any that can be seen whole from its first vertex.
    void AddFan(std::span<const Vertex> vertices, const AtlasRegion& region, const Paint& paint);
    /// A ribbon: the vertices come in pairs, one on each side.
    void AddStrip(std::span<const Vertex> vertices, const AtlasRegion& region, const Paint& paint);
    /// Indexed triangles, three indices into `vertices` each; an index out of range throws std::out_of_range.
    void AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                      const AtlasRegion& region, const Paint& paint);

    /// Confines drawing to the upright screen rectangle around `local`, within any clip already in force.
    void PushClip(const Rect& local);
    void PopClip();

    /// What is added between BeginMask and EndMask is not seen: where its picture is at least half opaque, it makes the
    /// mask's shape. What follows, up to PopMask, shows on one side of that shape. Masks nest eight deep.
    void BeginMask();
    void EndMask(MaskSide side = MaskSide::Inside);
    /// Changes the side of the innermost mask; does nothing when there is none.
    void SetMaskSide(MaskSide side);
    void PopMask();
    /// Ends every clip and mask that is still in force.
    void PopAll();

    std::span<const PackedVertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }
    /// In drawing order; the batches hold the same triangles.
    std::span<const DrawItem> Items() const { return _items; }
    /// Leaves out the first `count` items, which draw nothing that shows (HiddenItemCount).
    void DropFirstItems(std::size_t count);
    /// Whether the two lists see the world through the same views, in the same order.
    bool HasSameViews(const DrawList& other) const;
    /// Adds to `region` the places where this list's picture may differ from `shown`'s, drawn through the same views:
    /// the old and new bounds of the items that differ, item by item in drawing order. Anywhere else each pixel is
    /// touched by the same items in the same order, once KeepUnseenChanges has been told the finished region.
    ///
    /// An item that is `shown`'s but for a change too small to see (no corner moved by more than MostUnseenShift and
    /// no colour by as much as a step of eight bits) does not count as changed. Nor does a change where an item that
    /// comes after it in both lists, and is `shown`'s or differs from it by too little to see, covers it in the kept
    /// picture: there, both pictures show that item.
    void AddChanges(const DrawList& shown, DirtyRegion& region);
    /// Of the items whose changes were too small to see: one that lies, old and new, within a box of the finished
    /// region is drawn there as it is now; any other takes the pose and colour that `shown` drew it with, so that the
    /// list still tells what the kept picture holds. A slow motion thus shows once it has added up to more than the
    /// least that counts, or sooner when something beside it is drawn anyway, and a drawing of the whole list
    /// matches the kept picture pixel for pixel.
    void KeepUnseenChanges(const DrawList& shown, const DirtyRegion& region);

    /// Screen pixels that an item's corners may move, all told since it was last drawn, before it is drawn again.
    static constexpr float MostUnseenShift = 0.25f;

private:
    struct Mask {
        std::size_t firstBatch = 0, endBatch = 0;
        std::size_t firstItem = 0, endItem = 0;
    };

    std::uint32_t AddVertices(std::span<const Vertex> vertices, const AtlasRegion& region, const Paint& paint);
    /// Makes room for that many indices at the end, and returns where they go.
    std::uint32_t* GrowIndices(std::size_t count);
    /// Takes the vertices from `firstVertex` and the last `indexCount` indices as an item.
    void AddToBatch(const BatchState& state, std::uint32_t firstVertex, std::size_t indexCount);
    PixelBox BoundsOf(std::span<const PackedVertex> vertices, const std::optional<Rect>& clip) const;
    /// The pixels that the quad paints opaque (DrawItem::cover).
    PixelBox CoverOf(std::span<const PackedVertex, 4> corners, const AtlasRegion& region,
                     const BatchState& state) const;
    /// Adds to the region the part of `box` that no item from `firstCovering` on covers, of those in _covering.
    void AddUncovered(const PixelBox& box, std::size_t firstCovering, DirtyRegion& region);
    bool IsItemAlike(std::size_t item, const DrawList& other, std::size_t otherItem) const;
    /// Whether the item is the other's or differs from it by too little to see; that it does is noted in _unseen.
    bool IsUnseen(std::size_t item, const DrawList& other, std::size_t otherItem);
    /// Whether the two vertices differ by too little to see.
    bool IsUnseenChange(const PackedVertex& mine, const PackedVertex& theirs) const;
    BatchState StateFor(const AtlasRegion& region) const;
    bool IsInvisible(const Paint& paint) const;
    std::uint8_t InnermostMaskBit() const;
    float PixelsAlong(const Vector4& clipDirection) const;

    TextureAtlas& _atlas;
    bool _defersRasters = false;
    mutable std::vector<RasterWish> _wishes;
    Vector2Int _screenSize;
    Matrix4 _worldToClip, _localToClip;
    BatchState _state;
    std::vector<Rect> _clips;
    std::vector<Mask> _masks;
    std::vector<PackedVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    std::vector<DrawItem> _items;
    /// Every view that was set, in order.
    std::vector<Matrix4> _views;
    /// The items that AddChanges found to differ too little to see, beside the shown list's items.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> _unseen;
    /// Of the items that AddChanges found to be the shown list's, or to differ too little to see, those that cover
    /// something, with what they cover in the kept picture.
    std::vector<std::pair<std::uint32_t, PixelBox>> _covering;
    /// A change that AddChanges found: the pixels, and the first item that may cover them.
    struct Change {
        PixelBox box;
        std::uint32_t firstAbove = 0;
    };
    std::vector<Change> _found;
    std::vector<PixelBox> _covers;
};

} // namespace engine
