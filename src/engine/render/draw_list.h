// One frame's triangles, in drawing order, gathered into as few batches as their state allows. Only a change of atlas
// page, clip rectangle or mask, or a very large flat quad, starts a new batch. It also keeps them item by item, with
// the pixels that each may touch, so that a frame can tell where its picture differs from the last. It makes no GL
// call.
//
// What the drawables add is recorded as it comes, in their own terms: a quad's rectangle, a shape's local vertices,
// the transform, clip and mask that they are drawn in. The packed vertices, indices, batches and items are made from
// that record afterwards, by Expand, which the renderer has its render thread do while the frame's thread goes on.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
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
    /// Whether every item in it is plain (DrawItem::isPlain).
    bool isPlain = true;
};

/// The triangles that one call added to the list, or that erase a mask, and the screen pixels that they may touch.
struct DrawItem {
    BatchState state;
    std::uint32_t firstVertex = 0, vertexCount = 0;
    std::uint32_t firstIndex = 0, indexCount = 0;
    /// Within the screen and the clip; the item draws nothing outside.
    PixelBox bounds;
    /// Whole pixels within the bounds that the item paints opaque, whatever lies below: nothing drawn before it
    /// shows there. They are those whose centres the quad holds, where it reads its picture opaque. Empty for all but
    /// upright quads of an opaque colour or an opaque part of a picture.
    PixelBox cover;
    /// Whether each of its vertices reads the picture as it is and only multiplies it, with no distance field and
    /// nothing added: a cheaper program draws it to the same pixels.
    bool isPlain = false;
};

class DrawList {
public:
    static constexpr Rect WholePicture{0, 0, 1, 1};

    /// How far the record has come: what one drawable adds lies between the mark before it and the mark after.
    struct RecordMark {
        std::uint32_t commands = 0, looks = 0, vertices = 0, indices = 0, transforms = 0;
        /// What Expand can make of the record up to here.
        std::uint32_t madeVertices = 0, madeIndices = 0, madeItems = 0;

        bool operator==(const RecordMark&) const = default;
    };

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
    /// While set, a drawing that finds no raster for its sprite's scale, where the sprite has one near enough, draws
    /// with that one and wishes for its own to be made beside the frame (TakeStandInWishes), unless `isInHand(wish)`
    /// tells that it is being made already: then it wishes as it would without. So only a picture that the atlas
    /// has not seen, or has seen only much smaller, holds up a frame with its raster.
    void SetStandIns(std::function<bool(const RasterWish&)> isInHand) { _isInHand = std::move(isInHand); }
    /// Whether a drawing may draw with another raster of the sprite's in place of the one that it wishes for.
    bool MayStandIn(const RasterWish& wish) const { return _isInHand && !_isInHand(wish); }
    /// Once for each sprite and step; it counts among the wishes (WishCount), as the drawing is not the sprite's own.
    void WishStandIn(const RasterWish& wish) const;
    /// Those wishes since the list began, which it forgets.
    std::vector<RasterWish> TakeStandInWishes() { return std::exchange(_standInWishes, {}); }
    Vector2Int ScreenSize() const { return _screenSize; }
    /// Screen pixels that one local unit covers, along the longer of its two axes.
    float PixelsPerUnit() const;
    /// Inlined, since drawing a sprite asks it to find its raster.
    Vector2 PixelsPerAxisUnit() const { return {PixelsAlong(_localToClip[0]), PixelsAlong(_localToClip[1])}; }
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
    /// Ribbons of `length` vertices each, one after another in `vertices`, recorded as AddStrip would record each of
    /// them in turn. What is left over after the last whole one is dropped.
    void AddStrips(std::span<const Vertex> vertices, std::size_t length, const AtlasRegion& region, const Paint& paint);
    /// Recorded as AddStrips records them, with the vertices laid in the record by `lay`, which is given the record's
    /// vector of them to add them at its end, and not copied there. It is not called for what is unseen.
    template <class Lay>
    void LayStrips(std::size_t length, const AtlasRegion& region, const Paint& paint, Lay&& lay) {
        if (length < 3 || IsInvisible(paint))
            return;
        const std::size_t first = _shapeVertices.size();
        std::forward<Lay>(lay)(_shapeVertices);
        RecordStrips(first, length, region, paint);
    }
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

