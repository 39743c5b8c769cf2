// The general pool, which parks objects under its own. Pools are keyed by the template's name.
#pragma once

#include "framework/pool/pool_container.h"
#include "framework/runtime/singleton.h"

namespace framework {

class DefaultPoolContainer : public PoolContainer {
public:
    DefaultPoolContainer(const Ref<Component>& source, Ref<SceneObject> owner)
        : PoolContainer(source), _owner(std::move(owner)), _baseScale(source->GetSceneObject().LocalScale()) {}

    void ReturnObject(const Ref<Component>& object) override;

private:
    void ApplyObjectImpl(SceneObject& object, Pose pose, const Ref<SceneObject>& spawnRoot) override;

    Ref<SceneObject> _owner;
    Vector3 _baseScale;
};

class DefaultPoolManager : public SingletonMonoBehaviourAutoCreate<DefaultPoolManager> {
public:
    DefaultPoolContainer& GetContainer(const Ref<Component>& source);

    /// An object that has a parent is no template, and is handed back as it is.
    template <class T>
    Ref<T> GetFromPool(const Ref<T>& source, Vector3 position, Quaternion rotation, Ref<SceneObject> spawnRoot) {
        if (source->GetSceneObject().Parent())
            return source;
        return GetContainer(source).GetObject(position, rotation, std::move(spawnRoot)).template As<T>();
    }
    void ReturnObject(const Ref<Component>& object);
    /// The parked copies of a template that the next takes hand out, without making its pool.
    int ParkedCount(const Ref<Component>& source) const;
    template <class T>
    void PoolPreload(const PoolPreloadInfo<T>& info) {
        GetContainer(info.PoolObject).Initialize(info.Config);
    }

private:
    std::map<std::string, DefaultPoolContainer> _containers;
};

namespace PoolUtils {

/// The game container's.
Ref<SceneObject> DefaultRoot();

template <class T>
Ref<T> GetFromPool(const Ref<T>& source, Vector3 position, Quaternion rotation, Ref<SceneObject> spawnRoot) {
    return DefaultPoolManager::Instance()->GetFromPool(source, position, rotation, std::move(spawnRoot));
}

template <class T>
Ref<T> GetFromPool(const Ref<T>& source, Vector3 position = {}, Quaternion rotation = {}) {
    return GetFromPool(source, position, rotation, DefaultRoot());
}

/// At the root's own pose.
template <class T>
Ref<T> GetFromPool(const Ref<T>& source, const Ref<SceneObject>& spawnRoot) {
    return GetFromPool(source, spawnRoot->Position(), spawnRoot->Rotation(), spawnRoot);
}

void ReturnObject(const Ref<Component>& object, PoolType poolType = PoolType::Default);

template <class T>
void Initialize(const PoolPreloadInfo<T>& info) {
    if (info.Config.PreloadType != PoolPreloadType::None)
        DefaultPoolManager::Instance()->PoolPreload(info);
}

} // namespace PoolUtils

} // namespace framework
