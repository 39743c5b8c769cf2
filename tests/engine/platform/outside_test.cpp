/*
 * Tests the engine's dealings with what lies outside it: downloads, opened addresses, window sizes
 * and frame timing. The web tests run a real client against a local HttpServer and wait on isDone,
 * since a request finishes some time after Get returns. The other tests feed in values and compare
 * the result with worked-out numbers.
 */
#include <dlfcn.h>

#include "engine/platform/frame_pacing.h"
#include "engine/platform/screen.h"
#include "support/engine_test.h"
#include "support/http_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class WebTest : public EngineTest {
protected:
    WebTest() { Provide<WebClient, HttpClient>(); }

    WebRequest Download(const std::string& url, float timeoutSeconds = 10) {
        const auto request = Service<WebClient>().Get(url, timeoutSeconds);
        EXPECT_FALSE(request->isDone);
        WaitUntil([&] { return request->isDone; });
        return *request;
    }

    HttpServer _server;
};

TEST_F(WebTest, LoadsTheTransferLibraryOnlyAtTheFirstDownload) {
    const auto isLoaded = [] {
        // RTLD_NOLOAD gives a handle only if the library is already in the process, so asking does
        // not load it. A handle that is given adds a reference, which dlclose takes back.
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
        if (library)
            dlclose(library);
        return library != nullptr;
    };
    // No test before this one in the program downloads.
    EXPECT_FALSE(isLoaded()) << "at the start";
    Service<WebClient>().Poll();
    EXPECT_FALSE(isLoaded()) << "a client that has not downloaded";
    _server.Serve("/first", "first");
    EXPECT_EQ(Download(_server.Url("/first")).text, "first");
    EXPECT_TRUE(isLoaded());
}

TEST_F(WebTest, FollowsARedirectAndKeepsAnErrorPage) {
    _server.Redirect("/old", "/new");
    _server.Serve("/new", "hello");
    _server.Serve("/broken", "sorry", 500);

    const WebRequest good = Download(_server.Url("/old"));
    EXPECT_TRUE(good.Succeeded());
    EXPECT_EQ(good.text, "hello");

    const WebRequest bad = Download(_server.Url("/broken"));
    EXPECT_FALSE(bad.Succeeded());
    EXPECT_EQ(bad.status, 500);
    EXPECT_EQ(bad.text, "sorry");
}

TEST_F(WebTest, RefusesLocalFilesLoopsAndHugeAnswers) {
    const std::string file = "file://" + (DataFolder() / "secret").string();
    // The file really exists, so an empty answer means that it was refused, not that it was
    // missing. It is asked for both directly and through a redirect.
    WriteFileAtomically(DataFolder() / "secret", "secret");
    _server.Redirect("/file", file);
    _server.Redirect("/loop", "/loop");
    _server.Serve("/huge", std::string(9 << 20, 'x'));

    for (const std::string& url : {file, _server.Url("/file"), _server.Url("/loop"), _server.Url("/huge")}) {
        const WebRequest request = Download(url);
        EXPECT_FALSE(request.Succeeded()) << url;
        EXPECT_EQ(request.text.size(), 0u) << url;
    }
}

TEST_F(WebTest, ASilentServerTimesOutAndHoldsUpNothingElse) {
    _server.Stall("/silent");
    _server.Serve("/quick", "hello");
    // Stays open for the whole test with its limit of 600 s, so the downloads below have to finish
    // beside it.
    const auto unfinished = Service<WebClient>().Get(_server.Url("/silent"), 600);
    Service<WebClient>().Get(_server.Url("/quick"));

    EXPECT_THAT(Download(_server.Url("/silent"), 0.1f).error, testing::HasSubstr("Timeout"));
    EXPECT_EQ(Download(_server.Url("/quick")).text, "hello");
    EXPECT_FALSE(unfinished->isDone);
}

using PlatformTest = EngineTest;

TEST_F(PlatformTest, OnlyWebAndMailAddressesAreOpened) {
    // The last address has an accepted scheme and fails because of its line break.
    for (const char* url : {"", "--help", "/bin/sh", "file:///etc/passwd", "https://a\nb"})
        EXPECT_FALSE(Service<Device>().OpenUrl(url)) << url;
    EXPECT_TRUE(Service<Device>().OpenUrl("https://example.org/?a=1&b=2"));
    EXPECT_THAT(TestDevice().openedUrls, testing::ElementsAre("https://example.org/?a=1&b=2"));
}

TEST_F(PlatformTest, OnlyExtremeWindowsAreLetterboxed) {
    // A window keeps its full size between 3:4 and 3:7, as the first two cases show. Beyond that
    // it is cut and centred: 1080 * 3 / 4 = 810 with (1920 - 810) / 2 = 555 at the side, and 450 *
    // 7 / 3 = 1050 with (2050 - 1050) / 2 = 500 below.
    const struct {
        Vector2Int window, screen, origin;
    } cases[] = {
        {{768, 1024}, {768, 1024}, {0, 0}},
        {{900, 2100}, {900, 2100}, {0, 0}},
        {{1920, 1080}, {810, 1080}, {555, 0}},
        {{450, 2050}, {450, 1050}, {0, 500}},
    };
    int resizes = 0;
    Screen::OnResized().Add([&] { ++resizes; });
    for (const auto& [window, screen, origin] : cases) {
        App().Resize(window);
        // The same size again must not be reported, so four windows give four calls and not eight.
        App().Resize(window);
        EXPECT_EQ(Screen::Size(), screen);
        EXPECT_EQ(Screen::Origin(), origin);
    }
    EXPECT_EQ(resizes, 4);

    Screen::SetSafeInsets({.bottom = 20, .top = 30});
    // Measured within the letterboxed screen, not the window: 1050 - 20 - 30 = 1000 high, without
    // the offset of 500.
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 20, 450, 1000}));
}

TEST(FramePacingTest, KeepsToTheTargetRateUnlessVSyncIsOn) {
    FramePacing pacing;
    pacing.SetTargetFrameRate(-1);
    EXPECT_EQ(pacing.TargetFrameRate(), FramePacing::DefaultFrameRate);

    pacing.SetTargetFrameRate(100);
    const auto start = std::chrono::steady_clock::now();
    // Six waits span five intervals of 10 ms, as the first has no earlier frame to keep its
    // distance from.
    for (int frame = 0; frame <= 5; ++frame)
        pacing.WaitForNextFrame(60);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 50ms);

    pacing.SetVSyncCount(2);
    // Two refreshes at 50 Hz last 40 ms, and the length may fall slightly short of that but not
    // exceed it.
    EXPECT_GT(pacing.FrameLength(50), 35ms);
    EXPECT_LE(pacing.FrameLength(50), 40ms);
}

} // namespace
} // namespace engine
