/*
 * Declares the registration call for the names types; the registry is used by reference, so a
 * forward declaration is enough.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterNamesTypes(engine::TypeRegistry& types);

} // namespace framework
