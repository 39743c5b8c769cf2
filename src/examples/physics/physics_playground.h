// The world of the physics example: a stack of crates that break when tapped, a row of lamps culled by their distance
// from a pin that the player drags, and two copies of a stall that brings its own baked light.
#pragma once

#include "examples/examples.h"
#include "framework/scene_kit/culling/culling_groups.h"
#include "framework/shell/lightmaps/prefab_lightmap_bake_data.h"

namespace examples {

class PhysicsPlayground : public Component {
public:
    /// In screen pixels. A press on the pin starts dragging it; one on a crate breaks it.
    void Press(Vector2 screen);
    void Drag(Vector2 screen);
    void Release() { _isDragging = false; }
    bool IsDragging() const { return _isDragging; }

    const Ref<Camera>& GetCamera() const { return _camera; }
    const Ref<SceneObject>& Marker() const { return _marker; }

private:
    void WhenCreated() override;

    Required<Camera> _camera;
    Required<SceneObject> _marker;
    /// How far the pin may go, in x.
    Vector2 _markerRange{-3, 3};
    Required<CustomCullingGroupBase> _cullingGroup;
    std::vector<Ref<PrefabLightmapBakeData>> _bakedObjects;
    bool _isDragging = false;
    float _grabOffset = 0;

    BOOST_DESCRIBE_CLASS(PhysicsPlayground, (Component), (), (),
                         (_camera, _marker, _markerRange, _cullingGroup, _bakedObjects))
};

} // namespace examples
