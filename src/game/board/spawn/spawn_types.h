/*
 * Declares the spawn types' registration; a reference needs only the forward declaration.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterSpawnTypes(engine::TypeRegistry& types);

} // namespace game
