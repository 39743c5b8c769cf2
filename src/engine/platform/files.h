// Reading and writing whole files, safely.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The file's bytes, or nothing when there is no such file. Throws std::system_error when it cannot be read, is not
/// a regular file, or is larger than `maxBytes`.
std::optional<std::string> TryReadFile(const std::filesystem::path& path, std::size_t maxBytes = 64 << 20);

/// A folder held open, so that reading the files in it does not walk the folder's whole path again for each.
class OpenFolder {
public:
    /// Holds nothing when the folder cannot be opened, and then finds no files.
    explicit OpenFolder(const std::filesystem::path& folder);
    OpenFolder(OpenFolder&& other) noexcept;
    OpenFolder& operator=(OpenFolder&& other) noexcept;
    ~OpenFolder();

    /// As the TryReadFile below, for the file `name` directly in the folder.
    std::optional<std::string> TryReadFile(const std::string& name, std::size_t maxBytes = 64 << 20) const;

private:
    std::filesystem::path _path;
    int _descriptor = -1;
};

/// Replaces the file so that a crash or a power cut leaves either the old bytes or the new, and leaves it be when it
/// holds these bytes already. Makes missing folders.
/// Throws std::system_error on failure, with the old file untouched.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Deletes the drafts and probes that the two calls above leave in a folder when the process is killed in the middle of
/// one. Only one process may write to the folder meanwhile.
void RemoveUnfinishedWrites(const std::filesystem::path& folder);

/// Makes the folder if need be and proves that a file can be made in it. Throws std::system_error otherwise.
void RequireWritableFolder(const std::filesystem::path& folder);

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace engine