    /// Tells this record apart from every other, the same list's before a Begin included.
    std::uint64_t RecordSerial() const { return _recordSerial; }
    /// The round of lookups that the list's record was drawn in (TextureAtlas::StartLookupRound), which the gathering
    /// that records it sets.
    std::uint64_t LookupRound() const { return _lookupRound; }
    void SetLookupRound(std::uint64_t round) { _lookupRound = round; }
    /// Inlined, since each drawable takes two.
    RecordMark Mark() const {
        const auto count = [](std::size_t size) { return static_cast<std::uint32_t>(size); };
        return {count(_commands.size()),     count(_looks.size()),      count(_shapeVertices.size()),
                count(_shapeIndices.size()), count(_transforms.size()), count(_made.vertices),
                count(_made.indices),        count(_made.items)};
    }
    /// Whether what was recorded in `other` may be copied into this list as it stands: both began alike, for the same
    /// screen and the same pictures in the atlas, and the view that is set is the one that `other` had at this point.
    bool CanCopyFrom(const DrawList& other) const;
    /// Adds what `from` recorded between two of its marks, as it was recorded there. It begins and ends with no clip
    /// or mask in force, as what one drawable adds does.
    void CopyRecord(const DrawList& from, const RecordMark& begin, const RecordMark& end);
    /// Whether the record from `begin` to `end` is that from `otherBegin` to `otherEnd`, the same shapes in the same
    /// transforms, paints and places, bit for bit.
    bool IsSameRecord(const RecordMark& begin, const RecordMark& end, const RecordMark& otherBegin,
                      const RecordMark& otherEnd) const;
    /// Forgets what was recorded after `mark`, which must come after any clip or mask in force.
    void CutRecord(const RecordMark& mark);
    /// How many times a raster was wished for since the list was made, the same one again included, so that a drawing
    /// can tell whether it wished: what wished drew in its place what it could, also when another had wished for that
    /// raster before it.
    std::size_t WishCount() const { return _wishesMade; }

    /// The finest step, in pixels, to which the driver that draws the list may move a corner as it rasterises: the
    /// cover of an item holds no pixel whose centre lies about that close to its edge. The coarsest that GL ES allows
    /// unless told otherwise.
    void SetSnapStep(float pixels);
    static constexpr float CoarsestSnapStep = 1.0f / 16;
    /// Makes the packed vertices, indices, batches and items of what was added since Begin; what reads them does it
    /// first when it is not done. It reads nothing but the list, which no other thread may touch meanwhile.
    void Expand() const;
    /// Takes for this list's making the memory of what `from` made, which `from` no longer needs and no longer holds.
    /// It touches nothing of `from`'s record.
    void TakeMadeMemory(DrawList& from);
    /// Gives the making room for all that was recorded, so that Expand allocates nothing, in the heap of the thread
    /// that calls it.
    void ReserveMade();
    /// Takes for this list's recording the memory of the record of `from`, once `from` is made and reads its record
    /// no more; its views stay, for HasSameViews.
    void TakeRecordMemory(DrawList& from);
    std::span<const PackedVertex> Vertices() const {
        Expand();
        return _vertices;
    }
    std::span<const std::uint32_t> Indices() const {
        Expand();
        return _indices;
    }
    std::span<const Batch> Batches() const {
        Expand();
        return _batches;
    }
    /// In drawing order; the batches hold the same triangles.
    std::span<const DrawItem> Items() const {
        Expand();
        return _items;
    }
    /// Leaves out the first `count` items, once the list is made, which draw nothing that shows (HiddenItemCount).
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

    /// What a shape reads of its region of the atlas.
    struct Place {
        int page = AtlasRegion::SolidPage;
        bool isOpaque = false;
        Vector2 bottomLeft, topRight, opaqueMin, opaqueMax;
    };
    /// The clip and mask that were in force, the region's page, and the paint: what a run of shapes shares, which is
    /// recorded once for the run.
    struct Look {
        BatchState state;
        Paint paint;
    };
    /// What one call added, as it was given.
    struct Command {
        enum class Kind : std::uint8_t { Quad, Corners, Fan, Strip, Triangles, BeginMask, EndMask, PopMask };
        Kind kind = Kind::Quad;
        /// Into _transforms, what places the shape on the screen, and into _looks.
        std::uint32_t transform = 0, look = 0;
        /// The shape's local vertices in _shapeVertices, and a shape of triangles' indices into them in _shapeIndices.
        std::uint32_t firstVertex = 0, vertexCount = 0;
        std::uint32_t firstIndex = 0, indexCount = 0;
        /// A quad's rectangle, and the part of the picture over it.
        Rect rect, part;
        Place place;
    };

