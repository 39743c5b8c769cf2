/*
 * Declares the marker types' registration call, with the registry only forward-declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterMarkersTypes(engine::TypeRegistry& types);

} // namespace framework
