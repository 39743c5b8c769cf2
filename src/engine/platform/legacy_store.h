// What an earlier version of the game saved, read once in order to migrate it. An outside service: reach it with
// `Service<LegacyStore>()`. No earlier version ran on this platform, so this base class, which is empty, serves.
#pragma once

#include <any>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// The key is there, and holds a value of another type than was asked for.
class LegacyTypeError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class LegacyStore {
public:
    static constexpr std::string_view DefaultFile = "";

    virtual ~LegacyStore() = default;

    /// Nothing when the file or the key is missing. Throws LegacyTypeError unless the value is exactly a T; any other
    /// exception means that the store could not be read.
    template <class T>
    std::optional<T> Read(std::string_view key, std::string_view file = DefaultFile) const {
        const std::any value = Find(file, key);
        if (!value.has_value())
            return std::nullopt;
        if (const T* typed = std::any_cast<T>(&value))
            return *typed;
        throw LegacyTypeError("the legacy key \"" + std::string(key) + "\" holds another type");
    }

private:
    virtual std::any Find(std::string_view /*file*/, std::string_view /*key*/) const { return {}; }
};

} // namespace engine
