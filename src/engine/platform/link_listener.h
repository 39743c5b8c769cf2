// Links for a game that is already running. A phone hands a link to the game that it resumes; here a second start of
// the program with a link sends it to the game that runs on the same data folder, through a local socket in that
// folder which only the same user can reach, and exits.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What became of a link sent to a running game.
enum class LinkHandOver {
    /// No game listens on the folder: the link is for a game that this program starts.
    NoGame,
    /// The running game took it.
    Delivered,
    /// The running game, or this side, turned it down: it is not a plain key.
    Refused,
    /// A game listens, but gave no answer in time.
    NoAnswer,
};

/// A key that may be sent: 1 to `MaxLinkKeyLength` letters, digits, `_`, `-` and `.`.
inline constexpr std::size_t MaxLinkKeyLength = 64;
bool IsPlainLinkKey(std::string_view key);

/// Where the game that runs on this data folder listens.
std::filesystem::path LinkSocketPath(const std::filesystem::path& dataFolder);

/// Sends the key, as one line, to the game that listens on the data folder, and waits up to `timeoutSeconds` for its
/// answer.
LinkHandOver HandLinkToRunningGame(const std::filesystem::path& dataFolder, std::string_view key,
                                   float timeoutSeconds = 3);

/// The running game's side: a socket in a folder of the data folder that only the user may enter, itself open to the
/// user alone, from which peers of another user are turned away. It never waits: each `Poll` takes what has come,
/// answers each finished line, and keeps its plain keys for `Deliver`, which hands them to `DeepLinks` on the main
/// thread. Reach it with `Service<LinkListener>()`; the application polls it in every step.
class LinkListener {
public:
    /// Bounds what a peer may hold open and how long.
    static constexpr std::size_t MaxPeers = 8;
    static constexpr std::chrono::seconds PeerTimeout{2};

    LinkListener() = default;
    LinkListener(const LinkListener&) = delete;
    LinkListener& operator=(const LinkListener&) = delete;
    /// Closes the socket, and removes it unless another game has put its own in its place.
    ~LinkListener();

    /// Starts listening, and removes the socket of a game that was killed. Logs a warning and listens not when another
    /// game listens on the folder, or when the socket cannot be made safely.
    bool Listen(const std::filesystem::path& dataFolder);
    bool IsListening() const { return _socket >= 0; }

    /// Takes new peers and what they have sent, without waiting, and answers each line: "ok" or "refused".
    void Poll();
    /// Hands the keys taken since the last call to `DeepLinks::Receive`, oldest first.
    void Deliver();

private:
    struct Peer {
        int descriptor = -1;
        std::string line;
        std::chrono::steady_clock::time_point since;
    };

    void Accept();
    /// Whether the peer is done with, answered or not.
    bool Read(Peer& peer);
    void Answer(Peer& peer, bool isTaken);
    void Close();

    int _socket = -1;
    std::filesystem::path _path;
    /// The socket file that this listener made, to tell it from one that replaced it.
    unsigned long _device = 0, _inode = 0;
    std::vector<Peer> _peers;
    std::vector<std::string> _received;
};

} // namespace engine
