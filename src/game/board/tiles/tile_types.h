/*
 * Declares the tile type registration, with the registry merely forward-declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterTileTypes(engine::TypeRegistry& types);

} // namespace game
