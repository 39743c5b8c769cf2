// The floor under the game's figures: a bare SDL2 and OpenGL ES process that opens the game's surface and draws what a
// busy board costs at the least, one full-screen picture and 250 cell-sized blended pictures in one call.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int Width = 540, Height = 960;
constexpr int Sprites = 250;
constexpr float CellPixels = 72;
constexpr int TextureSize = 256;

constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
out vec2 uv;
out vec4 color;
void main() {
    gl_Position = vec4(inPosition, 0.0, 1.0);
    uv = inUv;
    color = inColor;
})";

constexpr const char* FragmentShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() {
    result = texture(picture, uv) * color;
})";

struct Vertex {
    float x, y, u, v, r, g, b, a;
};

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "floor: %s: %s\n", what.c_str(), SDL_GetError());
    std::exit(1);
}

long long Nanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

GLuint BuildProgram() {
    const GLuint program = glCreateProgram();
    for (auto [type, source] : {std::pair{GL_VERTEX_SHADER, VertexShader}, {GL_FRAGMENT_SHADER, FragmentShader}}) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked)
        Fail("the shaders do not build");
    return program;
}

/// A soft disc on transparency, so that blending has work to do.
GLuint MakeTexture() {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(TextureSize) * TextureSize * 4);
    for (int y = 0; y < TextureSize; ++y) {
        for (int x = 0; x < TextureSize; ++x) {
            const float dx = (x + 0.5f) / TextureSize - 0.5f, dy = (y + 0.5f) / TextureSize - 0.5f;
            const float alpha = std::clamp(1.5f - 3.0f * std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * TextureSize + x) * 4];
            pixel[0] = static_cast<std::uint8_t>(255 * alpha);
            pixel[1] = static_cast<std::uint8_t>(200 * alpha * (x % 32 < 16));
            pixel[2] = static_cast<std::uint8_t>(120 * alpha);
            pixel[3] = static_cast<std::uint8_t>(255 * alpha);
        }
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, TextureSize, TextureSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return texture;
}

void AddQuad(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices, float left, float bottom, float width,
             float height, float alpha) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const auto clip = [](float pixels, int size) { return pixels / static_cast<float>(size) * 2 - 1; };
    const float x0 = clip(left, Width), x1 = clip(left + width, Width);
    const float y0 = clip(bottom, Height), y1 = clip(bottom + height, Height);
    for (auto [x, y, u, v] : {std::array{x0, y0, 0.f, 0.f}, {x1, y0, 1.f, 0.f}, {x1, y1, 1.f, 1.f}, {x0, y1, 0.f, 1.f}})
        vertices.push_back({x, y, u, v, alpha, alpha, alpha, alpha});
    for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
        indices.push_back(first + corner);
}

/// The shaders, picture and buffers that every frame draws with.
class Scene {
public:
    Scene();
    /// One frame's sprites, drifted by `frame`, drawn and finished.
    void Draw(int frame);

private:
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

Scene::Scene() {
    const GLuint program = BuildProgram();
    const GLuint texture = MakeTexture();
    GLuint vertexArray = 0, buffers[2] = {};
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(2, buffers);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    for (auto [location, floats, offset] : {std::array{0, 2, 0}, {1, 2, 2}, {2, 4, 4}}) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(
            location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
            reinterpret_cast<const void*>(offset * sizeof(float))); // NOLINT(performance-no-int-to-ptr)
    }
    glUseProgram(program);
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, Width, Height);
}

void Scene::Draw(int frame) {
    _vertices.clear();
    _indices.clear();
    AddQuad(_vertices, _indices, 0, 0, Width, Height, 1);
    // The sprites drift a little every frame, as a board's do, so that nothing can be kept from the last one.
    for (int sprite = 0; sprite < Sprites; ++sprite) {
        const float column = static_cast<float>(sprite % 7), row = static_cast<float>(sprite / 7 % 12);
        const float drift = std::sin(static_cast<float>(frame + sprite) * 0.05f) * 8;
        AddQuad(_vertices, _indices, column * 76 + drift, row * 78 + drift, CellPixels, CellPixels, 0.8f);
    }
    glClearColor(0.1f, 0.1f, 0.15f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indices.size() * sizeof(std::uint32_t)),
                 _indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_INT, nullptr);
    glFinish();
}

/// The processor time of the whole process, all of its threads, the driver's among them.
long long ProcessCpu() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto nanoseconds = [](const timeval& time) { return time.tv_sec * 1'000'000'000LL + time.tv_usec * 1000LL; };
    return nanoseconds(usage.ru_utime) + nanoseconds(usage.ru_stime);
}

/// Times `frames` frames after the first picture.
void MeasureFrames(Scene& scene, int frames, std::FILE* report) {
    std::vector<long long> lengths;
    long long firstPicture = 0;
    for (int frame = 0; frame <= frames; ++frame) {
        const long long start = Nanoseconds();
        scene.Draw(frame);
        const long long end = Nanoseconds();
        if (frame == 0)
            firstPicture = end;
        else
            lengths.push_back(end - start);
    }
    std::fprintf(report, "{\"first_picture\":%lld,\"frames\":[", firstPicture);
    for (std::size_t i = 0; i < lengths.size(); ++i)
        std::fprintf(report, "%s%lld", i ? "," : "", lengths[i]);
    std::fprintf(report, "]}\n");
}

/// A window's loop at 60 frames a second for `seconds`, that reads its events and draws every frame or only the
/// first: the least that a screen costs, still or moving.
void MeasureStill(SDL_Window* window, Scene& scene, double seconds, bool isRedrawn, std::FILE* report) {
    constexpr long long Tick = 1'000'000'000LL / 60;
    scene.Draw(0);
    SDL_GL_SwapWindow(window);
    const long long start = Nanoseconds(), cpuStart = ProcessCpu();
    int frames = 0;
    for (long long next = start + Tick; next - start < static_cast<long long>(seconds * 1e9); next += Tick, ++frames) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        if (isRedrawn) {
            scene.Draw(frames + 1);
            SDL_GL_SwapWindow(window);
        }
        if (const long long wait = next - Nanoseconds(); wait > 0)
            std::this_thread::sleep_for(std::chrono::nanoseconds(wait));
    }
    std::fprintf(report, "{\"cpu\":%lld,\"time\":%lld,\"frames\":%d}\n", ProcessCpu() - cpuStart, Nanoseconds() - start,
                 frames);
}

} // namespace

/// Usage: bench_floor FRAMES REPORT, or bench_floor --still SECONDS once|redrawn REPORT. The first writes one line of
/// JSON to REPORT: the moment of the first picture on the steady clock and the length of each later frame, in
/// nanoseconds. The second writes the processor time that a window used in those seconds, and its wall-clock time.
int main(int argc, char** argv) {
    const bool isStill = argc == 5 && std::string(argv[1]) == "--still";
    if (argc != 3 && !isStill) {
        std::fprintf(stderr, "usage: bench_floor FRAMES REPORT | bench_floor --still SECONDS once|redrawn REPORT\n");
        return 2;
    }
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail("cannot open a display");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_Window* window =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width, Height, SDL_WINDOW_OPENGL);
    if (!window)
        Fail("cannot open a window");
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context)
        Fail("cannot start OpenGL ES 3.0");

    std::FILE* report = std::fopen(argv[argc - 1], "w");
    if (!report)
        return 1;
    {
        Scene scene;
        if (isStill)
            MeasureStill(window, scene, std::atof(argv[2]), std::string(argv[3]) == "redrawn", report);
        else
            MeasureFrames(scene, std::atoi(argv[1]), report);
    }
    std::fclose(report);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