    /// Records a shape of that kind with the vertices and indices last added to _shapeVertices and _shapeIndices.
    Command& Record(Command::Kind kind, std::size_t vertexCount, std::size_t indexCount, const AtlasRegion& region,
                    const Paint& paint);
    /// Records the vertices from `first` on as strips of `length` each, less what is left after the last whole one.
    void RecordStrips(std::size_t first, std::size_t length, const AtlasRegion& region, const Paint& paint);
    /// Records a change of mask, which Expand plays back.
    void RecordMask(Command::Kind kind);
    void ExpandQuad(std::span<const Vertex, 4> corners, const Command& command) const;
    /// A fan, or a strip when not `isFan`.
    void ExpandRun(std::span<const Vertex> vertices, const Command& command, bool isFan) const;
    void ExpandTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                         const Command& command) const;
    void ExpandPopMask() const;

    std::uint32_t AddVertices(std::span<const Vertex> vertices, const Command& command) const;
    /// Makes room for that many indices at the end, and returns where they go.
    std::uint32_t* GrowIndices(std::size_t count) const;
    /// Takes the vertices from `firstVertex` and the last `indexCount` indices as an item.
    void AddToBatch(const BatchState& state, std::uint32_t firstVertex, std::size_t indexCount) const;
    PixelBox BoundsOf(std::span<const PackedVertex> vertices, const std::optional<Rect>& clip) const;
    /// The pixels that the quad paints opaque (DrawItem::cover).
    PixelBox CoverOf(std::span<const PackedVertex, 4> corners, const Place& place, const BatchState& state) const;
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
    float PixelsAlong(const Vector4& clipDirection) const {
        constexpr float NearestDepth = 1e-3f;
        return glm::length(Vector2(clipDirection) * Vector2(_screenSize)) / 2 /
               std::max(_localToClip[3].w, NearestDepth);
    }

    TextureAtlas& _atlas;
    bool _defersRasters = false;
    mutable std::vector<RasterWish> _wishes;
    std::function<bool(const RasterWish&)> _isInHand;
    mutable std::vector<RasterWish> _standInWishes;
    mutable std::size_t _wishesMade = 0;
    Vector2Int _screenSize;
    /// Where the atlas keeps its plain white, as the list began.
    Vector2 _solidUv;
    Matrix4 _worldToClip, _localToClip;
    BatchState _state;
    std::vector<Rect> _clips;
    std::size_t _maskDepth = 0;
    /// Of each mask in force, the count of items recorded as it began and as its shape ended.
    std::array<std::pair<std::size_t, std::size_t>, 8> _maskItems{};
    /// The most that Expand can make of the record.
    struct Made {
        std::size_t vertices = 0, indices = 0, items = 0;
    };
    Made _made;

    // The record.
    std::uint64_t _recordSerial = 0;
    std::uint64_t _lookupRound = 0;
    std::uint64_t _atlasGeneration = 0;
    std::vector<Command> _commands;
    std::vector<Look> _looks;
    std::vector<Vertex> _shapeVertices;
    std::vector<std::uint32_t> _shapeIndices;
    /// The transforms that shapes were added in, each once for as long as it held.
    std::vector<Matrix4> _transforms;
    /// Whether the last of _transforms is the one in force.
    bool _isTransformRecorded = false;
    /// Every view that was set, in order.
    std::vector<Matrix4> _views;

    // What Expand makes of the record.
    float _snapStep = CoarsestSnapStep;
    mutable bool _isExpanded = true;
    mutable std::vector<Mask> _masks;
    mutable std::vector<PackedVertex> _vertices;
    mutable std::vector<std::uint32_t> _indices;
    mutable std::vector<Batch> _batches;
    mutable std::vector<DrawItem> _items;
    /// The items that AddChanges found to differ too little to see, beside the shown list's items.
    mutable std::vector<std::pair<std::uint32_t, std::uint32_t>> _unseen;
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
