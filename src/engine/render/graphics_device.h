// The renderer's GL side: shaders, buffers, the atlas's textures, and the frame buffer that keeps the picture from
// frame to frame, so that a frame need only draw what changed. A frame that draws everything anyway can go straight to
// the window. A GL context must be current for as long as it lives, on the one thread that calls it: it reads the
// lists that it draws and touches nothing else of the frame's.
#pragma once

#include <deque>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/hidden_items.h"

namespace engine {

/// What the atlas's textures must become: as many pages of that size as the atlas has, with the pictures added to it
/// since the last update.
struct AtlasUpdate {
    int pageSize = 0, pageCount = 0;
    std::deque<TextureAtlas::Upload> uploads;
};

class GraphicsDevice {
public:
    /// Throws when the shaders do not build.
    GraphicsDevice();
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    int MaxTextureSize() const { return _maxTextureSize; }
    /// The step, in pixels, to which the driver snaps corners as it rasterises (DrawList::SetSnapStep).
    float SnapStep() const { return _snapStep; }
    /// Whether the window's buffer, bound as the device was made, can be drawn into straight: it has a stencil.
    bool CanDrawStraight() const { return _canDrawStraight; }

    /// Makes the pages and copies the pictures to them, which it then forgets. Before drawing a list that shows them.
    void UpdateAtlas(AtlasUpdate& update);
    /// Draws the list over `background` into the kept picture, within the region's boxes alone, sending only the items
    /// that touch them; of the whole screen, only those that later opaque ones do not hide. Returns the number of draw
    /// calls.
    ///
    /// The boxes of a part are marked in the stencil's highest bit, with one call that also clears them, and the items
    /// that touch any of them are drawn once, through that mark. A list whose masks nest so deep that they need that
    /// bit draws the one box around them all instead.
    int Draw(const DrawList& list, Color background, const DirtyRegion& region);
    /// Draws the whole list over `background` straight into the bound frame buffer, as Show would copy it there, and
    /// leaves the kept picture as it was. Returns the number of draw calls.
    int DrawStraight(const DrawList& list, Color background, Vector2Int origin);
    /// Whether Draw and DrawStraight, when they draw the whole screen, leave out the items that later opaque ones
    /// hide wholly (HiddenItems). They do unless told otherwise; the picture is the same either way.
    void SetLeavesOutHidden(bool leavesOut) { _leavesOutHidden = leavesOut; }
    /// How many of the list's items the last drawing sent, in all its boxes.
    int SentItems() const { return _sentItems; }
    /// Copies the kept picture to `origin` of the bound frame buffer. The rest of that buffer turns black.
    void Show(Vector2Int origin) const;
    /// Of the bound frame buffer, from its bottom-left corner.
    Bitmap ReadPixels(Vector2Int size) const;
    /// Waits until the driver has done all that it was asked: a driver that draws later, on threads of its own,
    /// holds what it was given until then.
    void Finish() const;

private:
    /// For a picture of that size.
    void KeepPicture(Vector2Int size);
    /// Into the destination, which is bound and whose viewport is set.
    int DrawRegion(const DrawList& list, Color background, const DirtyRegion& region);
    /// Copies the picture to the bound page, with its edges repeated around it if it asks for them.
    void CopyToPage(const TextureAtlas::Upload& upload);
    /// `box`, in upright pixels of the picture, in the destination; none is the whole destination.
    void Scissor(std::optional<PixelBox> box) const;
    /// Whether the programs turn the picture upside down, as the kept one is stored.
    void SetFlip(float flip);
    /// Within `area` alone, and where the stencil holds the mark if `isMarked`; with the plain program if
    /// `isPlain` (DrawItem::isPlain).
    void Apply(const BatchState& state, const std::optional<PixelBox>& area, bool isMarked, bool isPlain) const;
    /// Fills the boxes with the background and marks them in the stencil.
    void ApplyMarking(const PixelBox& area) const;
    /// The list's batches, or the runs of its items that touch any of the boxes, or with `leavesHidden` those that
    /// the last HiddenItems::Find did not find hidden, gathered before any is drawn so that their indices are given
    /// to GL at once. Each run is drawn within `area`, and through the mark if `isMarked`.
    void PlanBatches(const DrawList& list, std::span<const PixelBox> boxes, const std::optional<PixelBox>& area,
                     bool isMarked, bool leavesHidden);
    /// A quad over each box, in the background's colour, after the list's vertices.
    void PlanMarking(const DrawList& list, Color background, std::span<const PixelBox> boxes, const PixelBox& area);
    /// Puts the bytes into the buffer bound there, which keeps its storage while it is large enough.
    static void Fill(unsigned target, std::span<const std::byte> bytes, std::size_t& capacity);
    /// Gives the buffer bound there room for that many bytes.
    static void Reserve(unsigned target, std::size_t bytes, std::size_t& capacity);

    unsigned _pictureProgram = 0, _plainProgram = 0, _flatProgram = 0, _maskProgram = 0;
    unsigned _vertexArray = 0, _vertexBuffer = 0, _indexBuffer = 0;
    std::size_t _vertexCapacity = 0, _indexCapacity = 0;
    std::vector<unsigned> _pages;
    int _pageSize = 0;
    /// A column of a picture's edge on its way to the page; the page's height at most.
    std::vector<Pixel> _edge;
    int _maxTextureSize = 0, _maxPictureSize = 0;
    float _snapStep = DrawList::CoarsestSnapStep;
    bool _canDrawStraight = false;

    unsigned _frameBuffer = 0, _colorBuffer = 0, _stencilBuffer = 0;
    Vector2Int _pictureSize;

    /// Where the drawing goes: the kept picture, or a window's buffer with the picture's bottom-left at `origin`.
    struct Destination {
        bool isKept = true;
        Vector2Int origin, size;
    };
    Destination _destination;
    /// What the programs were last told; none at first.
    float _flip = 0;
    DirtyRegion _straightRegion;

    struct PlannedBatch {
        BatchState state;
        std::uint32_t firstIndex = 0, indexCount = 0;
        std::optional<PixelBox> area;
        /// Drawn only where the stencil holds the mark.
        bool isMarked = false;
        /// The quads that clear and mark the boxes.
        bool isMarking = false;
        /// Whether all that it draws is plain (DrawItem::isPlain).
        bool isPlain = true;
    };
    std::vector<PlannedBatch> _planned;
    std::vector<std::uint32_t> _plannedIndices;
    std::vector<PackedVertex> _markVertices;
    HiddenItems _hidden;
    bool _leavesOutHidden = true;
    int _sentItems = 0;
};

} // namespace engine
