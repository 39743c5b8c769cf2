/*
 * Declares the single entry point that registers the enemy types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterEnemyTypes(engine::TypeRegistry& types);

} // namespace game
