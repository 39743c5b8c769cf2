/*
 * Declares the one call that registers the camera components' types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterCameraTypes(engine::TypeRegistry& types);

} // namespace framework
