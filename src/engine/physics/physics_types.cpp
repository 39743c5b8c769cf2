/*
 * Registers the box and circle or sphere colliders and Rigidbody; the abstract collider bases are
 * left out.
 */
#include "engine/physics/physics_types.h"

#include "engine/assets/type_registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<BoxCollider2D, CircleCollider2D>();
    types.Add<BoxCollider, SphereCollider, Rigidbody>();
}

} // namespace engine
