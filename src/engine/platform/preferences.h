// Small whole numbers by key, kept in the data folder between runs.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace engine {

/// Reached as `Service<Preferences>()`. A damaged file counts as empty, with a warning.
class Preferences {
public:
    Preferences();

    int GetInt(const std::string& key, int fallback = 0) const;
    /// Writes the file at once. A failure is logged, and the value still holds for this run.
    void SetInt(const std::string& key, int value);

private:
    std::filesystem::path _file;
    std::map<std::string, int> _values;
};

} // namespace engine
