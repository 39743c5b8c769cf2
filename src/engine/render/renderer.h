// Draws the scene, once a frame: it gathers the frame's list on the frame's thread, and has a render thread, which
// holds the GL context, draw it while the next frame goes on.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/object.h"
#include "engine/render/draw_queue.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_thread.h"

namespace engine {

class SceneObject;
class Sprite;

/// When frames go straight to the window rather than into the kept picture and then to the window. Drawing all of a
/// screen straight costs no more than drawing all of it into the kept picture, and saves the copy; but the window's
/// buffer holds no known picture afterwards, so every frame drawn straight draws all of the screen, and the first one
/// back through the kept picture draws all of that. Only a window that the picture fills, and that has a stencil for
/// masks, is drawn straight.
struct StraightFrames {
    /// A frame that changes more than this share of the screen is a busy one. With this driver, a board whose robots
    /// all breathe (44% of the screen) costs less drawn in part and copied than drawn whole: only the frames that
    /// draw the whole screen anyway are busy.
    double busyShare = DirtyRegion::WholeShare;
    /// After this many busy frames in a row, frames go straight.
    int busyFrames = 2;
    /// After this many frames in a row that are not busy, frames go through the kept picture again. Frames in which
    /// nothing changed count among them.
    int quietFrames = 8;
};

class Renderer {
public:
    /// Its GL work is done on `thread`, which holds the context. Throws when the graphics driver cannot build the
    /// shaders. Waits for what the thread has in hand as it goes, and then lets go of the GL objects.
    explicit Renderer(RenderThread& thread);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws a picture of the screen's size with its bottom-left corner at `origin` of the bound frame buffer. The rest
    /// of the buffer turns black. The picture is kept between frames, and only where it changed is it drawn again
    /// before it is copied there; while frames change most of the screen, it is drawn whole straight there instead
    /// (see StraightFrames). When it would be the one that it drew last, it makes no GL call and the buffer keeps
    /// that picture, unless `isForced`, which puts it there again.
    ///
    /// It gathers the list and hands it to the render thread, and returns before the picture is drawn: one frame is
    /// drawn at a time, and the next Draw first waits for the last. It throws what went wrong in the drawing of the
    /// frame before, whose picture is then forgotten.
    void Draw(Vector2Int origin = {}, bool isForced = false);
    /// Waits until the picture that Draw handed over is drawn, and throws what went wrong there.
    void WaitForDrawing();
    /// Whether the last Draw put a new picture into the buffer; a window that shows the old one need not be presented.
    /// The render thread decides it as it draws: this waits until it has.
    bool HasNewPicture() const;
    /// The same, without waiting, for a job that the render thread runs after the Draw's drawing, such as the
    /// window's presenting.
    bool HasNewPictureOnRenderThread() const { return _hasNewPicture; }
    /// Gathers the scene as it stands and starts making, beside the frame's own work, the pictures that it shows for
    /// the first time at their size; the next Draw takes them up, once they are made. A frame that builds much of what
    /// it shows calls it as soon as the first of it is in place, so that those pictures are made while it builds the
    /// rest. One whose size changes before the Draw is made there at its new size, and the early one is dropped.
    void StartRasters();
    /// Has the pool make the rasters that the drawables on these objects, and on their active descendants, would wish
    /// for if the objects were shown, though they are inactive: a frame that puts in place what the next one shows, as
    /// the characters that fall in once a level is made, names them. This frame's Draw gathers their wishes as they
    /// then stand, once it has handed its own list to the render thread, so that they hold up neither this frame's
    /// rasters nor its drawing; the next Draw that wishes one takes it, and the rest are dropped. Asked in a frame
    /// that is not drawn, they are forgotten.
    void StartRastersForNextFrameOf(std::span<const SceneObject* const> objects);
    /// Starts making on the pool the raster of a picture at its natural step, the design size's on this screen, for a
    /// template that will show it and is loaded ahead of need, unless the atlas holds one that serves it or one is
    /// being made. A draw within the next `LoadedAheadDraws` that wishes it takes it; one that none wished is dropped.
    void StartRaster(const Sprite& sprite);
    /// About a second: the cover that hides the making of a level grows for a quarter of one, and the template that
    /// it makes is loaded as it starts.
    static constexpr int LoadedAheadDraws = 60;
    /// How many pictures the last Draw added to the atlas, and how many of them had been made ahead.
    int RastersMade() const { return _rastersMade; }
    int RastersTakenAhead() const { return _rastersTakenAhead; }
    /// How many draws may take the raster of a picture's natural size that was made as it first appeared smaller,
    /// before it is dropped: about a third of a second.
    static constexpr int GrownRasterDraws = 20;
    /// For a buffer that has lost its picture: the next Draw draws the whole screen. Waits for the drawing first.
    void ForgetPicture();
    /// Frames then start afresh through the kept picture.
    void SetStraightFrames(const StraightFrames& straight);
    /// Whether a drawing of the whole screen leaves out the items that later opaque ones hide wholly (HiddenItems),
    /// as it does unless told otherwise: the picture is the same either way. Waits for the drawing first.
    void SetLeavesOutHidden(bool leavesOut);
    /// Whether the last Draw that put a picture into the buffer drew it straight there, once it is drawn.
    bool IsStraight() const;
    /// Reads that much of the bound frame buffer, from its bottom-left corner, once the last picture is drawn.
    Bitmap ReadPixels(Vector2Int size) const;

