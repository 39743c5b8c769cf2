/*
 * Declares the call that registers the chest example's types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace examples {

void RegisterChestsExampleTypes(engine::TypeRegistry& types);

} // namespace examples
