/*
 * Checks how a second start of the program passes a link key to the running game over a Unix
 * socket in the data folder. The game answers from its own frames, so a sender that waits for an
 * answer must run on another thread while the test steps the game; WhileTheGameRuns does this.
 * Keys that the game accepts arrive through OnDeepLink and are gathered in _heard. Raw sockets
 * play the peers that HandLinkToRunningGame would not imitate.
 */
#include "engine/platform/link_listener.h"

#include <future>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/platform/deep_links.h"
#include "support/engine_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

sockaddr_un Address(const fs::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path.c_str());
    return address;
}

/// A socket bound at the path, as a game leaves it when it is killed: nobody listens on it any more.
void LeaveStaleSocket(const fs::path& path) {
    fs::create_directories(path.parent_path());
    const int descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = Address(path);
    ASSERT_EQ(bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    // Closing the descriptor does not remove the file that bind made. As listen was never called,
    // a connection to it is refused.
    close(descriptor);
}

/// Sends the bytes as they stand, as a peer that does not keep to the line would, and gives the answer.
std::string SendRaw(const fs::path& path, std::string bytes) {
    const int descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = Address(path);
    std::string answer;
    if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
        send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size())) {
        // Without this limit a listener that never answers would hang the test. When it runs out,
        // recv fails, the loop ends and whatever came so far is returned, possibly nothing.
        timeval limit{.tv_sec = 5, .tv_usec = 0};
        setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
        char buffer[64];
        for (ssize_t count; (count = recv(descriptor, buffer, sizeof(buffer), 0)) > 0;)
            answer.append(buffer, static_cast<size_t>(count));
    }
    close(descriptor);
    return answer;
}

class LinkListenerTest : public EngineTest {
protected:
    LinkListenerTest() {
        Service<DeepLinks>().OnDeepLink.Add([this](const std::string& key) { _heard.push_back(key); });
    }

