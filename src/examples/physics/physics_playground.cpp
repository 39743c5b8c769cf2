/*
 * Turns touches into actions on the physics world. Press casts a ray from the camera, and the
 * object that it hits decides whether a drag starts or something breaks. Press also records the
 * grab offset, which Drag uses until Release clears the dragging flag.
 */
#include "examples/physics/physics_playground.h"

#include "engine/physics/collider.h"
#include "framework/scene_kit/physics/breakable_object.h"
#include "framework/scene_kit/physics/one_entity_breakable_object.h"

namespace examples {

namespace {

constexpr float TapLift = 50;

} // namespace

void PhysicsPlayground::WhenCreated() {
    _cullingGroup->Initialize(_camera, _marker);
    for (const Ref<PrefabLightmapBakeData>& baked : _bakedObjects)
        if (baked)
            baked->Initialize();
}

void PhysicsPlayground::Press(Vector2 screen) {
    const std::optional<RaycastHit> hit = Raycast(_camera->ScreenPointToRay(screen));
    if (!hit)
        return;
    SceneObject& touched = hit->collider->GetSceneObject();
    if (touched.IsChildOf(_marker)) {
        _isDragging = true;
        // Keeping the gap between pin and touch stops the pin from jumping to the finger. With the
        // pin at 1 and the hit at 0.75 the offset is 0.25, so a drag to 2 puts the pin at 2.25.
        _grabOffset = _marker->Position().x - hit->point.x;
    } else if (const Ref<BreakableObjects::BreakableObject> crate =
                   touched.GetComponentInParent<BreakableObjects::BreakableObject>()) {
        // A tap throws the pieces up a little, on top of their own burst.
        crate->TriggerBreak({0, 1, 0}, TapLift, 40);
    } else if (const Ref<OneEntityBreakableObject> box = touched.GetComponentInParent<OneEntityBreakableObject>()) {
        box->TriggerBreak();
    }
}

void PhysicsPlayground::Drag(Vector2 screen) {
    if (!_isDragging)
        return;
    const Vector3 world = _camera->ScreenToWorldPoint({screen, 0});
    Vector3 position = _marker->Position();
    position.x = Clamp(world.x + _grabOffset, _markerRange.x, _markerRange.y);
    _marker->SetPosition(position);
}

} // namespace examples
