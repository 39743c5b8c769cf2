/*
 * Runs callbacks after a wait, a number of frames, a condition or other routines. Calls that take
 * a callback start a coroutine under its scope, apart from ExecuteBeforeLateUpdate, which queues
 * the callback with its scope until LateUpdate runs and clears the queue.
 */
#include "framework/runtime/delay_manager.h"

namespace framework {

RoutineHandle DelayManager::ExecuteInOneFrame(Action callback) {
    // The callback is copied, not moved: the order in which arguments are evaluated is
    // unspecified, and a move could empty it before GetScope reads it. The same holds for the
    // similar calls below.
    return StartRoutine(ExecuteInOneFrameCoroutine(callback), callback.GetScope());
}

RoutineHandle DelayManager::ExecuteInEndOnFrame(Action callback) {
    return StartRoutine(ExecuteInEndOnFrameCoroutine(callback), callback.GetScope());
}

RoutineHandle DelayManager::ExecuteInTime(float timeDelay, Action callback) {
    return StartRoutine(ExecuteInTimeCoroutine(timeDelay, callback), callback.GetScope());
}

RoutineHandle DelayManager::ExecuteInTimeUnscaled(float timeDelay, Action callback) {
    return StartRoutine(ExecuteInTimeUnscaledCoroutine(timeDelay, callback), callback.GetScope());
}

RoutineHandle DelayManager::ExecuteInTime(TimeUpdateType updateType, float time, Action callback) {
    return updateType == TimeUpdateType::Unscaled ? ExecuteInTimeUnscaled(time, std::move(callback))
                                                  : ExecuteInTime(time, std::move(callback));
}

RoutineHandle DelayManager::ExecuteInNFrames(int framesCount, Action callback) {
    return StartRoutine(ExecuteInNFramesCoroutine(framesCount, callback), callback.GetScope());
}

RoutineHandle DelayManager::ExecuteRoutine(Routine routine) {
    // Starts without a scope, as there is no callback to take one from.
    return StartRoutine(std::move(routine));
}

void DelayManager::ExecuteRoutine(Wait wait, Action callback) {
    StartRoutine(DelayedCoroutine(std::move(wait), callback), callback.GetScope());
}

void DelayManager::ExecuteCustomRoutine(std::function<bool()> isDone, Action callback) {
    StartRoutine(CustomDelayedCoroutine(std::move(isDone), callback), callback.GetScope());
}

void DelayManager::WaitAll(std::vector<RoutineHandle> routines, Action callback) {
    StartRoutine(CoroutinesDelay(std::move(routines), callback), callback.GetScope());
}

void DelayManager::ExecuteBeforeLateUpdate(Action callback) {
    _beforeLateUpdateCallbacks.push_back({callback, callback.GetScope()});
}

Routine DelayManager::ExecuteInOneFrameCoroutine(Action callback) {
    return DelayedCoroutine(Wait::NextFrame(), std::move(callback));
}

Routine DelayManager::ExecuteInEndOnFrameCoroutine(Action callback) {
    return DelayedCoroutine(Wait::EndOfFrame(), std::move(callback));
}

Routine DelayManager::ExecuteInTimeCoroutine(float timeDelay, Action callback) {
    return DelayedCoroutine(Wait::Seconds(timeDelay), std::move(callback));
}

Routine DelayManager::ExecuteInTimeUnscaledCoroutine(float timeDelay, Action callback) {
    return DelayedCoroutine(Wait::RealSeconds(timeDelay), std::move(callback));
}

Routine DelayManager::ExecuteInNFramesCoroutine(int framesCount, Action callback) {
    return FramesCoroutine(framesCount, std::move(callback));
}

// The parameters are taken by value, so they live in the coroutine's own frame across the wait.
Routine DelayManager::DelayedCoroutine(Wait delay, Action callback) {
    co_await std::move(delay);
    callback();
}

Routine DelayManager::CustomDelayedCoroutine(std::function<bool()> isDone, Action callback) {
    return DelayedCoroutine(Wait::Until(std::move(isDone)), std::move(callback));
}

Routine DelayManager::FramesCoroutine(int framesCount, Action callback) {
    // With 3, the callback follows the third wait for a frame; with 0 or less, it runs without
    // any.
    for (int i = 0; i < framesCount; ++i)
        co_await Wait::NextFrame();
    callback();
}

Routine DelayManager::CoroutinesDelay(std::vector<RoutineHandle> routines, Action callback) {
    // Waiting in turn adds no delay of its own, since the routines run side by side: two that
    // start together and last 1 and 3 seconds take about 3, not 4. An empty list calls back
    // without a wait.
    for (const RoutineHandle& routine : routines)
        co_await Wait::For(routine);
    callback();
}

void DelayManager::LateUpdate() {
    // By index, so that a callback queued by another runs in the same step.
    for (size_t i = 0; i < _beforeLateUpdateCallbacks.size(); ++i) {
        // Moved out first, because a callback that queues another may make the vector reallocate
        // and leave a reference to this element dangling.
        Queued queued = std::move(_beforeLateUpdateCallbacks[i]);
        if (!queued.scope.IsClosed())
            Guarded(queued.callback.Owner(), queued.callback);
    }
    // Clearing only after the loop keeps its index valid while callbacks add entries.
    _beforeLateUpdateCallbacks.clear();
}

} // namespace framework