    /// Runs `send` beside the game's frames until it ends, as another process would.
    template <class Send>
    auto WhileTheGameRuns(Send send) {
        // Only `send` runs on the other thread; the frames stay on the test's own. The wait of 0 s
        // just asks whether the sender is done, so frames go on in the meantime.
        auto result = std::async(std::launch::async, send);
        WaitUntil([&] {
            Step();
            return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        // One more frame, so that a key answered in the last one has reached _heard before the
        // caller looks at it.
        Step();
        // Also throws again here whatever `send` threw on its thread.
        return result.get();
    }
    fs::path SocketPath() const { return LinkSocketPath(DataFolder()); }

    std::vector<std::string> _heard;
};

TEST_F(LinkListenerTest, AKeyIsHeardInTheFrameAndEveryOtherLineIsRefused) {
    ASSERT_TRUE(Service<LinkListener>().Listen(DataFolder()));
    // Only the first line counts, so "more" is ignored. A carriage return is not trimmed but makes
    // the key invalid. A key of exactly MaxLinkKeyLength passes and one character more does not.
    // The last case has no line end at all, and since SendRaw keeps the connection open while it
    // waits, the refusal cannot depend on either.
    const struct {
        std::string sent, answer;
        std::vector<std::string> heard;
    } cases[] = {
        {"shop_royal\n", "ok\n", {"shop_royal"}},
        {"v1.2-beta\nmore\n", "ok\n", {"v1.2-beta"}},
        {"\n", "refused\n", {}},
        {"shop royal\n", "refused\n", {}},
        {"../../etc\n", "refused\n", {}},
        {"pirate;rm -rf\n", "refused\n", {}},
        {"pirate\r\n", "refused\n", {}},
        {std::string(MaxLinkKeyLength, 'k') + "\n", "ok\n", {std::string(MaxLinkKeyLength, 'k')}},
        {std::string(MaxLinkKeyLength + 1, 'k') + "\n", "refused\n", {}},
        {std::string(100000, 'k'), "refused\n", {}},
    };
    for (const auto& [sent, answer, heard] : cases) {
        _heard.clear();
        EXPECT_EQ(WhileTheGameRuns([&] { return SendRaw(SocketPath(), sent); }), answer) << sent.substr(0, 80);
        EXPECT_EQ(_heard, heard) << sent.substr(0, 80);
    }
}

TEST_F(LinkListenerTest, TheSocketAndItsFolderAreTheUsersAlone) {
    ASSERT_TRUE(Service<LinkListener>().Listen(DataFolder()));
    struct stat status{};
    // lstat looks at the entry itself, so a symbolic link in this place would not pass for a
    // socket.
    ASSERT_EQ(lstat(SocketPath().c_str(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    // The mask drops the file type and leaves the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    ASSERT_EQ(lstat(SocketPath().parent_path().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

// Another start of the program either reaches the running game or finds none, and a game that was killed leaves a
// socket that the next one takes over.
TEST_F(LinkListenerTest, HandingOverFindsTheRunningGameOrNone) {
    EXPECT_EQ(HandLinkToRunningGame(DataFolder(), "pirate"), LinkHandOver::NoGame) << "nothing there";
    LeaveStaleSocket(SocketPath());
    EXPECT_EQ(HandLinkToRunningGame(DataFolder(), "pirate"), LinkHandOver::NoGame) << "a killed game's socket";

    ASSERT_TRUE(Service<LinkListener>().Listen(DataFolder())) << "takes the place of the stale socket";
    EXPECT_EQ(WhileTheGameRuns([&] { return HandLinkToRunningGame(DataFolder(), "pirate"); }), LinkHandOver::Delivered);
    EXPECT_EQ(_heard, std::vector<std::string>{"pirate"});
    // No frame runs beside this call, so the refusal cannot have come from the game: the line
    // break is caught on the sender's side.
    EXPECT_EQ(HandLinkToRunningGame(DataFolder(), "pi\nrate"), LinkHandOver::Refused) << "never sent";
    // The system completes a connection to a listening socket before the game accepts it, so the
    // sender gets through and then waits its 0.2 s in vain.
    EXPECT_EQ(HandLinkToRunningGame(DataFolder(), "pirate", 0.2f), LinkHandOver::NoAnswer) << "no frame ran";
    // Lets the game deal with the peer that has given up before the next checks.
    Step();

    LinkListener second;
    EXPECT_FALSE(second.Listen(DataFolder())) << "the running game keeps its socket";
    // The failed Listen must not have removed the socket that belongs to the first listener.
    EXPECT_TRUE(fs::exists(SocketPath()));

    const TemporaryFolder other;
    {
        LinkListener game;
        ASSERT_TRUE(game.Listen(other.Path()));
        EXPECT_TRUE(fs::exists(LinkSocketPath(other.Path())));
    }
    EXPECT_FALSE(fs::exists(LinkSocketPath(other.Path()))) << "the game's end removes it";
    EXPECT_EQ(HandLinkToRunningGame(other.Path(), "pirate"), LinkHandOver::NoGame);
}

// Peers that say nothing hold their places only for a while, so that they cannot keep the next link out for good.
TEST_F(LinkListenerTest, SilentPeersAreLetGoInTime) {
    ASSERT_TRUE(Service<LinkListener>().Listen(DataFolder()));
    std::vector<int> silent;
    for (size_t i = 0; i < LinkListener::MaxPeers; ++i) {
        silent.push_back(socket(AF_UNIX, SOCK_STREAM, 0));
        const sockaddr_un address = Address(SocketPath());
        ASSERT_EQ(connect(silent.back(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    }
    // Takes the silent peers in, so that every place is occupied before the next sender comes.
    Step();
    EXPECT_EQ(WhileTheGameRuns([&] { return HandLinkToRunningGame(DataFolder(), "welcome", 0.5f); }),
              LinkHandOver::NoAnswer);
    // Five seconds outlast the time that a silent peer is allowed, so a place becomes free while
    // this sender still waits.
    EXPECT_EQ(WhileTheGameRuns([&] { return HandLinkToRunningGame(DataFolder(), "pirate", 5); }),
              LinkHandOver::Delivered);
    EXPECT_EQ(_heard, std::vector<std::string>{"pirate"}) << "the link that was given up on is not taken later";
    for (const int descriptor : silent)
        close(descriptor);
}

// A link handed over while the game is away is answered at once and heard when the game is back.
TEST_F(LinkListenerTest, AWaitingGameTakesTheLinkAndHearsItWhenItIsBack) {
    ASSERT_TRUE(Service<LinkListener>().Listen(DataFolder()));
    App().SetPaused(true);
    // Frames are stepped here too, so the paused game still answers its socket; just the telling
    // of the key is held back.
    EXPECT_EQ(WhileTheGameRuns([&] { return HandLinkToRunningGame(DataFolder(), "welcome"); }),
              LinkHandOver::Delivered);
    EXPECT_TRUE(_heard.empty());
    App().SetPaused(false);
    Step();
    EXPECT_EQ(_heard, std::vector<std::string>{"welcome"});
}

TEST_F(LinkListenerTest, AFileInTheSocketsPlaceIsLeftAlone) {
    fs::create_directories(SocketPath().parent_path());
    WriteFileAtomically(SocketPath(), "mine");
    // Unlike a stale socket, an ordinary file is not replaced: Listen fails and the content stays.
    EXPECT_FALSE(Service<LinkListener>().Listen(DataFolder()));
    EXPECT_EQ(TryReadFile(SocketPath()), "mine");
}

} // namespace
} // namespace engine
