/*
 * Declares the single call that registers the character types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterCharactersTypes(engine::TypeRegistry& types);

} // namespace game
