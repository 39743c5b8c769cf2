/*
 * Tracks which listeners are inside a trigger and tells them when they enter or leave. The list is
 * kept up to date even while tracking is stopped, so stopping and resuming can report a departure
 * and a return to those inside. Enabling the component resumes tracking; disabling or destroying
 * it stops tracking.
 */
#include "framework/scene_kit/physics/dynamic_trigger.h"

namespace framework {

void DynamicTrigger::WhenLoaded() {
    if (!_collider)
        _collider = GetComponent<Collider>();
}

void DynamicTrigger::WhenTriggerEnter(Collider& other) {
    const Ref<IDynamicTriggerListener> listener = other.GetComponent<IDynamicTriggerListener>();
    if (!listener)
        return;
    // Recorded before the tracking test, so a listener that enters during a pause is told on
    // resuming.
    _intersectingListeners.push_back(listener);
    if (_isTracking && _collider)
        listener->OnDynamicTriggerEnter(*_collider);
}

void DynamicTrigger::WhenTriggerExit(Collider& other) {
    const Ref<IDynamicTriggerListener> listener = other.GetComponent<IDynamicTriggerListener>();
    const auto found = std::ranges::find(_intersectingListeners, listener);
    if (!listener || found == _intersectingListeners.end())
        return;
    _intersectingListeners.erase(found);
    if (_isTracking && _collider)
        listener->OnDynamicTriggerExit(*_collider);
}

void DynamicTrigger::DropGone() {
    std::erase_if(_intersectingListeners, [](const Ref<IDynamicTriggerListener>& listener) { return !listener; });
}

void DynamicTrigger::ResumeTracking() {
    // A repeated call changes nothing, so nobody is told twice.
    if (std::exchange(_isTracking, true))
        return;
    DropGone();
    // Walks a copy, because a listener's handler may cause the list itself to change.
    for (const Ref<IDynamicTriggerListener>& listener : std::vector(_intersectingListeners))
        if (listener && _collider)
            listener->OnDynamicTriggerEnter(*_collider);
}

void DynamicTrigger::StopTracking() {
    // Also makes it harmless for destruction to follow disabling: the second call returns here.
    if (!std::exchange(_isTracking, false))
        return;
    DropGone();
    for (const Ref<IDynamicTriggerListener>& listener : std::vector(_intersectingListeners))
        if (listener && _collider)
            listener->OnDynamicTriggerExit(*_collider);
}

void DynamicTrigger::SetActivity(bool isActive) {
    if (_collider)
        _collider->SetEnabled(isActive);
    SetEnabled(isActive);
}

void DynamicTrigger::DestroySelfAndCollider() {
    if (_collider)
        _collider->DestroyComponent();
    DestroyComponent();
}

} // namespace framework
