/*
 * Declares the one call that registers a layout's types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterLayoutTypes(engine::TypeRegistry& types);

} // namespace game
