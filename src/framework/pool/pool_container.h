// One pool: the parked copies of one template.
#pragma once

#include <algorithm>
#include <deque>

#include "framework/framework.h"

namespace framework {

enum class PoolType { Default, Optimized };
BOOST_DESCRIBE_ENUM(PoolType, Default, Optimized)
enum class PoolPreloadType { None, WhenEmpty, CountCheck };
BOOST_DESCRIBE_ENUM(PoolPreloadType, None, WhenEmpty, CountCheck)

/// A pooled object that shows and hides itself; the pool then leaves its active flag alone.
class IPoolEntity {
public:
    virtual ~IPoolEntity() = default;
    virtual void SwitchPoolObjectActivity(bool isActive) = 0;
};

struct PoolPreloadConfig {
    PoolPreloadType PreloadType = PoolPreloadType::None;
    int PoolInitializeCount = 10;

    BOOST_DESCRIBE_CLASS(PoolPreloadConfig, (), (PreloadType, PoolInitializeCount), (), ())
};

template <class T>
struct PoolPreloadInfo {
    Ref<T> PoolObject;
    PoolPreloadConfig Config;

    BOOST_DESCRIBE_CLASS(PoolPreloadInfo, (), (PoolObject, Config), (), ())
};

/// Hands out the object that was parked longest, or a new copy. Each take begins a new life of the object, and is
/// matched by at most one return.
class PoolContainer {
public:
    explicit PoolContainer(Ref<Component> source) : _source(source), _name(source->Name()) {}
    virtual ~PoolContainer() = default;

    virtual Ref<Component> GetObject(Vector3 position, Quaternion rotation, Ref<SceneObject> spawnRoot);
    virtual void ReturnObject(const Ref<Component>& object);

    /// Preloads.
    void Initialize(PoolPreloadConfig config);
    void SourcePreload();
    /// Forgets the parked objects.
    void Clear(bool withDestroy = true);
    int Count() const { return static_cast<int>(_objects.size()); }
    /// The parked objects that are still there, which the next takes hand out before any new copy.
    int LiveCount() const {
        return static_cast<int>(std::ranges::count_if(_objects, [](const auto& kept) { return bool(kept); }));
    }

    /// For a template that lay in a scene which is gone.
    void ReplaceLostSource(const Ref<Component>& source);

protected:
    virtual void ApplyObjectImpl(SceneObject& object, Pose pose, const Ref<SceneObject>& spawnRoot);

private:
    std::deque<Ref<Component>> _objects;
    Ref<Component> _source;
    std::string _name;
};

} // namespace framework
