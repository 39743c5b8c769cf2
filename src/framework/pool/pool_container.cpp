/*
 * Parks and reuses copies of one template in a first-in, first-out queue. A take skips entries
 * whose object is gone and makes a new copy when none is left. Preloading parks its copies through
 * the virtual ReturnObject, so a derived pool's own parking applies to them too.
 */
#include "framework/pool/pool_container.h"

namespace framework {

namespace {

void SwitchActivity(const Ref<Component>& object, bool isActive) {
    if (Ref<IPoolEntity> entity = object.As<IPoolEntity>())
        entity->SwitchPoolObjectActivity(isActive);
    else
        object->SetActive(isActive);
}

} // namespace

Ref<Component> PoolContainer::GetObject(Vector3 position, Quaternion rotation, Ref<SceneObject> spawnRoot) {
    while (!_objects.empty()) {
        Ref<Component> object = _objects.front();
        _objects.pop_front();
        if (!object)
            continue;
        object->GetSceneObject().BeginNewLife();
        ApplyObjectImpl(object->GetSceneObject(), {position, rotation}, spawnRoot);
        // Shown only after the pose is set, so that it does not appear at its old place.
        SwitchActivity(object, true);
        return object;
    }
    Ref<Component> object = Instantiate(_source, position, rotation, std::move(spawnRoot));
    // The managers find the pool by the object's name on return, so a copy must bear the
    // template's.
    object->GetSceneObject().SetName(_name);
    if (object.Is<IPoolEntity>())
        SwitchActivity(object, true);
    return object;
}

void PoolContainer::ReturnObject(const Ref<Component>& object) {
    SwitchActivity(object, false);
    _objects.push_back(object);
}

void PoolContainer::Initialize(PoolPreloadConfig config) {
    // Dead entries would count towards the target. With 3 live ones and a count of 10, CountCheck
    // adds 7 and WhenEmpty none.
    std::erase_if(_objects, std::logical_not());
    if (config.PreloadType == PoolPreloadType::CountCheck ||
        (config.PreloadType == PoolPreloadType::WhenEmpty && _objects.empty()))
        while (Count() < config.PoolInitializeCount)
            SourcePreload();
}

void PoolContainer::SourcePreload() {
    Ref<Component> object = Instantiate(_source);
    object->GetSceneObject().SetName(_name);
    ReturnObject(object);
}

void PoolContainer::Clear(bool withDestroy) {
    // The queue is emptied before the loop, so a return made during it cannot disturb the
    // iteration.
    for (const Ref<Component>& object : std::exchange(_objects, {}))
        if (withDestroy && object)
            object->GetSceneObject().Destroy();
}

void PoolContainer::ReplaceLostSource(const Ref<Component>& source) {
    if (!_source)
        _source = source;
}

void PoolContainer::ApplyObjectImpl(SceneObject& object, Pose pose, const Ref<SceneObject>&) {
    object.SetPosition(pose.position);
    object.SetRotation(pose.rotation);
}

} // namespace framework
