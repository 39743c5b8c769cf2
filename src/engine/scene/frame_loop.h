#pragma once

#include <array>
#include <vector>

#include "engine/core/event.h"

namespace engine {

class Component;

/// The points of a frame at which the engine's systems run, in order.
enum class Phase {
    Input,
    /// After the components' fixed updates, once per fixed step.
    FixedStep,
    /// After the components' updates and the tasks' delays, before the routines.
    Tweens,
    /// After the routines, before the late updates.
    Animation,
    /// After the late updates: layout, particles, sound.
    BeforeDraw,
    Draw,
};

/// Steps the world by one frame: input; fixed steps; updates; routines; late updates; drawing; end-of-frame routines;
/// deferred destruction. Reached as `Service<FrameLoop>()`.
class FrameLoop {
public:
    Event<>& On(Phase phase) { return _phases[static_cast<size_t>(phase)]; }

    void Step(float seconds);

    /// Tell every active component.
    void SendPause(bool isPaused);
    void SendFocus(bool hasFocus);
    void SendQuit();

    /// Frees all tasks, routines and scene objects without running a hook, while the services still exist.
    void ShutDown();

private:
    friend class Component;
    friend class SceneObject;

    struct StepList {
        uint8_t step;
        void (Component::*hook)();
        std::vector<Ref<Component>> components;
    };
    struct Doomed {
        Ref<Object> object;
        double time;
    };

    static std::array<StepList, 4> MakeLists();
    void Enlist(Component& component);
    void Run(uint8_t step);
    void DestroyLater(Ref<Object> object, float delay);
    void DestroyDoomed();
    template <class Hook>
    void Broadcast(Hook hook);

    std::array<Event<>, static_cast<size_t>(Phase::Draw) + 1> _phases;
    std::array<StepList, 4> _lists = MakeLists();
    std::vector<Doomed> _doomed;
};

} // namespace engine
