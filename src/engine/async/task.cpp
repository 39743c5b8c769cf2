/*
 * Keeps the shared state behind tasks and resumes the coroutines that wait on them. A coroutine
 * that awaits stores its frame in its own TaskState and joins the awaiters of the task it waits
 * for; when that task finishes, WakeAwaiters resumes it, and then whatever awaited it in turn.
 * Waits for time or a condition are completion sources held in the Scheduler's timers. UpdateTasks
 * drops the suspended coroutines whose owner or scope is gone, then finishes the timers that are
 * due.
 */
#include "engine/async/task.h"

#include <cmath>

#include "engine/async/deadline.h"
#include "engine/core/context.h"

namespace engine {

namespace detail {

struct TaskState {
    enum class Outcome { Pending, Completed, Faulted, Cancelled, Dropped };

    // A failure that nobody awaited or asked for surfaces when the last holder of the state goes.
    ~TaskState() {
        if (error && !isErrorSeen)
            Guarded(owner, [this] { std::rethrow_exception(error); });
    }

    bool IsDone() const { return outcome != Outcome::Pending; }
    /// Such a task is never resumed. Its object can be freed only when nothing could pin it, as on the stack.
    bool IsAbandoned() const { return scope.IsClosed() || (!owner.IsEmpty() && !owner.IsReadable()); }

    void ThrowIfFailed() {
        isErrorSeen = true;
        if (outcome == Outcome::Faulted)
            std::rethrow_exception(error);
        if (outcome == Outcome::Cancelled)
            throw TaskCancelled();
    }

    void Drop() {
        // Set before the frame is destroyed, because the promise's destructor runs in there and
        // marks a task that is still pending as completed.
        outcome = Outcome::Dropped;
        std::exchange(frame, {}).destroy();
    }

    Outcome outcome = Outcome::Pending;
    std::shared_ptr<const void> result;
    std::exception_ptr error;
    bool isErrorSeen = false;
    std::vector<std::shared_ptr<TaskState>> awaiters;

    /// Set while the coroutine is suspended.
    std::coroutine_handle<> frame;
    bool isListed = false;
    Ref<const Object> owner;
    std::vector<std::shared_ptr<Object>> pins;
    Scope scope;
};

} // namespace detail

namespace {

using detail::TaskState;
using Outcome = TaskState::Outcome;

struct Scheduler {
    struct Timer {
        Deadline deadline;
        CompletionSource source;
        /// Holds the timer back while it is false. It lapses with the task that asks it.
        std::weak_ptr<std::function<bool()>> condition;
    };

    ~Scheduler() { DropAll(); }

    void DropAll() {
        while (!coroutines.empty()) {
            // Destroying frames runs destructors that may start further tasks, so the list is
            // taken and emptied until none are added.
            auto all = std::exchange(coroutines, {});
            for (const auto& task : all) {
                task->awaiters.clear();
                if (task->frame)
                    task->Drop();
            }
        }
        timers.clear();
    }

