#include "engine/app/engine_types.h"

#include "engine/physics/physics_types.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterPhysicsTypes(types);
}

} // namespace engine
