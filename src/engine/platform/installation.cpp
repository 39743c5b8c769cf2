/*
 * Finds the program's own folder through procfs and the user's data folder through the
 * environment, and reports the version string that the build defines.
 */
#include "engine/platform/installation.h"

#include <cstdlib>
#include <stdexcept>

namespace engine {

namespace fs = std::filesystem;

namespace {

// An unset variable gives an empty path, which is not absolute, so the caller passes over it just
// as it does a relative value.
fs::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

} // namespace

fs::path ExecutableFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path UserDataFolder(std::string_view programName) {
    // A relative value counts as unset, since it would make the saves depend on the working
    // directory.
    if (const fs::path data = PathFromEnvironment("XDG_DATA_HOME"); data.is_absolute())
        return data / programName;
    if (const fs::path home = PathFromEnvironment("HOME"); home.is_absolute())
        return home / ".local/share" / programName;
    throw std::runtime_error("cannot choose a data folder: neither XDG_DATA_HOME nor HOME is set");
}

std::string_view Version() {
    return PROJECT_VERSION;
}

} // namespace engine
