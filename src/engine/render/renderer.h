// Draws the scene, once a frame. A GL context must be current for as long as it lives.
#pragma once

#include "engine/render/draw_queue.h"
#include "engine/render/graphics_device.h"

namespace engine {

class Renderer {
public:
    /// Throws when the graphics driver cannot build the shaders.
    Renderer() = default;

    /// Draws a picture of the screen's size with its bottom-left corner at `origin` of the bound frame buffer. The rest
    /// of the buffer turns black.
    void Draw(Vector2Int origin = {});
    /// Reads that much of the bound frame buffer, from its bottom-left corner.
    Bitmap ReadPixels(Vector2Int size) const { return _device.ReadPixels(size); }

    /// Of the last frame.
    int DrawCalls() const { return _drawCalls; }
    const TextureAtlas& Atlas() const { return _atlas; }

private:
    void TidyAtlas(Vector2Int screenSize);

    GraphicsDevice _device;
    TextureAtlas _atlas;
    DrawList _list{_atlas};
    DrawQueue _queue;
    int _drawCalls = 0;
    /// The screen size that the atlas's pictures were made for.
    Vector2Int _atlasScreenSize;
    /// The pages that the first frame after a reset needed; 0 until that frame is drawn.
    int _neededPages = 0;
};

} // namespace engine
