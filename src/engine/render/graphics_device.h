// The renderer's GL side: shaders, buffers and the atlas's textures. A GL context with eight stencil bits must be
// current for as long as it lives.
#pragma once

#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class GraphicsDevice {
public:
    /// Throws when the shaders do not build.
    GraphicsDevice();
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    int MaxTextureSize() const { return _maxTextureSize; }

    /// Draws the list over `background`, at `origin` of the bound frame buffer. Returns the number of draw calls.
    int Draw(const DrawList& list, Color background, Vector2Int origin);
    Bitmap ReadPixels(Vector2Int size) const;

private:
    void UploadAtlas(TextureAtlas& atlas);
    void Apply(const BatchState& state, Vector2Int origin) const;
    /// Puts the bytes into the buffer bound there, which keeps its storage while it is large enough.
    static void Fill(unsigned target, std::span<const std::byte> bytes, std::size_t& capacity);

    unsigned _pictureProgram = 0, _flatProgram = 0, _maskProgram = 0;
    unsigned _vertexArray = 0, _vertexBuffer = 0, _indexBuffer = 0;
    std::size_t _vertexCapacity = 0, _indexCapacity = 0;
    std::vector<unsigned> _pages;
    int _pageSize = 0;
    int _maxTextureSize = 0;
};

} // namespace engine
