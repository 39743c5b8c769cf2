// A thread of its own for the graphics driver, which holds the GL context for as long as it runs: the frame's thread
// hands it a drawing and goes on with the next frame while it is drawn. With a software driver, the drawing itself is
// most of a frame's cost.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <vector>

namespace engine {

class RenderThread {
public:
    using Job = std::function<void()>;

    /// `begin` runs first on the new thread, and takes the GL context there; `end` runs last, as the thread stops,
    /// and lets go of it. When `begin` fails, every job fails with its error.
    RenderThread(Job begin, Job end);
    /// Runs what was posted and `end`, and stops the thread. A failure that no Finish reported is dropped: whoever
    /// cares calls Finish first.
    ~RenderThread();
    RenderThread(const RenderThread&) = delete;
    RenderThread& operator=(const RenderThread&) = delete;

    /// Queues the job behind those posted before it, and returns at once. A job that captures no more than two
    /// pointers' worth is posted without touching the heap, once the queue has grown to its size.
    void Post(Job job);
    /// Waits until every posted job has run. Throws the first failure since the last Finish, after which the jobs
    /// posted behind it were skipped: what they would draw depends on what failed.
    void Finish();
    /// Whether a posted job has not run yet.
    bool IsBusy() const;
    /// Finishes, runs `work` on the thread and returns its result, or throws what it threw.
    template <class Work>
    auto Call(Work work) -> std::invoke_result_t<Work&> {
        using Result = std::invoke_result_t<Work&>;
        if constexpr (std::is_void_v<Result>) {
            Post([&work] { work(); });
            Finish();
        } else {
            std::optional<Result> result;
            Post([&work, &result] { result.emplace(work()); });
            Finish();
            return std::move(*result);
        }
    }

private:
    void Loop(const Job& begin, const Job& end);

    mutable std::mutex _mutex;
    std::condition_variable _posted, _finished;
    /// The jobs in order; those before `_next` have run, and the list empties once all have.
    std::vector<Job> _jobs;
    std::size_t _next = 0;
    bool _isStopping = false;
    std::exception_ptr _failure;
    std::jthread _thread;
};

} // namespace engine
