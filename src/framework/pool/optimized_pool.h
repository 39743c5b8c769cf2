// A pool that never changes an object's parent: it parks the object where it is, at a fixed local position.
#pragma once

#include "framework/pool/pool_container.h"

namespace framework {

enum class OptimizedPoolTargetType { None, Default, InGameUi, Default2, InGameUi2 };
BOOST_DESCRIBE_ENUM(OptimizedPoolTargetType, None, Default, InGameUi, Default2, InGameUi2)

struct OptimizedPoolConfigData {
    OptimizedPoolTargetType Type = OptimizedPoolTargetType::None;
    /// The parent of new copies.
    Ref<SceneObject> DefaultTransform;
    Vector3 ReturnCoordinates;

    BOOST_DESCRIBE_CLASS(OptimizedPoolConfigData, (), (Type, DefaultTransform, ReturnCoordinates), (), ())
};

class OptimizedPoolConfig {
public:
    std::optional<OptimizedPoolConfigData> DataForType(OptimizedPoolTargetType type) const;

private:
    std::vector<OptimizedPoolConfigData> _datas;

    BOOST_DESCRIBE_CLASS(OptimizedPoolConfig, (), (), (), (_datas))
};

class OptimizedPoolContainer : public PoolContainer {
public:
    OptimizedPoolContainer(Ref<Component> source, OptimizedPoolConfigData config)
        : PoolContainer(std::move(source)), _config(std::move(config)) {}

    const OptimizedPoolConfigData& Config() const { return _config; }
    Ref<Component> GetObject(Vector3 position, Quaternion rotation, Ref<SceneObject> spawnRoot) override;
    void ReturnObject(const Ref<Component>& object) override;

private:
    OptimizedPoolConfigData _config;
};

class OptimizedPoolManager {
public:
    explicit OptimizedPoolManager(OptimizedPoolConfig config = {}) : _config(std::move(config)) {}

    const OptimizedPoolConfig& Config() const { return _config; }
    /// A type that the configuration lacks gives a pool with no parent that parks at zero.
    OptimizedPoolContainer& GetContainer(const Ref<Component>& source, OptimizedPoolTargetType targetType);

    template <class T>
    Ref<T> GetFromPool(const Ref<T>& source, Vector3 position, Quaternion rotation,
                       OptimizedPoolTargetType targetType = OptimizedPoolTargetType::Default) {
        return GetContainer(source, targetType).GetObject(position, rotation, {}).template As<T>();
    }
    void ReturnObject(const Ref<Component>& object);
    void ClearAll(bool withDestroy = true);
    void ClearContainer(OptimizedPoolTargetType targetType, bool withDestroy = true);

private:
    OptimizedPoolConfig _config;
    std::map<std::string, OptimizedPoolContainer> _objectsPools;
};

namespace OptimizedPoolUtils {

/// A take that finds none makes one with an empty configuration.
inline AppStatic<std::optional<OptimizedPoolManager>> CurrentPool;

template <class T>
Ref<T> GetFromOptimizedPool(const Ref<T>& source, Vector3 position = {}, Quaternion rotation = {},
                            OptimizedPoolTargetType targetType = OptimizedPoolTargetType::Default) {
    std::optional<OptimizedPoolManager>& pool = *CurrentPool;
    if (!pool)
        pool.emplace();
    return pool->GetFromPool(source, position, rotation, targetType);
}

/// Does nothing when there is no current pool.
void ReturnToOptimizedPool(const Ref<Component>& object);

} // namespace OptimizedPoolUtils

} // namespace framework
