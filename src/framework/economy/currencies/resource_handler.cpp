/*
 * Creates the scene object that carries the component handlers at the first request, and returns
 * the same one afterwards.
 */
#include "framework/economy/currencies/resource_handler.h"

#include "framework/scene_kit/game_object_lifetime.h"

namespace framework {

Ref<SceneObject> ResourceHandlerCreator::HandlersRoot() {
    // A reference, so that the assignment below fills the shared static and not a copy.
    Ref<SceneObject>& root = *_handlersRoot;
    if (!root) {
        root = SceneObject::Create("ResourceHandlers");
        root->AddComponent<DontDestroyGameObject>();
    }
    return root;
}

} // namespace framework
