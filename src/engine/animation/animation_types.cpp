/*
 * Adds the animation classes that content can name to the registry it is given.
 */
#include "engine/animation/animation_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/type_registry.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<AnimationClip, AnimatorGraph, Animator, Skeleton>();
}

} // namespace engine
