#include "engine/render/graphics_device.h"

#include <GLES3/gl3.h>

namespace engine {

namespace {

// Every pixel may be shaded in software, so the shaders have no branch and interpolate only what they must.
constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec4 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inMultiply;
layout(location = 3) in vec3 inAdd;
layout(location = 4) in vec3 inEdge;
out vec2 uv;
out vec4 multiply;
flat out vec3 add;
flat out vec3 edge;
void main() {
    gl_Position = inPosition;
    uv = inUv;
    multiply = inMultiply;
    add = inAdd;
    edge = inEdge;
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

GLuint BuildProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    for (auto [type, source] : {std::pair{GL_VERTEX_SHADER, VertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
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

GLuint MakePage(int size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void Switch(GLenum capability, bool isOn) {
    (isOn ? glEnable : glDisable)(capability);
}

void Scissor(const std::optional<Rect>& clip, Vector2Int origin) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (clip)
        glScissor(origin.x + TruncateToInt(clip->x), origin.y + TruncateToInt(clip->y), TruncateToInt(clip->width),
                  TruncateToInt(clip->height));
}

} // namespace

GraphicsDevice::GraphicsDevice()
    : _pictureProgram(BuildProgram(PictureShader)),
      _flatProgram(BuildProgram(FlatShader)),
      _maskProgram(BuildProgram(MaskShader)) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_maxTextureSize);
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
    glDeleteTextures(static_cast<GLsizei>(_pages.size()), _pages.data());
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
    for (GLuint program : {_pictureProgram, _flatProgram, _maskProgram})
        glDeleteProgram(program);
}

int GraphicsDevice::Draw(const DrawList& list, Color background, Vector2Int origin) {
    UploadAtlas(list.Atlas());

    const bool hasMasks =
        std::ranges::any_of(list.Batches(), [](const Batch& batch) { return batch.state.stencilBits != 0; });
    glViewport(origin.x, origin.y, list.ScreenSize().x, list.ScreenSize().y);
    Scissor(std::nullopt, origin);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xff);
    if (origin != Vector2Int()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        Scissor(Rect::FromCorners({}, list.ScreenSize()), origin);
    }
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | (hasMasks ? GL_STENCIL_BUFFER_BIT : 0));

    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    Fill(GL_ARRAY_BUFFER, std::as_bytes(list.Vertices()), _vertexCapacity);
    Fill(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(list.Indices()), _indexCapacity);
    for (const Batch& batch : list.Batches()) {
        Apply(batch.state, origin);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
    }
    return static_cast<int>(list.Batches().size());
}

void GraphicsDevice::Fill(unsigned target, std::span<const std::byte> bytes, std::size_t& capacity) {
    // New storage in every frame costs the driver an allocation, and the system fresh pages to fill.
    if (bytes.size() > capacity) {
        capacity = std::max(bytes.size(), capacity + capacity / 2);
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
    }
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

void GraphicsDevice::UploadAtlas(TextureAtlas& atlas) {
    const auto keptPages = static_cast<std::size_t>(atlas.PageSize() == _pageSize ? atlas.PageCount() : 0);
    for (; _pages.size() > keptPages; _pages.pop_back())
        glDeleteTextures(1, &_pages.back());
    _pageSize = atlas.PageSize();
    while (std::ssize(_pages) < atlas.PageCount())
        _pages.push_back(MakePage(_pageSize));

    // Taking the list makes a new one, which allocates, and most frames have nothing to copy.
    if (!atlas.HasUploads())
        return;
    for (const TextureAtlas::Upload& upload : atlas.TakeUploads()) {
        glBindTexture(GL_TEXTURE_2D, _pages[upload.page]);
        glTexSubImage2D(GL_TEXTURE_2D, 0, upload.position.x, upload.position.y, upload.bitmap.size.x,
                        upload.bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE, upload.bitmap.pixels.data());
    }
}

void GraphicsDevice::Apply(const BatchState& state, Vector2Int origin) const {
    const bool isShown = state.stencil == BatchState::Stencil::Test;
    glUseProgram(!isShown ? _maskProgram : state.isFlat ? _flatProgram : _pictureProgram);
    glBindTexture(GL_TEXTURE_2D, _pages[std::max(state.page, 0)]);
    glColorMask(isShown, isShown, isShown, isShown);
    Switch(GL_BLEND, state.isBlended);
    Scissor(state.clip, origin);

    Switch(GL_STENCIL_TEST, state.stencilBits != 0);
    glStencilFunc(isShown ? GL_EQUAL : GL_ALWAYS, state.stencilValue, state.stencilBits);
    glStencilMask(isShown ? 0 : state.stencilBits);
    glStencilOp(GL_KEEP, GL_KEEP, state.stencil == BatchState::Stencil::Erase ? GL_ZERO : GL_REPLACE);
}

} // namespace engine
