#include "engine/render/graphics_device.h"

#include <malloc.h>

#include <gtest/gtest.h>

#include "engine/platform/window.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define ENGINE_TEST_HAS_ASAN 1
#endif
#endif

namespace engine {
namespace {

/// The bytes that the process's heap holds for its callers, the driver's among them.
std::size_t LiveHeapBytes() {
#ifdef ENGINE_TEST_HAS_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

TEST(GraphicsDeviceTest, LeavesNothingOfTheShaderCompilerWithTheContext) {
    Window window(Window::Kind::Offscreen, "", Vector2Int(64, 64));
    window.TakeContext();
    const std::size_t before = LiveHeapBytes();
    {
        const GraphicsDevice device;
        EXPECT_GT(device.MaxTextureSize(), 0);
    }
    const std::size_t after = LiveHeapBytes();
    // A second device builds its programs again, with a compiler made afresh.
    {
        const GraphicsDevice device;
        EXPECT_GT(device.MaxTextureSize(), 0);
    }
    window.LeaveContext();
    // The compiler's tables alone are several megabytes; what a device leaves with the context is far less.
    EXPECT_LT(static_cast<double>(after) - static_cast<double>(before), 1 << 20);
}

} // namespace
} // namespace engine
