/*
 * Runs started routines, each a stack of coroutine frames with the innermost on top. StartRoutine
 * lists a routine and runs it to its first wait; UpdateRoutines then resumes, phase by phase,
 * those whose wait is due, and erases those that are over. A co_await reaches the RunningRoutine
 * through the promise's `running` pointer and leaves there either a wait or an inner routine, on
 * which Advance acts once the coroutine has suspended. Stopping only sets a flag, which is looked
 * at before the next resumption.
 */
#include "engine/async/routine.h"

#include <algorithm>

#include "engine/async/deadline.h"
#include "engine/core/context.h"

namespace engine {

namespace detail {

struct RunningRoutine {
    bool IsOver() const {
        // An empty owner means that the frame belongs to no object; one that is set but tests
        // false has lost it. One such frame ends the whole stack.
        auto hasLostOwner = [](const Routine& routine) {
            const Ref<const Object>& owner = routine._frame.promise().owner;
            return !owner.IsEmpty() && !owner;
        };
        return isStopped || stack.empty() || !host || scope.IsClosed() || std::ranges::any_of(stack, hasLostOwner);
    }

    /// Runs to the next wait, entering and leaving inner routines.
    void Advance() {
        while (!IsOver()) {
            // The depth tells why the coroutine suspended. When A awaits B, it grows from 1 to 2
            // and the loop runs B; when B is done it is popped and A resumes; an unchanged depth
            // means a wait.
            size_t depth = stack.size();
            Routine::Frame top = stack.back()._frame;
            top.promise().running = this;
            top.resume();
            if (top.done())
                stack.pop_back();
            else if (stack.size() == depth)
                return;
        }
    }

    bool IsDue(RoutinePhase phase) const {
        switch (wait.kind) {
        case Wait::Kind::EndOfFrame:
            return phase == RoutinePhase::EndOfFrame;
        case Wait::Kind::FixedStep:
            return phase == RoutinePhase::FixedStep;
        default:
            return phase == RoutinePhase::Update && deadline.HasPassed() && (!wait.condition || wait.condition());
        }
    }

    std::vector<Routine, RecyclingAllocator<Routine>> stack;
    Ref<const Object> host;
    Scope scope;
    Wait wait;
    Deadline deadline;
    bool isStopped = false;
};

} // namespace detail

namespace {

using detail::RunningRoutine;

struct Runner {
    // Room from the start, so that a routine more than ever before does not grow the list in the middle of play.
    Runner() { routines.reserve(64); }

    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

} // namespace

bool RoutineHandle::IsRunning() const {
    auto routine = _routine.lock();
    return routine && !routine->IsOver();
}

void RoutineHandle::Stop() const {
    if (auto routine = _routine.lock())
        routine->isStopped = true;
}

Wait Wait::For(RoutineHandle routine) {
    return Until([routine] { return !routine.IsRunning(); });
}

Wait Wait::For(Task task) {
    return Until([task] { return task.IsDone(); });
}

Routine& Routine::operator=(Routine other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
}

Routine::~Routine() {
    if (_frame)
        _frame.destroy();
}

// The exception goes no further: the flag ends the whole stack, so an outer routine that awaits
// this one neither catches it nor resumes.
void Routine::promise_type::unhandled_exception() const {
    LogCurrentException(owner.IsReadable() ? owner.GetObject() : running->host.GetObject());
    running->isStopped = true;
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Wait wait) const {
    // A stopped routine must suspend even when the condition already holds, or it would run on
    // past this wait.
    if (wait.condition && !running->IsOver() && wait.condition())
        return {true};
    running->deadline = Deadline(wait.seconds, wait.kind == Wait::Kind::RealSeconds ? &Time::RealNow : &Time::Now);
    running->wait = std::move(wait);
    return {false};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine inner) const {
    running->stack.push_back(std::move(inner));
    return {false};
}

RoutineHandle StartRoutine(Routine routine, Ref<const Object> host, Scope scope) {
    auto running = std::allocate_shared<RunningRoutine>(RecyclingAllocator<RunningRoutine>());
    running->stack.push_back(std::move(routine));
    running->host = std::move(host);
    running->scope = std::move(scope);
    // Listed before it runs, so that StopRoutines called from inside its first stretch finds it.
    Service<Runner>().routines.push_back(running);
    running->Advance();
    return RoutineHandle(running);
}

void StopRoutines(const Ref<const Object>& host) {
    for (const auto& routine : Service<Runner>().routines)
        if (routine->host == host)
            routine->isStopped = true;
}

void UpdateRoutines(RoutinePhase phase) {
    auto& routines = Service<Runner>().routines;
    // Routines started during this pass wait for the next.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        try {
            if (!routine.IsOver() && routine.IsDue(phase))
                routine.Advance();
        } catch (...) {
            // A wait's condition can throw into this handler; what a routine's own body throws is
            // taken by its promise.
            LogCurrentException(routine.host.GetObject());
            routine.isStopped = true;
        }
    }
    std::erase_if(routines, [](const auto& routine) { return routine->IsOver(); });
}

void DropAllRoutines() {
    auto& routines = Service<Runner>().routines;
    // Emptied before the routines go, and given its room again.
    const auto dropped = std::exchange(routines, {});
    routines.reserve(dropped.capacity());
}

} // namespace engine
