/*
 * Declares the function that registers the physics components with a TypeRegistry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& types);

} // namespace engine
