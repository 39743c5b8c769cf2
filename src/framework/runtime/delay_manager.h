#pragma once

#include "framework/runtime/singleton.h"
#include "framework/runtime/time_update_type.h"

namespace framework {

/// The one place to defer work. A callback outlives scene loads and its caller's deactivation; one that has an owner
/// is dropped when that owner is destroyed or its scope closes.
class DelayManager : public SingletonMonoBehaviourAutoCreate<DelayManager> {
public:
    RoutineHandle ExecuteInOneFrame(Action callback);
    RoutineHandle ExecuteInEndOnFrame(Action callback);
    RoutineHandle ExecuteInTime(float timeDelay, Action callback);
    RoutineHandle ExecuteInTimeUnscaled(float timeDelay, Action callback);
    RoutineHandle ExecuteInTime(TimeUpdateType updateType, float time, Action callback);
    /// With no frames to wait, the callback runs inside the call.
    RoutineHandle ExecuteInNFrames(int framesCount, Action callback);
    RoutineHandle ExecuteRoutine(Routine routine);
    void ExecuteRoutine(Wait wait, Action callback = {});
    /// `isDone` is asked now, and then once a frame.
    void ExecuteCustomRoutine(std::function<bool()> isDone, Action callback = {});
    void WaitAll(std::vector<RoutineHandle> routines, Action callback);

    /// The callback then never runs. An empty or finished handle is ignored.
    void StopExecuter(const RoutineHandle& routine) { routine.Stop(); }
    /// Runs the callback in this frame's late update. It cannot be cancelled.
    void ExecuteBeforeLateUpdate(Action callback);

    // The same routines, for a caller to start on a component of its own.
    static Routine ExecuteInOneFrameCoroutine(Action callback);
    static Routine ExecuteInEndOnFrameCoroutine(Action callback);
    static Routine ExecuteInTimeCoroutine(float timeDelay, Action callback);
    static Routine ExecuteInTimeUnscaledCoroutine(float timeDelay, Action callback);
    static Routine ExecuteInNFramesCoroutine(int framesCount, Action callback);
    static Routine DelayedCoroutine(Wait delay, Action callback);
    static Routine CustomDelayedCoroutine(std::function<bool()> isDone, Action callback);
    static Routine FramesCoroutine(int framesCount, Action callback);
    static Routine CoroutinesDelay(std::vector<RoutineHandle> routines, Action callback);

private:
    struct Queued {
        Action callback;
        Scope scope;
    };

    void LateUpdate() override;

    std::vector<Queued> _beforeLateUpdateCallbacks;
};

} // namespace framework
