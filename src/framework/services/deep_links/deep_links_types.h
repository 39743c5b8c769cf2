/*
 * Declares the registration of the deep-link types, needing only the registry's name.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterDeepLinksTypes(engine::TypeRegistry& types);

} // namespace framework
