#include "engine/render/graphics_device.h"

#include <GLES3/gl3.h>

#include <array>
#include <cmath>
#include <cstring>
#include <span>

#include "engine/platform/memory_pages.h"

namespace engine {

namespace {

// Every pixel may be shaded in software, so the shaders have no branch and interpolate only what they must.
//
// The plain program's vertices, for pictures read as they are and only multiplied, are the same but for what they add,
// which its shader has none of to interpolate.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec4 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inMultiply;
layout(location = 3) in vec3 inAdd;
layout(location = 4) in vec3 inEdge;
uniform float flip;
out vec2 uv;
out vec4 multiply;
#ifndef PLAIN
flat out vec3 add;
flat out vec3 edge;
#endif
void main() {
    // The kept picture is stored top row first, as windows are, so that copying it to one is a plain copy; a window's
    // own buffer is stored bottom row first.
    gl_Position = vec4(inPosition.x, inPosition.y * flip, inPosition.zw);
    uv = inUv;
    multiply = inMultiply;
#ifndef PLAIN
    add = inAdd;
    edge = inEdge;
#endif
})";

constexpr const char* PlainShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D page;
in vec2 uv;
in vec4 multiply;
out vec4 color;
void main() {
    color = texture(page, uv) * multiply;
})";

constexpr const char* PictureShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D page;
in vec2 uv;
in vec4 multiply;
flat in vec3 add;
flat in vec3 edge;
out vec4 color;
void main() {
    vec4 texel = clamp(texture(page, uv) * edge.x - edge.yyyz, 0.0, 1.0);
    color = texel * multiply + vec4(add * texel.a, 0.0);
})";

constexpr const char* FlatShader = R"(#version 300 es
precision highp float;
in vec4 multiply;
flat in vec3 add;
out vec4 color;
void main() {
    color = multiply + vec4(add, 0.0);
})";

constexpr const char* MaskShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D page;
in vec2 uv;
out vec4 color;
void main() {
    if (texture(page, uv).a < 0.5)
        discard;
    color = vec4(0.0);
})";

GLuint BuildProgram(const char* fragmentShader, bool isPlain = false) {
    const GLuint program = glCreateProgram();
    const std::array<const char*, 3> vertexShader{"#version 300 es\n", isPlain ? "#define PLAIN\n" : "", VertexShader};
    for (auto [type, sources] : {std::pair{GL_VERTEX_SHADER, std::span<const char* const>(vertexShader)},
                                 {GL_FRAGMENT_SHADER, std::span<const char* const>(&fragmentShader, 1)}}) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.data(), nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        glDeleteProgram(program);
        throw std::runtime_error(fmt::format("The graphics driver cannot build the shaders: {}", reason.data()));
    }
    return program;
}

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): GL takes offsets as pointers.
}

void DescribeAttribute(GLuint location, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(PackedVertex), BufferOffset(offset));
}

/// What an allocator adds to a block of its own: its header, rounded up to the system's pages.
constexpr std::size_t PageSlack = 64 * 1024;

GLuint MakePage(int size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // A driver that draws in software keeps the page in the process's memory, and fills all of it with zeros as it
    // makes it: the zero pages go back to the system, and each is taken again only once a picture is copied there,
    // so that the page costs only as much as the atlas has filled. Other threads go on meanwhile, so only a mapping
    // of the page's own size is looked at: no raster is that large, and nothing else writes to the page yet.
    const std::vector<MemoryRange> before = AnonymousMappings();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size, size);
    const std::size_t bytes = std::size_t{4} * static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
    ReleaseFilledZeroPages(before, bytes, bytes + PageSlack);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void Switch(GLenum capability, bool isOn) {
    (isOn ? glEnable : glDisable)(capability);
}

bool HasExtension(const char* name) {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    for (const char* found = extensions; found && (found = std::strstr(found, name)); found += std::strlen(name)) {
        const char after = found[std::strlen(name)];
        if ((found == extensions || found[-1] == ' ') && (after == ' ' || after == '\0'))
            return true;
    }
    return false;
}

/// The stencil bit that marks the boxes of a part that is drawn again; masks nested eight deep need it too.
constexpr std::uint8_t RegionMark = 0x80;

GLint BoundFrameBuffer() {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    return bound;
}

} // namespace

