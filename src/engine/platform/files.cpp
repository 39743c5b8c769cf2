#include "engine/platform/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

/// The names of the files that a write makes on its way; mkostemp fills in the Xs.
constexpr std::string_view DraftName = ".draft-XXXXXX", ProbeName = ".probe-XXXXXX";

bool IsUnfinishedWrite(const std::string& name) {
    return std::ranges::any_of(std::array{DraftName, ProbeName}, [&](std::string_view pattern) {
        return name.size() == pattern.size() && name.starts_with(pattern.substr(0, pattern.find('X')));
    });
}

class Descriptor {
public:
    explicit Descriptor(int value) : _value(value) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen())
            close(_value);
    }

    bool IsOpen() const { return _value >= 0; }
    int Get() const { return _value; }
    /// False when a write turns out to have failed, which some file systems report only now.
    bool Close() { return close(std::exchange(_value, -1)) == 0; }

private:
    int _value;
};

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", action, path.string()));
}

bool WriteAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        if (written > 0)
            bytes.remove_prefix(written);
    }
    return true;
}

void MakeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        Fail("make the folder", folder, error.value());
}

/// Whether the file is there already with exactly these bytes. A save rewrites many files that have not changed, and
/// each write waits twice for the disk.
bool AlreadyHolds(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    if (fs::file_size(path, error) != bytes.size() || error)
        return false;
    try {
        return TryReadFile(path, bytes.size()) == bytes;
    } catch (const std::system_error&) {
        return false;
    }
}

/// Without O_NONBLOCK, opening a pipe would wait for a writer.
constexpr int ReadFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;

/// Reads the file opened from `path`.
std::optional<std::string> ReadOpened(const Descriptor& file, const fs::path& path, std::size_t maxBytes) {
    if (!file.IsOpen() && errno == ENOENT)
        return std::nullopt;
    struct stat status = {};
    if (!file.IsOpen() || fstat(file.Get(), &status) != 0)
        Fail("read", path);
    if (!S_ISREG(status.st_mode))
        Fail("read", path, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);

    // Room for the size that the file has now, and a byte more to see its end in one read; it may yet grow.
    std::string bytes(std::min(static_cast<std::size_t>(status.st_size), maxBytes) + 1, '\0');
    std::size_t filled = 0;
    while (true) {
        if (filled == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t count = read(file.Get(), bytes.data() + filled, bytes.size() - filled);
        if (count == 0)
            break;
        if (count < 0 && errno != EINTR)
            Fail("read", path);
        if (count > 0)
            filled += count;
        if (filled > maxBytes)
            Fail("read", path, EFBIG);
    }
    bytes.resize(filled);
    return bytes;
}

} // namespace

std::optional<std::string> TryReadFile(const fs::path& path, std::size_t maxBytes) {
    return ReadOpened(Descriptor(open(path.c_str(), ReadFlags)), path, maxBytes);
}

OpenFolder::OpenFolder(const fs::path& folder)
    : _path(folder), _descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

OpenFolder::OpenFolder(OpenFolder&& other) noexcept
    : _path(std::move(other._path)), _descriptor(std::exchange(other._descriptor, -1)) {}

OpenFolder& OpenFolder::operator=(OpenFolder&& other) noexcept {
    std::swap(_path, other._path);
    std::swap(_descriptor, other._descriptor);
    return *this;
}

OpenFolder::~OpenFolder() {
    if (_descriptor >= 0)
        close(_descriptor);
}

std::optional<std::string> OpenFolder::TryReadFile(const std::string& name, std::size_t maxBytes) const {
    if (_descriptor < 0)
        return std::nullopt;
    return ReadOpened(Descriptor(openat(_descriptor, name.c_str(), ReadFlags)), _path / name, maxBytes);
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    if (AlreadyHolds(path, bytes))
        return;
    const fs::path folder = fs::absolute(path).parent_path();
    MakeFolder(folder);

    std::string draft = (folder / DraftName).string();
    Descriptor file(mkostemp(draft.data(), O_CLOEXEC));
    if (!file.IsOpen())
        Fail("write", path);
    if (!WriteAll(file, bytes) || fsync(file.Get()) != 0 || !file.Close() || rename(draft.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(draft.c_str());
        Fail("write", path, error);
    }

    // Makes the rename itself durable. Some file systems cannot sync a folder, and the file is whole either way.
    if (const Descriptor parent(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); parent.IsOpen())
        fsync(parent.Get());
}

void RemoveUnfinishedWrites(const fs::path& folder) {
    std::error_code error, ignored;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (IsUnfinishedWrite(entry->path().filename().string()) && entry->is_regular_file(ignored))
            fs::remove(entry->path(), ignored);
}

void RequireWritableFolder(const fs::path& folder) {
    MakeFolder(folder);
    std::string probe = (folder / ProbeName).string();
    if (!Descriptor(mkostemp(probe.data(), O_CLOEXEC)).IsOpen())
        Fail("write to the folder", folder);
    unlink(probe.c_str());
}

TemporaryFolder::TemporaryFolder() {
    std::string name = (fs::temp_directory_path() / "chain-battler-XXXXXX").string();
    if (!mkdtemp(name.data()))
        Fail("make the folder", name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

} // namespace engine