    /// Of the last drawing, once it is done: the list's batches when it drew the whole screen, less the items that
    /// later opaque ones hide, and when it drew a part, those of the items that touch the part. SentItems tells how
    /// many items that drawing sent.
    int DrawCalls() const;
    int SentItems() const;
    /// Where the last drawing drew, once it is done; empty when it drew nothing.
    std::span<const PixelBox> DrawnBoxes() const;
    const TextureAtlas& Atlas() const { return _atlas; }

private:
    /// Gathers the frame's list, the next one; the pictures that it shows for the first time at their size are
    /// rasterised together. `last` is the list of the frame before, whose record stays as it is meanwhile, or null.
    Color Gather(Vector2Int screenSize, const DrawList* last);
    /// Makes the wished rasters, or takes those made ahead, and adds them to the atlas in the order of the wishes.
    void MakeRasters(const std::vector<RasterWish>& wishes);
    /// The raster made ahead for that wish, if one was made and nobody took it: when `isWaited`, waits for those
    /// being made, else looks only at those that are done.
    Bitmap* MadeAhead(const RasterWish& wish, bool isWaited);
    /// Has the render thread copy the atlas's new pictures to its pages now, rather than with the next drawing.
    void UploadAhead();
    /// Has the pool make those rasters, which the next `draws` draws may take; those for pictures that stood in for
    /// them are added by the next Gather before it begins.
    void StartAhead(std::vector<RasterWish> wishes, int draws, bool isStandIn = false);
    /// Adds the rasters that the pool made for the last frame's stand-ins (DrawList::SetStandIns) to the atlas,
    /// waiting for them, and drops what was started for them. Returns whether a drawing that the last frame recorded
    /// would now find one of them in place of the raster that it drew with. Throws the first raster that failed, once
    /// the rest are in the atlas.
    bool TakeStandIns();
    /// Starts the rasters that drew with another of their sprite's in the list just gathered.
    void StartStandIns(std::vector<RasterWish> wishes);
    /// What the drawables on the objects, and on their active descendants, would wish for if they were drawn now,
    /// without those that the pool has in hand; each once.
    std::vector<RasterWish> WishesOf(std::span<const Ref<SceneObject>> objects, Vector2Int screenSize);
    /// Starts the rasters of the objects that StartRastersForNextFrameOf was given in this frame.
    void StartShownNext(Vector2Int screenSize);
    /// Whether a raster for that wish is made ahead or being made.
    bool IsAhead(const RasterWish& wish) const;
    void TidyAtlas(Vector2Int screenSize);
    void StartAtlasAfresh(Vector2Int screenSize);
    /// Counts the frame as busy or quiet, and when it draws, chooses whether it goes straight. On the render thread.
    void ChooseStraight(const DirtyRegion& changes, Vector2Int origin);
    /// On the render thread: finds where the frame's picture differs from the shown one, and draws that.
    void DrawJob();
    /// Of DrawJob: the region to draw again, and whether the frame has a new picture at all.
    void FindChanges();