GraphicsDevice::GraphicsDevice()
    : _pictureProgram(BuildProgram(PictureShader)),
      _plainProgram(BuildProgram(PlainShader, true)),
      _flatProgram(BuildProgram(FlatShader)),
      _maskProgram(BuildProgram(MaskShader)) {
    // Every program is built by now. The compiler would keep its own tables for further shaders as long as the
    // context lives (some 6.5 MB with the software driver); a later build would make them again.
    glReleaseShaderCompiler();
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_maxTextureSize);
    GLint maxRenderbufferSize = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbufferSize);
    _maxPictureSize = std::min(_maxTextureSize, static_cast<int>(maxRenderbufferSize));
    // Corners are snapped to a step of a sixteenth of a pixel at the coarsest; a finer one lets covers reach closer
    // to their edges.
    GLint subpixelBits = 0;
    glGetIntegerv(GL_SUBPIXEL_BITS, &subpixelBits);
    if (subpixelBits > 4)
        _snapStep = std::ldexp(1.0f, -std::min(static_cast<int>(subpixelBits), 16));
    // Masks need a stencil where they are drawn; a window made without one is only ever copied to.
    if (BoundFrameBuffer() == 0) {
        GLint stencilBits = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE,
                                              &stencilBits);
        _canDrawStraight = stencilBits >= 8;
    }
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);

    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    DescribeAttribute(0, 4, offsetof(PackedVertex, position));
    DescribeAttribute(1, 2, offsetof(PackedVertex, uv));
    DescribeAttribute(2, 4, offsetof(PackedVertex, multiply));
    DescribeAttribute(3, 3, offsetof(PackedVertex, add));
    DescribeAttribute(4, 3, offsetof(PackedVertex, edge));
}

GraphicsDevice::~GraphicsDevice() {
    glDeleteFramebuffers(1, &_frameBuffer);
    glDeleteTextures(1, &_colorBuffer);
    glDeleteRenderbuffers(1, &_stencilBuffer);
    glDeleteTextures(static_cast<GLsizei>(_pages.size()), _pages.data());
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
    for (GLuint program : {_pictureProgram, _plainProgram, _flatProgram, _maskProgram})
        glDeleteProgram(program);
}

int GraphicsDevice::Draw(const DrawList& list, Color background, const DirtyRegion& region) {
    KeepPicture(list.ScreenSize());
    const GLint target = BoundFrameBuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);
    _destination = {.isKept = true, .size = _pictureSize};
    glViewport(0, 0, list.ScreenSize().x, list.ScreenSize().y);
    const int drawCalls = DrawRegion(list, background, region);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    return drawCalls;
}

