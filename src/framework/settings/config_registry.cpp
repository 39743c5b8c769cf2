/*
 * Files each config under its runtime class and looks it up by exactly that class, so asking for a
 * base class does not find a derived config.
 */
#include "framework/settings/config_registry.h"

namespace framework {

void ConfigRegistry::Add(const Ref<Asset>& config) {
    const Asset& asset = *config;
    _configs[typeid(asset)].push_back(config);
}

Ref<Asset> ConfigRegistry::Find(const std::type_info& type, std::string_view key) {
    // Must precede the look-up, since its listeners may be what fills the map.
    OnFirstUse.RaiseOnce();
    auto configs = _configs.find(type);
    if (configs == _configs.end()) {
        LogError("Config not found {}", TypeName(type));
        return {};
    }
    for (const Ref<Asset>& config : configs->second)
        if (config->Name().find(key) != std::string::npos)
            return config;
    return configs->second.front();
}

bool ConfigRegistry::Has(const std::type_info& type) {
    OnFirstUse.RaiseOnce();
    const auto configs = _configs.find(type);
    return configs != _configs.end() && !configs->second.empty();
}

} // namespace framework
