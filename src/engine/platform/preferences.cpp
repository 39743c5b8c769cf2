/*
 * Reads a JSON object of whole numbers into a map when the object is made, and answers later reads
 * from that map alone. Setting a value changes the map first and then writes the file, so memory
 * is never behind the disk.
 */
#include "engine/platform/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/context.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/installation.h"

namespace engine {

namespace {

constexpr std::size_t maxFileBytes = 1 << 20;

std::map<std::string, int> ParseValues(std::string_view text) {
    std::map<std::string, int> values;
    const Json json = Json::Parse(text);
    for (const auto& [key, value] : json.AsObject()) {
        // An entry of 3000000000 does not fit an int and would change its value in the cast. One
        // such entry discards the whole map, since the exception leaves before it is returned.
        if (!std::in_range<int>(value.AsInt()))
            throw JsonError(fmt::format("\"{}\" is out of range", key));
        values[key] = static_cast<int>(value.AsInt());
    }
    return values;
}

} // namespace

Preferences::Preferences() : _file(Service<Folders>().data / "preferences.json") {
    try {
        // Where no text comes back, an empty object is parsed instead, which gives an empty map
        // without a warning.
        _values = ParseValues(TryReadFile(_file, maxFileBytes).value_or("{}"));
    } catch (const std::runtime_error& error) {
        LogWarning("ignoring {}: {}", _file.string(), error.what());
    }
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    const auto found = _values.find(key);
    return found != _values.end() ? found->second : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
    _values[key] = value;
    try {
        // The whole map is written, so a value whose earlier write failed is saved along with this
        // one.
        WriteFileAtomically(_file, nlohmann::json(_values).dump(2) + '\n');
    } catch (const std::exception& error) {
        LogError("the preferences are not saved: {}", error.what());
    }
}

} // namespace engine
