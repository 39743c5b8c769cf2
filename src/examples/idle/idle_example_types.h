/*
 * Declares the call that registers the idler example's types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace examples {

void RegisterIdleExampleTypes(engine::TypeRegistry& types);

} // namespace examples
