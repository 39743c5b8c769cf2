/*
 * Passes a link's key from one process to another over a Unix stream socket inside the data
 * folder. The sending side connects, writes the key and a newline, and waits for a one-line
 * answer. The running side calls `Listen` once, then `Poll` to accept peers, read their lines and
 * answer them, and `Deliver` to pass on the keys queued meanwhile. Its sockets are non-blocking,
 * so a slow peer stays in the list between polls instead of holding up the caller. Both sides
 * apply the same key check, so neither relies on the other for it.
 */
#include "engine/platform/link_listener.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/platform/deep_links.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

constexpr const char* FolderName = "links";
constexpr const char* SocketName = "game.socket";
// The sender compares the whole answer with these, newline included. `Turned` is the longer, at 8
// bytes, and so also bounds how much of an answer the sender gathers.
constexpr std::string_view Taken = "ok\n", Turned = "refused\n";

/// Closes on every way out.
class Socket {
public:
    explicit Socket(int value = -1) : _value(value) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() {
        if (_value >= 0)
            close(_value);
    }
    int Get() const { return _value; }
    // Gives up ownership: the value left behind is -1, which the destructor does not close.
    int Release() { return std::exchange(_value, -1); }

private:
    int _value;
};

/// False when the path does not fit an address.
bool MakeAddress(const fs::path& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    const std::string& text = path.native();
    // The comparison keeps room for the terminating null: with the 108 bytes that Linux gives
    // `sun_path`, a path of 107 bytes fits and one of 108 does not.
    if (text.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return true;
}

/// A game answers on the socket at this path.
bool IsAnswering(const sockaddr_un& address) {
    // Non-blocking, so that a full backlog shows as EAGAIN at once instead of making the connect
    // wait.
    const Socket probe(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (probe.Get() < 0)
        return false;
    const int result = connect(probe.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    // A full backlog still means that a game listens.
    return result == 0 || errno == EAGAIN;
}

/// The folder that holds the socket: the user's own, which nobody else may write to or enter.
bool MakePrivateFolder(const fs::path& folder) {
    // Makes only the last folder of the path, so the data folder must be there already. One that
    // exists is accepted here and judged by the checks below.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        LogWarning("links: cannot make {}: {}", folder.string(), std::strerror(errno));
        return false;
    }
    // `lstat` does not follow a symbolic link, so a link put in the folder's place fails the
    // directory test whatever it points to.
    struct stat status{};
    if (lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid()) {
        LogWarning("links: {} is not a folder of this user's", folder.string());
        return false;
    }
    // The mask picks the rights of group and others: mode 0755 leaves 055 and is tightened to
    // 0700, while 0700 leaves 0 and needs no change.
    if ((status.st_mode & 077) != 0 && chmod(folder.c_str(), 0700) != 0) {
        LogWarning("links: cannot keep others out of {}: {}", folder.string(), std::strerror(errno));
        return false;
    }
    return true;
}

bool IsFromThisUser(int descriptor) {
    // The kernel supplies these credentials for the connected peer; they are not something the
    // peer writes into the stream.
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    return getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 && credentials.uid == geteuid();
}

} // namespace

// The ranges are spelled out so that the locale has no say in what a letter is. A newline is not
// among them, which is what lets it mark the end of a key on the wire.
bool IsPlainLinkKey(std::string_view key) {
    const auto isPlain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    };
    return !key.empty() && key.size() <= MaxLinkKeyLength && std::ranges::all_of(key, isPlain);
}

fs::path LinkSocketPath(const fs::path& dataFolder) {
    return dataFolder / FolderName / SocketName;
}

