/*
 * Declares the registration of the analytics types, needing only the registry's name.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterAnalyticsTypes(engine::TypeRegistry& types);

} // namespace framework
