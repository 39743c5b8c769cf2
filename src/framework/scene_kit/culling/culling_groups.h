// Shows and hides objects by their distance from a target, such as the player or the camera. A group hands its entries'
// bounding spheres to the engine's distance culling, and tells an entry when it crosses into another band.
#pragma once

#include "engine/render/culling_group.h"
#include "engine/render/drawable.h"
#include "framework/runtime/main_game_mono_behavour.h"

namespace framework {

/// The base of what a group shows and hides. The base has radius 1 and does nothing on a change of band.
class CullingEntity : public Component {
public:
    virtual float Radius() const { return 1; }
    virtual void SetDistanceIndex(int /*index*/) {}

private:
    BOOST_DESCRIBE_CLASS(CullingEntity, (Component), (), (), ())
};

struct CullingDataInfo {
    Ref<SceneObject> Transform;
    Ref<CullingEntity> Entity;
    /// Its sphere follows the transform at every update.
    bool IsDynamic = false;
    float Radius = 0;

    bool operator==(const CullingDataInfo&) const = default;

    BOOST_DESCRIBE_CLASS(CullingDataInfo, (), (Transform, Entity, IsDynamic, Radius), (), ())
};

/// Shows an object while it is no farther than its last visible band.
class GoCullingEntity : public CullingEntity {
public:
    /// Half the longest side of the object's drawing, when asked to and it has one; else the authored radius.
    float Radius() const override;
    void SetDistanceIndex(int index) override;

private:
    Ref<SceneObject> _go;
    bool _tryGetRendererRadius = true;
    float _radius = 1;
    int _maxVisibleIndex = 0;

    BOOST_DESCRIBE_CLASS(GoCullingEntity, (CullingEntity), (), (),
                         (_go, _tryGetRendererRadius, _radius, _maxVisibleIndex))
};

/// Enables a drawable while it is no farther than its last visible band.
class RendererCullingEntity : public CullingEntity {
public:
    float Radius() const override;
    void SetDistanceIndex(int index) override;

private:
    Ref<Drawable> _renderer;
    int _maxVisibleIndex = 0;

    BOOST_DESCRIBE_CLASS(RendererCullingEntity, (CullingEntity), (), (), (_renderer, _maxVisibleIndex))
};

class CustomCullingGroupBase : public Component {
public:
    /// Starts measuring from `target`, on the per-frame hub's updater list of the authored kind.
    virtual void Initialize(Ref<Camera> targetCamera, Ref<SceneObject> target);
    /// Once only; also when the component is destroyed.
    void Dispose();
    void SetTarget(Ref<SceneObject> target);
    /// The engine sees a new entry after the next RefreshSpheres.
    virtual void AddData(const CullingDataInfo& cullingDataInfo);
    /// An entry that is not in the group is left alone.
    virtual void Remove(const CullingDataInfo& cullingDataInfo);
    /// Hands a new array of the spheres to the engine.
    virtual void RefreshSpheres();
    /// Moves the reference point to the target, and the spheres of dynamic entries to their transforms.
    virtual void CustomUpdate();
    void CullingEvent(CullingGroupEvent event);

    const std::vector<CullingDataInfo>& CurrentInfos() const { return _currentInfos; }
    const std::vector<float>& Distances() const { return _distances; }

protected:
    void WhenDestroyed() override { Dispose(); }

    std::vector<BoundingSphere> _boundingSpheres;

private:
    EngineUpdateType _updateType = EngineUpdateType::Default;
    std::vector<float> _distances;
    std::vector<CullingDataInfo> _currentInfos;
    std::vector<BoundingSphere> _boundingSpheresArray;
    std::unique_ptr<CullingGroup> _localCullingGroup;
    bool _isDisposed = false;
    Ref<SceneObject> _target;

    BOOST_DESCRIBE_CLASS(CustomCullingGroupBase, (Component), (), (), (_updateType, _distances))
};

/// Takes entries at run time, and hands them over in one batch at the next update.
class DynamicCustomCullingGroup : public CustomCullingGroupBase {
public:
    void AddData(const CullingDataInfo& cullingDataInfo) override;
    void Remove(const CullingDataInfo& cullingDataInfo) override;
    void RefreshSpheres() override;
    void CustomUpdate() override;

private:
    bool _isChanged = false;

    BOOST_DESCRIBE_CLASS(DynamicCustomCullingGroup, (CustomCullingGroupBase), (), (), ())
};

/// Its entries are baked with its template: every culling entity on its object and below.
class StaticCustomCullingGroup : public CustomCullingGroupBase {
public:
    void Initialize(Ref<Camera> targetCamera, Ref<SceneObject> target) override;
    /// The authoring button "Bake". Every entry counts as dynamic, since nothing marks an object as never moving.
    void Bake();
    const std::vector<CullingDataInfo>& Infos() const { return _infos; }

private:
    std::vector<CullingDataInfo> _infos;
    std::vector<BoundingSphere> _cullingPoints;

    BOOST_DESCRIBE_CLASS(StaticCustomCullingGroup, (CustomCullingGroupBase), (), (), (_infos))
};

} // namespace framework
