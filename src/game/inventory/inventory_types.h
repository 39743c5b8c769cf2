/*
 * Declares the call that registers the inventory types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterInventoryTypes(engine::TypeRegistry& types);

} // namespace game
