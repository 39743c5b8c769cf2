/*
 * Declares the debug types' registration, for which a forward-declared registry is enough.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterDebugTypes(engine::TypeRegistry& types);

} // namespace game