    std::vector<std::shared_ptr<TaskState>> coroutines;
    std::vector<Timer> timers;
};

/// Resumes the awaiters of a finished task, and theirs as they finish: depth first, but in a loop, so that a chain of
/// any length takes no stack.
void WakeAwaiters(TaskState& finished) {
    std::vector<std::shared_ptr<TaskState>> stack;
    auto takeAwaitersOf = [&stack](TaskState& task) {
        // In reverse, so that awaiters {A, B} are popped as A, then all that A's end wakes, then
        // B.
        stack.insert(stack.end(), task.awaiters.rbegin(), task.awaiters.rend());
        task.awaiters.clear();
    };
    takeAwaitersOf(finished);
    while (!stack.empty()) {
        std::shared_ptr<TaskState> task = std::move(stack.back());
        stack.pop_back();
        if (!task->frame || task->IsAbandoned())
            continue;
        // The frame is cleared first, since the coroutine may suspend again inside resume and
        // store itself anew.
        std::exchange(task->frame, {}).resume();
        if (task->IsDone())
            takeAwaitersOf(*task);
    }
}

// Takes the state by value, since an awaiter may let go of the last other reference while it is
// still in use here.
void Finish(std::shared_ptr<TaskState> state, Outcome outcome) {
    state->outcome = outcome;
    WakeAwaiters(*state);
}

Task WaitFor(Deadline deadline) {
    CompletionSource passed;
    Service<Scheduler>().timers.push_back({deadline, passed});
    return passed.GetTask();
}

double WholeMilliseconds(float seconds) {
    // Cut, not rounded: 0.0167 gives 0.016.
    return std::trunc(seconds * 1000) / 1000.0;
}

Task CompleteOnNextFrame(CompletionSource source) {
    co_await NextFrame();
    source.Complete();
}

void DropAbandoned(std::vector<std::shared_ptr<TaskState>>& coroutines) {
    for (size_t i = 0; i < coroutines.size(); ++i) {
        if (coroutines[i]->frame && coroutines[i]->IsAbandoned()) {
            // A copy: what dropping and waking runs may start tasks, and so move this list.
            std::shared_ptr<TaskState> task = coroutines[i]; // NOLINT(performance-unnecessary-copy-initialization)
            task->Drop();
            // The awaiters still resume: a plain co_await returns as if the task had completed,
            // while one that needs a result gets TaskCancelled.
            WakeAwaiters(*task);
        }
    }
    std::erase_if(coroutines, [](const auto& task) { return task->IsDone(); });
}

} // namespace

bool Task::IsDone() const {
    return !_state || _state->IsDone();
}

bool Task::IsCancelled() const {
    return _state && _state->outcome == Outcome::Cancelled;
}

bool Task::IsFaulted() const {
    return _state && _state->outcome == Outcome::Faulted;
}

const void* Task::RawResult() const {
    if (_state)
        _state->ThrowIfFailed();
    if (!_state || !_state->result)
        throw TaskCancelled();
    return _state->result.get();
}

CompletionSource::CompletionSource() {
    _task._state = std::make_shared<TaskState>();
}

void CompletionSource::CompleteWith(std::shared_ptr<const void> result) const {
    if (IsDone())
        return;
    _task._state->result = std::move(result);
    Finish(_task._state, Outcome::Completed);
}

void CompletionSource::Cancel() const {
    if (!IsDone())
        Finish(_task._state, Outcome::Cancelled);
}

void CompletionSource::Fail(std::exception_ptr error) const {
    if (IsDone())
        return;
    _task._state->error = std::move(error);
    Finish(_task._state, Outcome::Faulted);
}

void Latch::Set() {
    if (!std::exchange(_isSet, true))
        CompleteOnNextFrame(_opened);
}

Task Delay(float seconds) {
    return WaitFor(Deadline(WholeMilliseconds(seconds)));
}

Task DelayUnscaled(float seconds) {
    return WaitFor(Deadline(WholeMilliseconds(seconds), &Time::UnscaledNow));
}

Task NextFrame() {
    return WaitFor(Deadline());
}

Task WaitUntil(Ref<const Object> owner, std::function<bool()> condition) {
    if (condition())
        co_return;
    Scope scope = owner.IsReadable() ? owner->GetScope() : Scope();
    // The function is owned by this coroutine's frame and the timer holds it weakly, so once the
    // frame and its captured locals are gone the timer no longer calls it. A closed scope counts
    // as not met, and the condition is then not asked.
    auto ask = std::make_shared<std::function<bool()>>([&] { return !scope.IsClosed() && condition(); });
    CompletionSource met;
    Service<Scheduler>().timers.push_back({Deadline(), met, ask});
    co_await met.GetTask();
}

Task WhenAll(std::vector<Task> tasks) {
    std::exception_ptr firstFailure;
    // The tasks have already started, so awaiting them in turn takes about as long as the longest.
    // First means first in the list, not in time: when the second and third both fail, the
    // second's exception is thrown and the third's is logged, unless that is a cancellation, which
    // is passed over.
    for (const Task& task : tasks) {
        try {
            co_await task;
        } catch (const TaskCancelled&) {
            firstFailure = firstFailure ? firstFailure : std::current_exception();
        } catch (...) {
            if (firstFailure)
                LogCurrentException(nullptr);
            else
                firstFailure = std::current_exception();
        }
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

void UpdateTasks() {
    Scheduler& scheduler = Service<Scheduler>();
    DropAbandoned(scheduler.coroutines);

    // By index: a resumed task may add timers.
    auto& timers = scheduler.timers;
    // A timer added during the pass was set in this frame and cannot have passed, so the loop ends
    // even when each resumed task waits again.
    for (size_t i = 0; i < timers.size(); ++i) {
        if (!timers[i].deadline.HasPassed())
            continue;
        CompletionSource source = timers[i].source;
        try {
            auto condition = timers[i].condition.lock();
            // A plain timer has no condition and a lapsed one has lost its own; both complete.
            if (!condition || (*condition)())
                source.Complete();
        } catch (...) {
            source.Fail(std::current_exception());
        }
    }
    std::erase_if(timers, [](const Scheduler::Timer& timer) { return timer.source.IsDone(); });
}

void DropAllTasks() {
    Service<Scheduler>().DropAll();
}

namespace detail {

TaskPromiseBase::TaskPromiseBase(const Object* owner) {
    _task._state = std::make_shared<TaskState>();
    if (owner) {
        _task._state->owner = owner;
        _task._state->pins = owner->Pin();
        _task._state->scope = owner->GetScope();
    }
}

// Runs when the coroutine ends or is dropped, as the final suspend never holds the frame. An
// outcome set earlier by an exception or by Drop stays; a task still pending here has returned
// normally. Awaiters are not woken here but by WakeAwaiters, once resume has come back.
TaskPromiseBase::~TaskPromiseBase() {
    TaskState& state = *_task._state;
    if (!state.IsDone())
        state.outcome = Outcome::Completed;
    // The last pin goes at the end of the frame, since a method of the object may still be on the stack.
    for (std::shared_ptr<Object>& pin : std::exchange(state.pins, {}))
        if (pin.use_count() == 1)
            Scope().Keep(std::move(pin));
}

void TaskPromiseBase::unhandled_exception() {
    try {
        throw;
    } catch (const TaskCancelled&) {
        _task._state->outcome = Outcome::Cancelled;
    } catch (...) {
        _task._state->outcome = Outcome::Faulted;
        _task._state->error = std::current_exception();
    }
}

void TaskPromiseBase::SetResult(std::shared_ptr<const void> result) {
    _task._state->result = std::move(result);
}

bool TaskPromiseBase::Awaiter::await_ready() const {
    // An abandoned coroutine suspends even on a finished task, so that it runs no further; it
    // waits in the scheduler's list until DropAbandoned destroys it.
    return awaited.IsDone() && !promise._task._state->IsAbandoned();
}

void TaskPromiseBase::Awaiter::await_suspend(std::coroutine_handle<> frame) const {
    const std::shared_ptr<TaskState>& self = promise._task._state;
    self->frame = frame;
    if (!std::exchange(self->isListed, true))
        Service<Scheduler>().coroutines.push_back(self);
    if (!awaited.IsDone())
        awaited._state->awaiters.push_back(self);
}

void TaskPromiseBase::Awaiter::await_resume() const {
    if (awaited._state)
        awaited._state->ThrowIfFailed();
}

} // namespace detail

} // namespace engine
