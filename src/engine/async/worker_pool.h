#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// A few threads that stay for the application's life, to which work beside the frame is handed: a picture's raster,
/// a letter's field. Handing a job over starts no thread; a worker is started only when a job finds none free, up to
/// the most that the pool may have, and then waits for the next job. A job touches nothing that the frame's thread
/// owns unless that thread waits for it. Jobs start in the order in which they were handed over. An idle worker holds
/// nothing of the jobs that it ran. Reached as `Service<WorkerPool>()`, from the frame's thread.
class WorkerPool {
    struct Entry;
    struct Queue;

public:
    /// Each worker more keeps a stack and takes a share of the heap's room, and a few already keep up with a frame.
    static constexpr std::size_t MostWorkers = 4;

    /// A job handed over: it can be waited for, once.
    class Job {
    public:
        Job() = default;
        /// True when it has ended, run or failed; an empty handle has.
        bool IsDone() const;
        /// Returns once the job has ended, and throws what it threw. A job that no worker has begun yet is taken
        /// back and run on the waiting thread, so that a wait never depends on a worker that is busy or slow to
        /// start. An empty handle returns at once. A handle may outlive its pool: the pool ends every job first.
        void Wait();

    private:
        friend class WorkerPool;
        Job(std::shared_ptr<Queue> queue, std::shared_ptr<Entry> entry)
            : _queue(std::move(queue)), _entry(std::move(entry)) {}
        std::shared_ptr<Queue> _queue;
        std::shared_ptr<Entry> _entry;
    };

    /// At most `mostWorkers` threads, none of them started yet; 0 runs every job on the thread that waits for it.
    explicit WorkerPool(std::size_t mostWorkers = DefaultWorkers());
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    /// Shuts down.
    ~WorkerPool();

    /// As many as the machine has processors, and at most MostWorkers.
    static std::size_t DefaultWorkers();
    std::size_t MostWorkerCount() const { return _mostWorkers; }
    /// The workers started so far.
    std::size_t WorkerCount() const;

    /// Hands `job` over to the next free worker. After a shutdown it is run at once, on this thread.
    Job Post(std::function<void()> job);
    /// Runs `work` on this thread and, at the same time, on up to `helpers` workers, and returns once every run of
    /// it has ended. `work` shares itself out, for instance by taking the next piece from a counter until none is
    /// left, so that a helper that begins late finds nothing to do. A run that throws does not stop the others; the
    /// first failure is thrown once all have ended.
    void Share(std::size_t helpers, const std::function<void()>& work);

    /// Has one idle worker run `work` once the pool has had no job for `quiet`, and again only after more jobs have
    /// run: housekeeping that would hold up the frame, done while nothing else asks for the workers. It runs beside
    /// the frame's thread; a failure is dropped, and the work is tried again after the next jobs. Set at any time,
    /// it counts from the next job that ends.
    void SetIdleWork(std::chrono::milliseconds quiet, std::function<void()> work);

    /// Lets the workers end the jobs that are queued, and ends the workers. Waiting for a job is still safe and
    /// returns once it has ended; a job handed over later runs at once on the thread that hands it over. Called by the
    /// destructor; may be called more than once.
    void Shutdown();

private:
    struct Entry {
        std::function<void()> work;
        std::exception_ptr failure;
        bool isTaken = false, isDone = false;
    };
    /// What the workers and the handles share.
    struct Queue {
        std::mutex lock;
        /// Wakes the workers for a job or the shutdown, and the waiters for a job's end.
        std::condition_variable jobs, ended;
        std::deque<std::shared_ptr<Entry>> entries;
        std::size_t idle = 0;
        bool isShutDown = false;
        std::chrono::milliseconds quiet{0};
        std::function<void()> idleWork;
        /// Jobs have run since the idle work last ran, and a worker is waiting out the quiet before it runs it.
        bool hasWorked = false, isIdleWorkTaken = false;
        std::chrono::steady_clock::time_point lastJob;

        /// Runs a job that this thread has taken, and tells its waiters.
        void Run(Entry& entry);
    };

    void Work();

    const std::size_t _mostWorkers;
    const std::shared_ptr<Queue> _queue = std::make_shared<Queue>();
    /// Changed under the queue's lock: a job may hand over others.
    std::vector<std::thread> _workers;
};

} // namespace engine
