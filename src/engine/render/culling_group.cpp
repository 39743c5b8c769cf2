/*
 * Sorts bounding spheres into bands of distance and reports those whose band changes. Groups enter
 * a shared service's list when made and leave it on disposal, and the service measures them before
 * drawing. Each hand-over resets the bands to -1, which no measure yields.
 */
#include "engine/render/culling_group.h"

#include "engine/core/context.h"
#include "engine/scene/frame_loop.h"

namespace engine {

namespace {

/// The groups in the order in which they were made.
class CullingService : public Object {
public:
    CullingService() { Service<FrameLoop>().On(Phase::BeforeDraw).Add(this, &CullingService::MeasureAll); }

    std::vector<CullingGroup*> groups;

private:
    void MeasureAll() {
        // By index: a listener may make or drop a group.
        for (std::size_t i = 0; i < groups.size(); ++i)
            groups[i]->Measure();
    }
};

} // namespace

CullingGroup::CullingGroup() {
    Service<CullingService>().groups.push_back(this);
}

CullingGroup::~CullingGroup() {
    Dispose();
}

void CullingGroup::Dispose() {
    if (std::exchange(_isDisposed, true))
        return;
    _spheres = {};
    _bands.clear();
    // The service may be gone already, and then there is no list to leave.
    if (CullingService* service = FindService<CullingService>())
        std::erase(service->groups, this);
}

void CullingGroup::SetBoundingSpheres(std::span<BoundingSphere> spheres) {
    _spheres = spheres;
    _bands.assign(spheres.size(), -1);
}

int CullingGroup::GetDistance(int index) const {
    return index >= 0 && index < static_cast<int>(_bands.size()) ? _bands[index] : -1;
}

int CullingGroup::BandOf(const BoundingSphere& sphere) const {
    const float distance = std::max(0.0f, glm::distance(sphere.position, _reference) - sphere.radius);
    int band = 0;
    // With boundaries 10 and 20, a distance of 10 gives band 1 and 25 gives band 2. The boundaries
    // must ascend, as the count stops at the first one not reached.
    while (band < static_cast<int>(_distances.size()) && distance >= _distances[band])
        ++band;
    return band;
}

void CullingGroup::Measure() {
    if (_isDisposed)
        return;
    // Both sizes are read again on each pass, since a listener may hand over another array.
    for (std::size_t i = 0; i < _spheres.size() && i < _bands.size(); ++i) {
        const int band = BandOf(_spheres[i]);
        // Stored before the listener is told, so that GetDistance called from there answers with
        // the new band.
        const int previous = std::exchange(_bands[i], band);
        if (band != previous && onStateChanged)
            onStateChanged({static_cast<int>(i), previous, band});
        if (_isDisposed)
            return;
    }
}

} // namespace engine
