/*
 * Declares the call that adds the menu's classes to a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterMenuTypes(engine::TypeRegistry& types);

} // namespace game