    /// What a picture was drawn with, beside its list.
    struct Picture {
        Color background;
        Vector2Int size, origin;
        std::uint64_t atlasGeneration = 0;
        int atlasPages = 0;

        bool operator==(const Picture&) const = default;
    };

    /// A frame's drawing, which the render thread does. The frame's thread writes it only while none is in flight;
    /// it holds copies of all that changes meanwhile. The render thread alone touches the two lists until the drawing
    /// is done, while the frame's thread gathers the next frame in the third.
    struct Job {
        DrawList* list = nullptr;
        const DrawList* shown = nullptr;
        Picture picture;
        bool isForced = false;
        AtlasUpdate atlas;
    };

    RenderThread& _thread;
    /// Made, used and destroyed on the render thread.
    std::unique_ptr<GraphicsDevice> _device;
    Job _job;
    /// Whether the drawing in flight failed, so that the picture in the buffer is not known. Set on the render thread.
    bool _isDrawingLost = false;
    /// How many sets of the atlas's new pictures were handed to the render thread, and how many it copied to the
    /// pages; the second is counted on the render thread.
    std::uint64_t _uploadsPosted = 0;
    std::atomic<std::uint64_t> _uploadsCopied = 0;
    /// The pages that the last drawing handed over told the render thread to keep.
    int _postedPageSize = 0, _postedPageCount = 0;
    TextureAtlas _atlas;
    /// The list of the picture in the buffer, the one in flight, which becomes it, the one that the next frame is
    /// gathered in, and one aside, into which a frame that made rasters is gathered again from its first gathering.
    std::array<DrawList, 4> _lists{DrawList(_atlas), DrawList(_atlas), DrawList(_atlas), DrawList(_atlas)};
    std::size_t _shownList = 0, _nextList = 1, _asideList = 3;
    /// The one that is none of those three: the picture in the buffer while the next one is gathered.
    std::size_t SpentList() const { return 6 - _shownList - _nextList - _asideList; }
    DrawQueue _queue;
    // From here on, the render thread's while a drawing is in flight.
    std::optional<Picture> _shown;
    bool _hasNewPicture = false;
    DirtyRegion _changes;
    StraightFrames _straight;
    bool _isStraight = false;
    bool _leavesOutHidden = true;
    /// Whether the kept picture is not the one on the window, since frames went straight.
    bool _isKeptStale = true;
    int _busyFrames = 0, _quietFrames = 0;
    std::vector<PixelBox> _drawnBoxes;
    /// Written on the render thread.
    int _drawCalls = 0, _sentItems = 0;
    /// The screen size that the atlas's pictures were made for.
    Vector2Int _atlasScreenSize;
    /// The pages that the first frame after a reset needed; 0 until that frame is drawn.
    int _neededPages = 0;
    /// Pictures made beside the frame since the last Draw.
    struct Ahead;
    std::vector<std::unique_ptr<Ahead>> _ahead;
    /// What StartRastersForNextFrameOf was given since the last Draw, and in which frame.
    std::vector<Ref<SceneObject>> _shownNext;
    std::int64_t _shownNextFrame = -1;
    /// Where the wishes of objects are gathered, made at its first use: none of the frame's lists, which the render
    /// thread may be reading.
    std::unique_ptr<DrawList> _wishList;
    int _rastersMade = 0, _rastersTakenAhead = 0;
};

/// Has the renderer of the application's frames, if it has made one, start the rasters of the scene as it stands.
void StartRastersAhead();
/// Has that renderer, if there is one, start the rasters of those objects, which the next frame shows, once this
/// frame's list is handed over.
void StartRastersForNextFrameOf(std::span<const SceneObject* const> objects);
/// Has that renderer, if there is one, start the raster of the picture at its natural step.
void StartRasterAhead(const Sprite& sprite);

} // namespace engine
