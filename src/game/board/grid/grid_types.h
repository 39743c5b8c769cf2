/*
 * Declares the grid's registration call; a forward declaration of the registry is enough.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterGridTypes(engine::TypeRegistry& types);

} // namespace game
