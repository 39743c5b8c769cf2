/*
 * Declares the registration of the settings types, without including the registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterSettingsTypes(engine::TypeRegistry& types);

} // namespace framework
