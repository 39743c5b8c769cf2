// Distance culling: a group of bounding spheres, measured once a frame from a reference point, tells of every sphere
// that moves into another band of distance.
#pragma once

#include <span>
#include <vector>

#include "engine/core/callback.h"
#include "engine/render/camera.h"

namespace engine {

struct BoundingSphere {
    Vector3 position;
    float radius = 0;
};

struct CullingGroupEvent {
    int index = 0;
    /// The band it was in, or -1 when the spheres were just handed over.
    int previousDistance = -1;
    int currentDistance = 0;
};

/// Its spheres are the caller's array, which the caller may write in place between frames and must keep alive
/// while the group holds it. Distances run from the reference point to a sphere's surface, 0 inside it. Band 0 lies
/// nearer than the first boundary, band k between boundaries k - 1 and k, and a distance equal to a boundary lies in
/// the farther band. After each hand-over every sphere is told once. Groups are measured after the late updates, in
/// the order in which they were made.
class CullingGroup : public Object {
public:
    Callback<CullingGroupEvent> onStateChanged;

    CullingGroup();
    ~CullingGroup() override;

    void SetBoundingSpheres(std::span<BoundingSphere> spheres);
    void SetBoundingDistances(std::vector<float> distances) { _distances = std::move(distances); }
    void SetDistanceReferencePoint(Vector3 point) { _reference = point; }
    Vector3 DistanceReferencePoint() const { return _reference; }
    /// Kept for those who read it; culling is by distance alone.
    void SetTargetCamera(Ref<Camera> camera) { _camera = std::move(camera); }
    const Ref<Camera>& TargetCamera() const { return _camera; }
    /// The band of a sphere at the last measure, or -1 before it.
    int GetDistance(int index) const;
    /// Stops measuring and lets go of the spheres.
    void Dispose();

    /// The culling service calls it.
    void Measure();

private:
    int BandOf(const BoundingSphere& sphere) const;

    std::span<BoundingSphere> _spheres;
    std::vector<int> _bands;
    std::vector<float> _distances;
    Vector3 _reference;
    Ref<Camera> _camera;
    bool _isDisposed = false;
};

} // namespace engine
