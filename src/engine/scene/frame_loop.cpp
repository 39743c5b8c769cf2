/*
 * Advances the world by one frame: raises the phase events, calls the components' hooks, and runs
 * tasks, routines and due destructions in a fixed order. Enlist puts components on the step lists,
 * and Run walks and prunes those lists; the masks `_wantedSteps` and `_listedSteps` on each
 * component keep the two in agreement. DestroyLater queues objects that DestroyDoomed takes up
 * near the end of Step.
 */
#include "engine/scene/frame_loop.h"

#include "engine/core/context.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace engine {

std::array<FrameLoop::StepList, 4> FrameLoop::MakeLists() {
    return {{{Component::StartStep, &Component::WhenStarted},
             {Component::FixedStep, &Component::FixedUpdate},
             {Component::UpdateStep, &Component::Update},
             {Component::LateStep, &Component::LateUpdate}}};
}

void FrameLoop::Step(float seconds) {
    Time::BeginFrame(seconds);
    On(Phase::Input).Raise();
    while (Time::NextFixedStep()) {
        Run(Component::FixedStep);
        On(Phase::FixedStep).Raise();
        UpdateRoutines(RoutinePhase::FixedStep);
    }
    Run(Component::UpdateStep);
    UpdateTasks();
    On(Phase::Tweens).Raise();
    UpdateRoutines(RoutinePhase::Update);
    On(Phase::Animation).Raise();
    Run(Component::LateStep);
    On(Phase::BeforeDraw).Raise();
    On(Phase::Draw).Raise();
    UpdateRoutines(RoutinePhase::EndOfFrame);
    DestroyDoomed();
    FreeDestroyedObjects();
}

template <class Hook>
void FrameLoop::Broadcast(Hook hook) {
    // The search returns a list of its own, so hooks may change the scene. Each entry is tested
    // again because an earlier hook may have destroyed or disabled it.
    for (const Ref<Component>& component : Service<Scenes>().FindComponents<Component>())
        if (component && component->IsActiveAndEnabled())
            Guarded(component, [&] { hook(*component); });
}

void FrameLoop::SendPause(bool isPaused) {
    Broadcast([&](Component& component) { component.WhenPaused(isPaused); });
}

void FrameLoop::SendFocus(bool hasFocus) {
    Broadcast([&](Component& component) { component.WhenFocusChanged(hasFocus); });
}

void FrameLoop::SendQuit() {
    Broadcast([](Component& component) { component.WhenQuitting(); });
}

void FrameLoop::ShutDown() {
    DropAllTasks();
    DropAllRoutines();
    Service<Scenes>().FreeAll();
    FreeDestroyedObjects();
}

void FrameLoop::Enlist(Component& component) {
    for (StepList& list : _lists) {
        // True only for a step that is wanted and not yet listed, so repeated calls add no second
        // entry.
        if (component._wantedSteps & ~component._listedSteps & list.step) {
            component._listedSteps |= list.step;
            list.components.emplace_back(&component);
        }
    }
}

void FrameLoop::Run(uint8_t step) {
    bool isStart = step == Component::StartStep;
    // Every other pass first starts what is waiting, so a component's start hook comes before its
    // first update of any kind.
    if (!isStart)
        Run(Component::StartStep);
    StepList& list = *std::ranges::find(_lists, step, &StepList::step);
    auto isDue = [step](const Component& component) { return component._isRunning && component._wantedSteps & step; };

    // What is enabled during a pass is not updated in it, since it has not started; but it does start in a start pass.
    for (size_t i = 0, count = list.components.size(); i < (isStart ? list.components.size() : count); ++i) {
        Component* component = list.components[i].Get();
        if (!component || !isDue(*component))
            continue;
        // Cleared before the call, so a component is not started twice even if its hook leads to
        // another start pass.
        if (isStart)
            component->_wantedSteps &= ~step;
        else if (component->_wantedSteps & Component::StartStep)
            continue;
        Guarded(component, [&] { (component->*list.hook)(); });
    }

    // Pruning waits until the loop is over, because it shifts the indices. Clearing the listed bit
    // lets Enlist add the component again later; after a start pass, those just started go this
    // way.
    std::erase_if(list.components, [&](const Ref<Component>& entry) {
        Component* component = entry.Get();
        if (component && !isDue(*component))
            component->_listedSteps &= ~step;
        return !component || !isDue(*component);
    });
}

void FrameLoop::DestroyLater(Ref<Object> object, float delay) {
    // With a delay of 2 at time 10, the entry is passed over until Time::Now() reaches 12.
    _doomed.push_back({std::move(object), Time::Now() + delay});
}

void FrameLoop::DestroyDoomed() {
    // By index: a destruction hook may doom more objects.
    for (size_t i = 0; i < _doomed.size(); ++i) {
        if (_doomed[i].time > Time::Now())
            continue;
        // Taken out before the call, as a hook that dooms more objects can reallocate `_doomed`.
        // The emptied entry is dropped by the erase below.
        Ref<Object> object = std::exchange(_doomed[i].object, {});
        Guarded(object, [&] {
            if (Ref<SceneObject> sceneObject = object.As<SceneObject>())
                sceneObject->DestroyNow();
            else if (Ref<Component> component = object.As<Component>())
                component->DestroyNow();
        });
    }
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.object; });
}

} // namespace engine
