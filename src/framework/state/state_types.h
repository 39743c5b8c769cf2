/*
 * Declares the registration call, naming the registry by a forward declaration alone.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterStateTypes(engine::TypeRegistry& types);

} // namespace framework