LinkHandOver HandLinkToRunningGame(const fs::path& dataFolder, std::string_view key, float timeoutSeconds) {
    sockaddr_un address;
    if (!MakeAddress(LinkSocketPath(dataFolder), address))
        return LinkHandOver::NoGame;
    const Socket peer(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (peer.Get() < 0)
        return LinkHandOver::NoGame;
    // Connecting comes before the key check, so a bad key with no game running gives `NoGame`, not
    // `Refused`. EAGAIN means a full backlog, hence a listening game; other errors, such as a
    // missing socket file or one that nobody listens on, count as no game.
    if (connect(peer.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        return errno == EAGAIN ? LinkHandOver::NoAnswer : LinkHandOver::NoGame;
    // A key that is not plain could not be told from the line's end or from another key, so it is never sent.
    if (!IsPlainLinkKey(key))
        return LinkHandOver::Refused;
    const std::string line = std::string(key) + '\n';
    // Without MSG_NOSIGNAL, a game that closed the connection would end this process with SIGPIPE.
    // A line sent only in part counts as unanswered too.
    if (send(peer.Get(), line.data(), line.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(line.size()))
        return LinkHandOver::NoAnswer;

    // Fixed once, before the loop, so that an answer arriving in pieces cannot stretch the wait
    // beyond the timeout.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(timeoutSeconds);
    std::string answer;
    while (answer.find('\n') == std::string::npos && answer.size() < Turned.size()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd waiting{.fd = peer.Get(), .events = POLLIN, .revents = 0};
        // The time left is cut to whole milliseconds, so less than one millisecond counts as none.
        // This also keeps a negative number from `poll`, which would take it as a wait without
        // end.
        if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0)
            return LinkHandOver::NoAnswer;
        char buffer[16];
        const ssize_t count = recv(peer.Get(), buffer, sizeof(buffer), 0);
        // The peer closed or failed before the newline, so what has been gathered matches neither
        // answer and ends as `NoAnswer`.
        if (count <= 0)
            break;
        answer.append(buffer, static_cast<size_t>(count));
    }
    if (answer == Taken)
        return LinkHandOver::Delivered;
    return answer == Turned ? LinkHandOver::Refused : LinkHandOver::NoAnswer;
}

LinkListener::~LinkListener() {
    Close();
}

bool LinkListener::Listen(const fs::path& dataFolder) {
    // Lets a listener be started again: its own earlier socket is gone before the check for
    // another game, which would otherwise find it.
    Close();
    const fs::path path = LinkSocketPath(dataFolder);
    sockaddr_un address;
    if (!MakeAddress(path, address)) {
        LogWarning("links: the path {} is too long for a socket, so links are not taken while the game runs",
                   path.string());
        return false;
    }
    if (!MakePrivateFolder(path.parent_path()))
        return false;

    struct stat status{};
    if (lstat(path.c_str(), &status) == 0) {
        if (!S_ISSOCK(status.st_mode)) {
            LogWarning("links: {} is not a socket, so it is left alone and links are not taken", path.string());
            return false;
        }
        // The file is removed only once it has proved to be a socket on which nobody answers. It
        // has to go, because `bind` fails on a path that exists.
        if (IsAnswering(address)) {
            LogWarning("links: another game runs on this data folder and takes its links");
            return false;
        }
        // Left by a game that was killed.
        unlink(path.c_str());
    }

    Socket listener(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    // Until listen, a peer's connect is refused, so the socket is never open to others before its mode is set.
    if (listener.Get() < 0 || bind(listener.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        LogWarning("links: cannot make {}: {}", path.string(), std::strerror(errno));
        return false;
    }
    // The second `lstat` looks at the file that `bind` has just made; its device and inode are
    // what `Close` later compares. `listen` comes last, when the mode is already set.
    if (chmod(path.c_str(), 0600) != 0 || lstat(path.c_str(), &status) != 0 ||
        listen(listener.Get(), static_cast<int>(MaxPeers)) != 0) {
        LogWarning("links: cannot open {}: {}", path.string(), std::strerror(errno));
        unlink(path.c_str());
        return false;
    }
    // The members change only after every step has succeeded. On the earlier returns `listener`
    // still owns the descriptor and closes it.
    _socket = listener.Release();
    _path = path;
    _device = status.st_dev;
    _inode = status.st_ino;
    return true;
}

void LinkListener::Poll() {
    if (!IsListening())
        return;
    // Accepting first means that a peer whose line has already arrived is answered within the same
    // poll.
    Accept();
    std::erase_if(_peers, [this](Peer& peer) {
        if (!Read(peer))
            return false;
        close(peer.descriptor);
        return true;
    });
}

void LinkListener::Deliver() {
    // The queue is emptied before the first key is handed on, so a key queued while `Receive` runs
    // would wait for the next call and not disturb this loop.
    for (std::string& key : std::exchange(_received, {}))
        Service<DeepLinks>().Receive(std::move(key));
}

void LinkListener::Accept() {
    // With 8 peers held, further ones stay in the socket's backlog until a later poll finds room.
    while (_peers.size() < MaxPeers) {
        const int descriptor = accept4(_socket, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (descriptor < 0)
            return;
        if (!IsFromThisUser(descriptor)) {
            LogWarning("links: a link from another user is turned away");
            close(descriptor);
            continue;
        }
        _peers.push_back({descriptor, {}, std::chrono::steady_clock::now()});
    }
}

bool LinkListener::Read(Peer& peer) {
    // Room for the longest key, its newline and one byte more.
    char buffer[MaxLinkKeyLength + 2];
    for (;;) {
        const ssize_t count = recv(peer.descriptor, buffer, sizeof(buffer), 0);
        if (count == 0)
            return true; // gone before the line ended
        // EAGAIN means that nothing more has come yet: the peer is kept until `PeerTimeout` has
        // passed since it was accepted. An error other than EAGAIN and EINTR ends it at once.
        if (count < 0)
            return (errno != EAGAIN && errno != EINTR) || std::chrono::steady_clock::now() - peer.since > PeerTimeout;
        peer.line.append(buffer, static_cast<size_t>(count));
        // One connection carries one key; anything after the first newline is dropped.
        if (const size_t end = peer.line.find('\n'); end != std::string::npos) {
            peer.line.resize(end);
            Answer(peer, IsPlainLinkKey(peer.line));
            return true;
        }
        // 65 bytes without a newline can no longer become a plain key, so the refusal need not
        // wait for the line's end. This also bounds the line: at most 64 bytes kept plus one read
        // of 66.
        if (peer.line.size() > MaxLinkKeyLength) {
            Answer(peer, false);
            return true;
        }
    }
}

void LinkListener::Answer(Peer& peer, bool isTaken) {
    if (!isTaken)
        LogWarning("links: a handed-over line of {} bytes is not a plain key, and is refused", peer.line.size());
    // A fresh socket has room for these few bytes. A peer that has gone, having given up waiting, was told that the
    // link was not taken, so it is not.
    const std::string_view answer = isTaken ? Taken : Turned;
    const bool isHeard =
        send(peer.descriptor, answer.data(), answer.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(answer.size());
    if (isTaken && isHeard)
        _received.push_back(peer.line);
}

void LinkListener::Close() {
    // Peers whose line is unfinished get no answer, only a closed connection. Keys already taken
    // stay in `_received`, so a later `Deliver` still hands them on.
    for (const Peer& peer : _peers)
        close(peer.descriptor);
    _peers.clear();
    if (_socket < 0)
        return;
    close(std::exchange(_socket, -1));
    struct stat status{};
    if (lstat(_path.c_str(), &status) == 0 && status.st_dev == _device && status.st_ino == _inode)
        unlink(_path.c_str());
}

} // namespace engine