int GraphicsDevice::DrawStraight(const DrawList& list, Color background, Vector2Int origin) {
    _destination = {.isKept = false, .origin = origin, .size = glm::max(list.ScreenSize(), Vector2Int(1))};
    glDisable(GL_SCISSOR_TEST);
    if (origin != Vector2Int()) {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glViewport(origin.x, origin.y, _destination.size.x, _destination.size.y);
    _straightRegion.Begin(list.ScreenSize());
    _straightRegion.AddWhole();
    return DrawRegion(list, background, _straightRegion);
}

int GraphicsDevice::DrawRegion(const DrawList& list, Color background, const DirtyRegion& region) {
    const bool hasMasks =
        std::ranges::any_of(list.Batches(), [](const Batch& batch) { return batch.state.stencilBits != 0; });
    const bool canMark = std::ranges::none_of(
        list.Batches(), [](const Batch& batch) { return (batch.state.stencilBits & RegionMark) != 0; });
    PixelBox around;
    for (const PixelBox& box : region.Boxes())
        around = around.Union(box);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xff);
    glClearColor(background.r, background.g, background.b, 1);
    _markVertices.clear();
    _planned.clear();
    _plannedIndices.clear();
    // Room for the most that a part can send, so that a frame that sends more than the last allocates nothing.
    _markVertices.reserve(4 * DirtyRegion::MostBoxes);
    _planned.reserve(list.Items().size() + 1);
    _plannedIndices.reserve(list.Indices().size() + 6 * DirtyRegion::MostBoxes);
    // Of a drawing of the whole screen, what later opaque items paint over wholly is left out: it costs the
    // rasteriser its fragments and leaves nothing that shows.
    const bool hasHidden = _leavesOutHidden && region.IsWhole() && _hidden.Find(list.Items(), list.ScreenSize()) != 0;
    if (region.IsWhole()) {
        Scissor(std::nullopt);
        glClear(GL_COLOR_BUFFER_BIT | (hasMasks ? GL_STENCIL_BUFFER_BIT : 0));
        PlanBatches(list, {}, std::nullopt, false, hasHidden);
    } else if (canMark && region.Boxes().size() > 1) {
        // The marks of earlier frames and the masks' bits go, within the box around this frame's boxes, which
        // bounds everything that is drawn.
        Scissor(around);
        glClear(GL_STENCIL_BUFFER_BIT);
        PlanMarking(list, background, region.Boxes(), around);
        PlanBatches(list, region.Boxes(), around, true, false);
    } else {
        Scissor(around);
        glClear(GL_COLOR_BUFFER_BIT | (hasMasks ? GL_STENCIL_BUFFER_BIT : 0));
        PlanBatches(list, std::span(&around, 1), around, false, false);
    }

    SetFlip(_destination.isKept ? -1.f : 1.f);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    const std::span<const PackedVertex> vertices = list.Vertices();
    // Room for the most that a part can add, whichever way this frame draws, so that a frame with more boxes than
    // the last makes the driver allocate nothing while the list keeps its size.
    Reserve(GL_ARRAY_BUFFER, vertices.size_bytes() + 4 * DirtyRegion::MostBoxes * sizeof(PackedVertex),
            _vertexCapacity);
    Reserve(GL_ELEMENT_ARRAY_BUFFER, _plannedIndices.capacity() * sizeof(std::uint32_t), _indexCapacity);
    if (_markVertices.empty()) {
        Fill(GL_ARRAY_BUFFER, std::as_bytes(vertices), _vertexCapacity);
    } else {
        // The quads follow the list's vertices, so the buffer is filled in two parts.
        const std::size_t bytes = vertices.size_bytes(), markBytes = _markVertices.size() * sizeof(PackedVertex);
        Reserve(GL_ARRAY_BUFFER, bytes + markBytes, _vertexCapacity);
        if (bytes != 0)
            glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(bytes), static_cast<GLsizeiptr>(markBytes),
                        _markVertices.data());
    }
    const std::span<const std::uint32_t> indices = region.IsWhole() && !hasHidden ? list.Indices() : _plannedIndices;
    Fill(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices), _indexCapacity);
    for (const PlannedBatch& batch : _planned) {
        if (batch.isMarking)
            ApplyMarking(*batch.area);
        else
            Apply(batch.state, batch.area, batch.isMarked, batch.isPlain);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
    }
    return static_cast<int>(_planned.size());
}

void GraphicsDevice::SetFlip(float flip) {
    if (flip == _flip)
        return;
    for (GLuint program : {_pictureProgram, _plainProgram, _flatProgram, _maskProgram}) {
        glUseProgram(program);
        glUniform1f(glGetUniformLocation(program, "flip"), flip);
    }
    _flip = flip;
}

void GraphicsDevice::Scissor(std::optional<PixelBox> box) const {
    // Straight into a window, the picture may lie inside a larger buffer, and nothing is drawn beside it.
    if (!_destination.isKept)
        box = box ? box->Intersection(PixelBox::Whole(_destination.size)) : PixelBox::Whole(_destination.size);
    Switch(GL_SCISSOR_TEST, box.has_value());
    if (!box)
        return;
    const int width = std::max(box->max.x - box->min.x, 0), height = std::max(box->max.y - box->min.y, 0);
    // Boxes are in upright pixels; the kept picture is stored upside down.
    if (_destination.isKept)
        glScissor(box->min.x, _destination.size.y - box->max.y, width, height);
    else
        glScissor(_destination.origin.x + box->min.x, _destination.origin.y + box->min.y, width, height);
}

void GraphicsDevice::PlanMarking(const DrawList& list, Color background, std::span<const PixelBox> boxes,
                                 const PixelBox& area) {
    const Vector2 toClip = 2.0f / Vector2(list.ScreenSize());
    PackedVertex corner;
    corner.multiply = {background.r, background.g, background.b, 1};
    corner.add = {};
    corner.edge = {1, 0, 0};
    const auto first = static_cast<std::uint32_t>(list.Vertices().size());
    _planned.push_back({{}, 0, 0, area, false, true});
    for (const PixelBox& box : boxes) {
        const auto quad = first + static_cast<std::uint32_t>(_markVertices.size());
        for (const Vector2Int& point :
             {box.min, Vector2Int{box.max.x, box.min.y}, box.max, Vector2Int{box.min.x, box.max.y}}) {
            corner.position = {Vector2(point) * toClip - 1.0f, 0, 1};
            _markVertices.push_back(corner);
        }
        _plannedIndices.insert(_plannedIndices.end(), {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3});
    }
    _planned.back().indexCount = static_cast<std::uint32_t>(_plannedIndices.size());
}

