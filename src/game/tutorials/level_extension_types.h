/*
 * Declares the call that registers the level extension classes.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterLevelExtensionTypes(engine::TypeRegistry& types);

} // namespace game
