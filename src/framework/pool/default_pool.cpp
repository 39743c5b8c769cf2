/*
 * Keeps one pool per template name and routes a return to the pool system that the caller names. A
 * taken object moves under the spawn root, a returned one under the pool's owner. GetContainer
 * makes a missing pool on the spot, for takes and returns alike.
 */
#include "framework/pool/default_pool.h"

#include "framework/pool/optimized_pool.h"
#include "framework/state/game_container.h"

namespace framework {

void DefaultPoolContainer::ReturnObject(const Ref<Component>& object) {
    PoolContainer::ReturnObject(object);
    object->GetSceneObject().SetParent(_owner);
}

void DefaultPoolContainer::ApplyObjectImpl(SceneObject& object, Pose pose, const Ref<SceneObject>& spawnRoot) {
    // The parent comes first, as the pose is set in world space and a later change of parent could
    // shift it. The scale then goes back to the template's, whatever the last use left.
    object.SetParent(spawnRoot, false);
    PoolContainer::ApplyObjectImpl(object, pose, spawnRoot);
    object.SetLocalScale(_baseScale);
}

DefaultPoolContainer& DefaultPoolManager::GetContainer(const Ref<Component>& source) {
    DefaultPoolContainer& container = _containers.try_emplace(source->Name(), source, &GetSceneObject()).first->second;
    container.ReplaceLostSource(source);
    return container;
}

int DefaultPoolManager::ParkedCount(const Ref<Component>& source) const {
    const auto container = _containers.find(source->Name());
    return container == _containers.end() ? 0 : container->second.LiveCount();
}

void DefaultPoolManager::ReturnObject(const Ref<Component>& object) {
    if (object)
        GetContainer(object).ReturnObject(object);
}

Ref<SceneObject> PoolUtils::DefaultRoot() {
    return GameContainer::Instance()->DefaultSpawnObjectsRoot();
}

void PoolUtils::ReturnObject(const Ref<Component>& object, PoolType poolType) {
    if (poolType == PoolType::Optimized)
        OptimizedPoolUtils::ReturnToOptimizedPool(object);
    else
        DefaultPoolManager::Instance()->ReturnObject(object);
}

} // namespace framework