void GraphicsDevice::PlanBatches(const DrawList& list, std::span<const PixelBox> boxes,
                                 const std::optional<PixelBox>& area, bool isMarked, bool leavesHidden) {
    if (!area && !leavesHidden) {
        for (const Batch& batch : list.Batches())
            _planned.push_back(
                {batch.state, batch.firstIndex, batch.indexCount, std::nullopt, false, false, batch.isPlain});
        _sentItems = static_cast<int>(list.Items().size());
        return;
    }
    _sentItems = 0;
    const std::size_t firstBatch = _planned.size();
    const std::span<const std::uint32_t> indices = list.Indices();
    const std::span<const DrawItem> items = list.Items();
    for (std::size_t index = 0; index < items.size(); ++index) {
        const DrawItem& item = items[index];
        if (leavesHidden ? _hidden.IsHidden(index)
                         : std::ranges::none_of(boxes, [&](const PixelBox& box) { return item.bounds.Overlaps(box); }))
            continue;
        ++_sentItems;
        // A batch keeps the page of the first picture in it, as the list's batches do.
        if (_planned.size() == firstBatch || !_planned.back().state.CanJoin(item.state))
            _planned.push_back({item.state, static_cast<std::uint32_t>(_plannedIndices.size()), 0, area, isMarked});
        PlannedBatch& batch = _planned.back();
        batch.isPlain = batch.isPlain && item.isPlain;
        if (item.state.page != AtlasRegion::SolidPage)
            batch.state.page = item.state.page;
        batch.indexCount += item.indexCount;
        const auto run = indices.subspan(item.firstIndex, item.indexCount);
        _plannedIndices.insert(_plannedIndices.end(), run.begin(), run.end());
    }
}

void GraphicsDevice::Show(Vector2Int origin) const {
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (origin != Vector2Int()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    const GLint target = BoundFrameBuffer();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frameBuffer);
    glBlitFramebuffer(0, _pictureSize.y, _pictureSize.x, 0, origin.x, origin.y, origin.x + _pictureSize.x,
                      origin.y + _pictureSize.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
}

void GraphicsDevice::KeepPicture(Vector2Int size) {
    size = glm::max(size, Vector2Int(1));
    if (_frameBuffer != 0 && size == _pictureSize)
        return;
    // The driver would refuse the storage and keep the old, too small, and the frame would be drawn cut off.
    if (size.x > _maxPictureSize || size.y > _maxPictureSize)
        throw std::runtime_error(fmt::format("The graphics driver cannot keep a picture of {} x {} (at most {} a side)",
                                             size.x, size.y, _maxPictureSize));
    const GLint target = BoundFrameBuffer();
    if (_frameBuffer == 0) {
        glGenFramebuffers(1, &_frameBuffer);
        glGenTextures(1, &_colorBuffer);
        glGenRenderbuffers(1, &_stencilBuffer);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);
    glBindTexture(GL_TEXTURE_2D, _colorBuffer);
    // Windows are mostly blue first; a copy between like layouts needs no conversion of each pixel.
    static const bool hasBgra = HasExtension("GL_EXT_texture_format_BGRA8888");
    constexpr GLenum Bgra = 0x80E1;
    const GLenum format = hasBgra ? Bgra : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size.x, size.y, 0, format, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colorBuffer, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, _stencilBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencilBuffer);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(
            fmt::format("The graphics driver cannot keep a picture of {} x {} ({:#x})", size.x, size.y, status));
    _pictureSize = size;
}

void GraphicsDevice::Reserve(unsigned target, std::size_t bytes, std::size_t& capacity) {
    // New storage in every frame costs the driver an allocation, and the system fresh pages to fill.
    if (bytes > capacity) {
        capacity = std::max(bytes, capacity + capacity / 2);
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
    }
}

void GraphicsDevice::Fill(unsigned target, std::span<const std::byte> bytes, std::size_t& capacity) {
    Reserve(target, bytes.size(), capacity);
    if (!bytes.empty())
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes.size()), bytes.data());
}

