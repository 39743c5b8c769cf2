// Routines: coroutines that do nothing until a component starts them, and can be stopped.
//
//     Routine Lamp::Blink() {
//         while (true) {
//             Toggle();
//             co_await Wait::Seconds(0.5f);
//         }
//     }
//     _blinking = StartRoutine(Blink());
#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "engine/async/task.h"
#include "engine/core/function.h"

namespace engine {

namespace detail {
struct RunningRoutine;
}

/// Names a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;
    /// Harmless when empty or finished. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<detail::RunningRoutine> _routine;
};

/// What a routine waits for. The default is one frame.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, FixedStep, Seconds, RealSeconds, Until };

    static Wait NextFrame() { return {}; }
    static Wait EndOfFrame() { return {Kind::EndOfFrame}; }
    static Wait FixedStep() { return {Kind::FixedStep}; }
    /// Both last at least until the next frame.
    static Wait Seconds(float seconds) { return {Kind::Seconds, seconds}; }
    static Wait RealSeconds(float seconds) { return {Kind::RealSeconds, seconds}; }
    /// Asks now, and then once a frame.
    static Wait Until(Function<bool()> condition) { return {Kind::Until, 0, std::move(condition)}; }
    static Wait For(RoutineHandle routine);
    static Wait For(Task task);

    Kind kind = Kind::NextFrame;
    float seconds = 0;
    Function<bool()> condition;
};

/// A routine that has not started. It can await a Wait, or another Routine, which then runs as part of it. A member
/// routine ends when its object is destroyed, whoever runs it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : _frame(frame) {}
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine other) noexcept;
    ~Routine();

private:
    friend struct detail::RunningRoutine;
    Frame _frame;
};

struct Routine::promise_type : RecycledFrame {
    struct Awaiter {
        bool isReady;

        bool await_ready() const { return isReady; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const {}
    };

    promise_type() = default;
    template <class First, class... Rest>
    promise_type(const First& first, const Rest&...) : owner(detail::AsTaskOwner(first)) {}

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const;
    Awaiter await_transform(Wait wait) const;
    Awaiter await_transform(Routine inner) const;

    Ref<const Object> owner;
    detail::RunningRoutine* running = nullptr;
};

/// Runs `routine` to its first wait. It ends with `host`, or when `scope` closes. Components offer this as a method.
RoutineHandle StartRoutine(Routine routine, Ref<const Object> host, Scope scope);
void StopRoutines(const Ref<const Object>& host);

enum class RoutinePhase { FixedStep, Update, EndOfFrame };

// For the frame loop.
void UpdateRoutines(RoutinePhase phase);
void DropAllRoutines();

} // namespace engine
