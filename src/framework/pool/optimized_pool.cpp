/*
 * Keeps pools by object name, each with the parent and parking spot configured for its target
 * type. Takes and returns both go through GetContainer; the clearing calls empty the pools but
 * leave them in the map for reuse.
 */
#include "framework/pool/optimized_pool.h"

namespace framework {

std::optional<OptimizedPoolConfigData> OptimizedPoolConfig::DataForType(OptimizedPoolTargetType type) const {
    auto found = std::ranges::find(_datas, type, &OptimizedPoolConfigData::Type);
    return found == _datas.end() ? std::nullopt : std::optional(*found);
}

Ref<Component> OptimizedPoolContainer::GetObject(Vector3 position, Quaternion rotation, Ref<SceneObject>) {
    // The caller's root is ignored. The configured parent reaches new copies only, since a reused
    // object is just given its pose.
    return PoolContainer::GetObject(position, rotation, _config.DefaultTransform);
}

void OptimizedPoolContainer::ReturnObject(const Ref<Component>& object) {
    object->GetSceneObject().SetLocalPosition(_config.ReturnCoordinates);
    PoolContainer::ReturnObject(object);
}

OptimizedPoolContainer& OptimizedPoolManager::GetContainer(const Ref<Component>& source,
                                                           OptimizedPoolTargetType targetType) {
    // The target type counts only when the pool is made: a template first taken as Default stays
    // in that pool when later asked for as InGameUi.
    auto [pool, isNew] = _objectsPools.try_emplace(
        source->Name(), source, _config.DataForType(targetType).value_or(OptimizedPoolConfigData{targetType}));
    // ReturnObject passes None, so this reports a return under a name that has no pool yet; the
    // object is still parked in the new one.
    if (isNew && targetType == OptimizedPoolTargetType::None)
        LogError("No pool for object {} when trying to return object! You should create it first", source->Name());
    pool->second.ReplaceLostSource(source);
    return pool->second;
}

void OptimizedPoolManager::ReturnObject(const Ref<Component>& object) {
    GetContainer(object, OptimizedPoolTargetType::None).ReturnObject(object);
}

void OptimizedPoolManager::ClearAll(bool withDestroy) {
    for (auto& [name, pool] : _objectsPools)
        pool.Clear(withDestroy);
}

void OptimizedPoolManager::ClearContainer(OptimizedPoolTargetType targetType, bool withDestroy) {
    for (auto& [name, pool] : _objectsPools)
        if (pool.Config().Type == targetType)
            pool.Clear(withDestroy);
}

void OptimizedPoolUtils::ReturnToOptimizedPool(const Ref<Component>& object) {
    if (auto& pool = *CurrentPool; pool && object)
        pool->ReturnObject(object);
}

} // namespace framework
