/*
 * Turns the component's own enabled flag and its object's activity into paired lifecycle hooks.
 * SetEnabled and DestroyNow lead to RefreshHooks, which compares the wanted state with _isRunning
 * and calls WhenEnabled or WhenDisabled only on a change. DestroyNow disables first, then runs the
 * destroy hook, then leaves the object's list.
 */
#include "engine/scene/component.h"

#include "engine/core/context.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"

namespace engine {

SceneObject& Component::GetSceneObject() const {
    if (!OwnerObject())
        throw NullRefError("a " + TypeName(typeid(*this)) + " is on no scene object");
    return *_sceneObject;
}

std::string Component::DebugName() const {
    return TypeName(typeid(*this)) + (OwnerObject() ? " on " + _sceneObject->DebugName() : "");
}

void Component::SetEnabled(bool isEnabled) {
    if (std::exchange(_enabled, isEnabled) != isEnabled) {
        Scenes::NoteRearranged();
        // What draws its object's subtree, as a canvas does, may read any of its components.
        NoteDrawnChange();
    }
    if (_isCreated)
        RefreshHooks();
}

RoutineHandle Component::StartRoutine(Routine routine, std::optional<Scope> scope) {
    if (!GetSceneObject().IsActiveInHierarchy())
        return {};
    _hasRoutines = true;
    return engine::StartRoutine(std::move(routine), this, scope ? *scope : GetScope());
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false))
        StopRoutines(this);
}

void Component::DestroyComponent() {
    Service<FrameLoop>().DestroyLater(this, 0);
}

void Component::RefreshHooks() {
    if (IsDestroyed())
        return;
    // Deactivating the object ends the routines; disabling the component alone leaves them
    // running.
    if (!_sceneObject->IsActiveInHierarchy())
        StopAllRoutines();
    else if (!std::exchange(_isCreated, true))
        Guarded(this, [this] { WhenCreated(); });

    // Worked out after WhenCreated, which may itself have switched the component off.
    bool shouldRun = _enabled && _sceneObject->IsActiveInHierarchy();
    // Stored before the hook runs, so a hook that calls SetEnabled meets the new state and is not
    // repeated.
    if (std::exchange(_isRunning, shouldRun) == shouldRun)
        return;
    if (shouldRun)
        Service<FrameLoop>().Enlist(*this);
    Guarded(this, [&] { shouldRun ? WhenEnabled() : WhenDisabled(); });
}

void Component::RunDestroyHooks() {
    if (std::exchange(_isCreated, false))
        Guarded(this, [this] { WhenDestroyed(); });
}

void Component::DestroyNow() {
    SetEnabled(false);
    NoteDrawnChange();
    RunDestroyHooks();
    // Keeps the component alive when the object's list lets go of it.
    std::shared_ptr<Object> self = shared_from_this();
    std::erase(_sceneObject->_components, self);
    Scenes::NoteRearranged();
    Retire(std::move(self));
}

} // namespace engine
