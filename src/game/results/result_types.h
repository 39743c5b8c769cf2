/*
 * Declares the registration of the result types, needing only a forward-declared registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterResultTypes(engine::TypeRegistry& types);

} // namespace game
