// How a save's text is kept in a file. Writing replaces the file whole or not at all.
#pragma once

#include <filesystem>

#include "framework/framework.h"

namespace framework {

/// What reading a file found.
struct FileReading {
    enum class Kind {
        Missing,
        Read,
        /// It is there, but what it holds cannot be a save: cut short, of another format, not a file.
        Damaged,
        /// The system will not let the game read it.
        Forbidden,
    };

    Kind State = Kind::Missing;
    /// The saved text when it was read, and otherwise why not.
    std::string Text;
};

class FileProxy {
public:
    virtual ~FileProxy() = default;

    /// Throws std::system_error.
    virtual void Save(std::string_view text, const std::filesystem::path& path) const = 0;
    /// Nothing when the file is missing, too large or damaged.
    std::optional<std::string> Load(const std::filesystem::path& path) const;
    /// As Load, and says why a file that is there does not read.
    FileReading Examine(const std::filesystem::path& path) const;

private:
    /// Throws std::exception, saying what is wrong, when the bytes hold no saved text.
    virtual std::string Read(std::string bytes) const = 0;
};

/// As the one string of an MS-NRBF stream.
class BinaryFileProxy : public FileProxy {
public:
    void Save(std::string_view text, const std::filesystem::path& path) const override;

private:
    std::string Read(std::string bytes) const override;
};

/// As plain text.
class DefaultFileProxy : public FileProxy {
public:
    void Save(std::string_view text, const std::filesystem::path& path) const override;

private:
    std::string Read(std::string bytes) const override { return bytes; }
};

} // namespace framework
