/*
 * Declares the single entry point that registers all the areas' types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterGameTypes(engine::TypeRegistry& types);

} // namespace game