Bitmap GraphicsDevice::ReadPixels(Vector2Int size) const {
    Bitmap frame{size, std::vector<Pixel>(static_cast<std::size_t>(size.x) * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
    const auto row = [&](int y) { return frame.pixels.begin() + static_cast<std::ptrdiff_t>(y) * size.x; };
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    // What blending leaves in the alpha channel never shows on a screen.
    for (Pixel& pixel : frame.pixels)
        pixel.a = 255;
    return frame;
}

void GraphicsDevice::Finish() const {
    glFinish();
}

void GraphicsDevice::CopyToPage(const TextureAtlas::Upload& upload) {
    const Vector2Int at = upload.position, size = upload.bitmap.size;
    const Pixel* const pixels = upload.bitmap.pixels.data();
    const auto copy = [](Vector2Int corner, Vector2Int extent, const Pixel* from) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, extent.x, extent.y, GL_RGBA, GL_UNSIGNED_BYTE, from);
    };
    copy(at, size, pixels);
    if (!upload.repeatsEdges)
        return;
    // The rows above and below repeat the first and the last, and the columns beside them, corners and all, the
    // first and the last pixel of each row: the page then holds the picture with its edges, without a copy of it.
    copy({at.x, at.y - 1}, {size.x, 1}, pixels);
    copy({at.x, at.y + size.y}, {size.x, 1}, pixels + static_cast<std::ptrdiff_t>(size.y - 1) * size.x);
    for (const int column : {0, size.x - 1}) {
        _edge.clear();
        _edge.push_back(pixels[column]);
        for (int y = 0; y < size.y; ++y)
            _edge.push_back(pixels[static_cast<std::ptrdiff_t>(y) * size.x + column]);
        _edge.push_back(_edge.back());
        copy({at.x + (column == 0 ? -1 : size.x), at.y - 1}, {1, size.y + 2}, _edge.data());
    }
}

void GraphicsDevice::UpdateAtlas(AtlasUpdate& update) {
    const auto keptPages = static_cast<std::size_t>(update.pageSize == _pageSize ? update.pageCount : 0);
    for (; _pages.size() > keptPages; _pages.pop_back())
        glDeleteTextures(1, &_pages.back());
    _pageSize = update.pageSize;
    while (std::ssize(_pages) < update.pageCount)
        _pages.push_back(MakePage(_pageSize));

    for (const TextureAtlas::Upload& upload : update.uploads) {
        glBindTexture(GL_TEXTURE_2D, _pages[upload.page]);
        CopyToPage(upload);
    }
    // The pictures go once the driver holds them; the list keeps its room.
    update.uploads.clear();
}

void GraphicsDevice::Apply(const BatchState& state, const std::optional<PixelBox>& area, bool isMarked,
                           bool isPlain) const {
    const bool isShown = state.stencil == BatchState::Stencil::Test;
    glUseProgram(!isShown ? _maskProgram : state.isFlat ? _flatProgram : isPlain ? _plainProgram : _pictureProgram);
    glBindTexture(GL_TEXTURE_2D, _pages[std::max(state.page, 0)]);
    glColorMask(isShown, isShown, isShown, isShown);
    Switch(GL_BLEND, state.isBlended);
    if (state.clip)
        Scissor(area ? ScissorBox(*state.clip).Intersection(*area) : ScissorBox(*state.clip));
    else
        Scissor(area);

    // Through the mark, a mask's shape is made and erased only within the boxes, and what it shapes is tested there.
    const std::uint8_t mark = isMarked ? RegionMark : 0;
    Switch(GL_STENCIL_TEST, (state.stencilBits | mark) != 0);
    if (isShown)
        glStencilFunc(GL_EQUAL, state.stencilValue | mark, state.stencilBits | mark);
    else
        glStencilFunc(isMarked ? GL_EQUAL : GL_ALWAYS, state.stencilValue | mark, mark);
    glStencilMask(isShown ? 0 : state.stencilBits);
    glStencilOp(GL_KEEP, GL_KEEP, state.stencil == BatchState::Stencil::Erase ? GL_ZERO : GL_REPLACE);
}

void GraphicsDevice::ApplyMarking(const PixelBox& area) const {
    glUseProgram(_flatProgram);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    Switch(GL_BLEND, false);
    Scissor(area);
    Switch(GL_STENCIL_TEST, true);
    glStencilFunc(GL_ALWAYS, RegionMark, RegionMark);
    glStencilMask(RegionMark);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

} // namespace engine
