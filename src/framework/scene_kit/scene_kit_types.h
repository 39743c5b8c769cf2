/*
 * Declares the scene kit's registration call, needing only a forward-declared registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterSceneKitTypes(engine::TypeRegistry& types);

} // namespace framework
