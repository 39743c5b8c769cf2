// How a save's text is kept in a file. Writing replaces the file whole or not at all.
#pragma once

#include <filesystem>

#include "framework/framework.h"

namespace framework {

class FileProxy {
public:
    virtual ~FileProxy() = default;

    /// Throws std::system_error.
    virtual void Save(std::string_view text, const std::filesystem::path& path) const = 0;
    /// Nothing when the file is missing, too large or damaged.
    std::optional<std::string> Load(const std::filesystem::path& path) const;

private:
    virtual std::optional<std::string> Read(std::string bytes) const = 0;
};

/// As the one string of an MS-NRBF stream.
class BinaryFileProxy : public FileProxy {
public:
    void Save(std::string_view text, const std::filesystem::path& path) const override;

private:
    std::optional<std::string> Read(std::string bytes) const override;
};

/// As plain text.
class DefaultFileProxy : public FileProxy {
public:
    void Save(std::string_view text, const std::filesystem::path& path) const override;

private:
    std::optional<std::string> Read(std::string bytes) const override { return bytes; }
};

} // namespace framework
