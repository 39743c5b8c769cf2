// Draws the scene, once a frame. A GL context must be current for as long as it lives.
#pragma once

#include <array>
#include <memory>

#include "engine/render/draw_queue.h"
#include "engine/render/graphics_device.h"

namespace engine {

class Renderer {
public:
    /// Throws when the graphics driver cannot build the shaders.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws a picture of the screen's size with its bottom-left corner at `origin` of the bound frame buffer. The rest
    /// of the buffer turns black. The picture is kept between frames, and only where it changed is it drawn again
    /// before it is copied there. When it would be the one that it drew last, it makes no GL call and the buffer keeps
    /// that picture, unless `isForced`, which copies it again.
    void Draw(Vector2Int origin = {}, bool isForced = false);
    /// Whether the last Draw put a new picture into the buffer; a window that shows the old one need not be presented.
    bool HasNewPicture() const { return _hasNewPicture; }
    /// Gathers the scene as it stands and starts making, beside the frame's own work, the pictures that it shows for
    /// the first time at their size; the next Draw takes them up, once they are made. A frame that builds much of what
    /// it shows calls it as soon as the first of it is in place, so that those pictures are made while it builds the
    /// rest. One whose size changes before the Draw is made there at its new size, and the early one is dropped.
    void StartRasters();
    /// How many of the pictures that the last Draw added to the atlas had been made ahead.
    int RastersTakenAhead() const { return _rastersTakenAhead; }
    /// For a buffer that has lost its picture: the next Draw draws the whole screen.
    void ForgetPicture() { _shown.reset(); }
    /// Reads that much of the bound frame buffer, from its bottom-left corner.
    Bitmap ReadPixels(Vector2Int size) const { return _device.ReadPixels(size); }

    /// Of the last drawing: the list's batches when it drew the whole screen, and when it drew a part, those of the
    /// items that touch the part, once for each of its boxes. SentItems tells how many items that drawing sent.
    int DrawCalls() const { return _drawCalls; }
    int SentItems() const { return _sentItems; }
    /// Where the last drawing drew; empty when it drew nothing.
    std::span<const PixelBox> DrawnBoxes() const { return _drawnBoxes; }
    const TextureAtlas& Atlas() const { return _atlas; }

private:
    /// Gathers the frame's list; the pictures that it shows for the first time at their size are rasterised together.
    Color Gather(DrawList& list, Vector2Int screenSize);
    /// Makes the wished rasters, or takes those made ahead, and adds them to the atlas in the order of the wishes.
    void MakeRasters(const std::vector<RasterWish>& wishes);
    void TidyAtlas(Vector2Int screenSize);
    void StartAtlasAfresh(Vector2Int screenSize);

    /// What a picture was drawn with, beside its list.
    struct Picture {
        Color background;
        Vector2Int size, origin;
        std::uint64_t atlasGeneration = 0;
        int atlasPages = 0;

        bool operator==(const Picture&) const = default;
    };

    GraphicsDevice _device;
    TextureAtlas _atlas;
    /// The list of the picture in the buffer, and the one that the next frame is gathered in.
    std::array<DrawList, 2> _lists{DrawList(_atlas), DrawList(_atlas)};
    std::size_t _shownList = 0;
    std::optional<Picture> _shown;
    bool _hasNewPicture = false;
    DrawQueue _queue;
    DirtyRegion _changes;
    std::vector<PixelBox> _drawnBoxes;
    int _drawCalls = 0, _sentItems = 0;
    /// The screen size that the atlas's pictures were made for.
    Vector2Int _atlasScreenSize;
    /// The pages that the first frame after a reset needed; 0 until that frame is drawn.
    int _neededPages = 0;
    /// Pictures made beside the frame since the last Draw.
    struct Ahead;
    std::vector<std::unique_ptr<Ahead>> _ahead;
    int _rastersTakenAhead = 0;
};

/// Has the renderer of the application's frames, if it has made one, start the rasters of the scene as it stands.
void StartRastersAhead();

} // namespace engine
