// Where the program's files are, and which version it is.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// Reached as `Service<Folders>()`.
struct Folders {
    /// The player's saves and preferences.
    std::filesystem::path data;
    /// Everything authored.
    std::filesystem::path content;
    /// What the build derives from the content.
    std::filesystem::path streaming;
};

std::filesystem::path ExecutableFolder();

/// The user's XDG data folder for a program. Throws when the environment names no home.
std::filesystem::path UserDataFolder(std::string_view programName);

/// As in "1.2.0".
std::string_view Version();

} // namespace engine
