// Tasks: coroutines that start at once, may be awaited by any number of others, and run on when dropped.
//
// A task belongs to its first argument, which for a member function is `*this`. When that is an Object (or a Ref to
// one), the task keeps it readable and runs in its scope. Take arguments by value, and never make a capturing lambda a
// coroutine.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/recycled.h"

namespace engine {

/// Thrown to the awaiter of a cancelled task, and ends it as cancelled in turn. It is never logged.
class TaskCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "the task was cancelled"; }
};

namespace detail {

struct TaskState;
class TaskPromiseBase;
class TaskPromise;
template <class T>
class TaskPromiseOf;

/// The object that a coroutine with this first argument belongs to, if any.
template <class T>
const Object* AsTaskOwner([[maybe_unused]] const T& argument) {
    if constexpr (std::is_polymorphic_v<T>)
        return FastCast<const Object>(&argument);
    else if constexpr (requires { argument.GetObject(); })
        return argument.GetObject();
    else
        return nullptr;
}

} // namespace detail

/// A handle to running or finished work. The default one is finished, so a function that need not wait can
/// `return {};`.
class Task {
public:
    using promise_type = detail::TaskPromise;

    Task() = default;

    /// Finished in any way: completed, failed, cancelled or dropped with its scope.
    bool IsDone() const;
    bool IsCancelled() const;
    bool IsFaulted() const;

protected:
    /// Throws what the task threw, and TaskCancelled when it has no result.
    const void* RawResult() const;

private:
    friend class CompletionSource;
    friend class detail::TaskPromiseBase;

    std::shared_ptr<detail::TaskState> _state;
};

/// A task with a result.
template <class T>
class TaskOf : public Task {
public:
    using promise_type = detail::TaskPromiseOf<T>;

    explicit TaskOf(Task task) : Task(std::move(task)) {}

    /// Only for a task that is done.
    T Result() const { return *static_cast<const T*>(RawResult()); }
};

/// A task that is finished by hand, resuming its awaiters inside the call. Only the first finish counts. Copies share
/// the task.
class CompletionSource {
public:
    CompletionSource();

    Task GetTask() const { return _task; }
    bool IsDone() const { return _task.IsDone(); }
    void Complete() const { CompleteWith(nullptr); }
    void Cancel() const;
    void Fail(std::exception_ptr error) const;

protected:
    void CompleteWith(std::shared_ptr<const void> result) const;

private:
    Task _task;
};

template <class T>
class CompletionSourceOf : public CompletionSource {
public:
    TaskOf<T> GetTask() const { return TaskOf<T>(CompletionSource::GetTask()); }
    void Complete(T result) const { CompleteWith(std::make_shared<T>(std::move(result))); }
};

/// A flag that is set once. Its waiters wake later on the frame loop, never inside Set.
class Latch {
public:
    void Set();
    bool IsSet() const { return _isSet; }
    /// Finished already when the latch is set.
    Task Wait() const { return _isSet ? Task() : _opened.GetTask(); }

private:
    CompletionSource _opened;
    bool _isSet = false;
};

/// Waits `seconds` of scaled time, cut to whole milliseconds, and at least until the next frame.
Task Delay(float seconds);
Task DelayUnscaled(float seconds);
Task NextFrame();
/// Asks now, and then once a frame.
Task WaitUntil(Ref<const Object> owner, std::function<bool()> condition);

/// Waits for all, even when one fails; then throws the first failure.
Task WhenAll(std::vector<Task> tasks);

template <class... More>
Task WhenAll(Task first, Task second, More... more) {
    return WhenAll(std::vector<Task>{std::move(first), std::move(second), Task(std::move(more))...});
}

/// For the frame loop: drops the tasks of closed scopes, and ends the waits that are due.
void UpdateTasks();
/// Drops every task without resuming any.
void DropAllTasks();

namespace detail {

class TaskPromiseBase : public RecycledFrame {
public:
    struct Awaiter {
        TaskPromiseBase& promise;
        Task awaited;

        bool await_ready() const;
        void await_suspend(std::coroutine_handle<> frame) const;
        void await_resume() const;
    };

    template <class T>
    struct AwaiterOf : Awaiter {
        T await_resume() const { return TaskOf<T>(awaited).Result(); }
    };

    explicit TaskPromiseBase(const Object* owner);
    ~TaskPromiseBase();

    std::suspend_never initial_suspend() const noexcept { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void unhandled_exception();

    Awaiter await_transform(Task task) { return {*this, std::move(task)}; }
    template <class T>
    AwaiterOf<T> await_transform(TaskOf<T> task) {
        return {{*this, std::move(task)}};
    }

protected:
    void SetResult(std::shared_ptr<const void> result);

    Task _task;
};

class TaskPromise : public TaskPromiseBase {
public:
    TaskPromise() : TaskPromiseBase(nullptr) {}
    template <class First, class... Rest>
    TaskPromise(const First& first, const Rest&...) : TaskPromiseBase(AsTaskOwner(first)) {}

    Task get_return_object() const { return _task; }
    void return_void() const {}
};

template <class T>
class TaskPromiseOf : public TaskPromiseBase {
public:
    TaskPromiseOf() : TaskPromiseBase(nullptr) {}
    template <class First, class... Rest>
    TaskPromiseOf(const First& first, const Rest&...) : TaskPromiseBase(AsTaskOwner(first)) {}

    TaskOf<T> get_return_object() const { return TaskOf<T>(_task); }
    void return_value(T result) { SetResult(std::make_shared<T>(std::move(result))); }
};

} // namespace detail

} // namespace engine
