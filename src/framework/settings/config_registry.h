#pragma once

#include <typeindex>

#include "framework/framework.h"

namespace framework {

/// The configuration assets by their exact class. It lies below everything that reads it, and the game's entry point
/// fills it. Reached as `Service<ConfigRegistry>()`.
class ConfigRegistry {
public:
    /// Raised by the first look-up, so that the entry point can be made on demand.
    Event<> OnFirstUse;

    void Add(const Ref<Asset>& config);
    /// The first of that class whose name contains `key`, or else the first. With none, an error is logged.
    Ref<Asset> Find(const std::type_info& type, std::string_view key);
    /// Whether some asset of that class is there, without an error when none is.
    bool Has(const std::type_info& type);

private:
    std::map<std::type_index, std::vector<Ref<Asset>>> _configs;
};

template <class T>
Ref<T> GetConfig(std::string_view key = {}) {
    return Service<ConfigRegistry>().Find(typeid(T), key).template As<T>();
}

} // namespace framework
