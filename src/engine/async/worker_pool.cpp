#include "engine/async/worker_pool.h"

#include <algorithm>
#include <utility>

#include "engine/core/fast_cast.h"

namespace engine {

bool WorkerPool::Job::IsDone() const {
    if (!_entry)
        return true;
    const std::lock_guard guard(_queue->lock);
    return _entry->isDone;
}

void WorkerPool::Job::Wait() {
    if (!_entry)
        return;
    const std::shared_ptr<Entry> entry = std::move(_entry);
    const std::shared_ptr<Queue> queue = std::move(_queue);
    std::unique_lock guard(queue->lock);
    if (!entry->isTaken) {
        entry->isTaken = true;
        std::erase(queue->entries, entry);
        guard.unlock();
        queue->Run(*entry);
        guard.lock();
    }
    queue->ended.wait(guard, [&] { return entry->isDone; });
    if (entry->failure)
        std::rethrow_exception(entry->failure);
}

WorkerPool::WorkerPool(std::size_t mostWorkers) : _mostWorkers(mostWorkers) {}

WorkerPool::~WorkerPool() {
    Shutdown();
}

std::size_t WorkerPool::DefaultWorkers() {
    return std::min(MostWorkers, std::size_t{std::max(std::thread::hardware_concurrency(), 1u)});
}

std::size_t WorkerPool::WorkerCount() const {
    const std::lock_guard guard(_queue->lock);
    return _workers.size();
}

WorkerPool::Job WorkerPool::Post(std::function<void()> job) {
    auto entry = std::make_shared<Entry>();
    entry->work = std::move(job);
    std::unique_lock guard(_queue->lock);
    if (_queue->isShutDown) {
        entry->isTaken = true;
        guard.unlock();
        _queue->Run(*entry);
        return {_queue, std::move(entry)};
    }
    _queue->entries.push_back(entry);
    // A worker is started only when the queue outgrows those that wait for a job.
    if (_queue->entries.size() > _queue->idle && _workers.size() < _mostWorkers)
        _workers.emplace_back([this] { Work(); });
    else
        _queue->jobs.notify_one();
    return {_queue, std::move(entry)};
}

void WorkerPool::Share(std::size_t helpers, const std::function<void()>& work) {
    std::vector<Job> jobs;
    std::exception_ptr failure;
    // The helpers read `work` here, so every one that was handed over is waited for, even when this thread fails.
    try {
        jobs.reserve(helpers);
        for (std::size_t helper = 0; helper < helpers; ++helper)
            jobs.push_back(Post([&work] { work(); }));
        work();
    } catch (...) {
        failure = std::current_exception();
    }
    for (Job& job : jobs) {
        try {
            job.Wait();
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

void WorkerPool::SetIdleWork(std::chrono::milliseconds quiet, std::function<void()> work) {
    const std::lock_guard guard(_queue->lock);
    _queue->quiet = quiet;
    _queue->idleWork = std::move(work);
}

void WorkerPool::Shutdown() {
    std::vector<std::thread> workers;
    {
        const std::lock_guard guard(_queue->lock);
        _queue->isShutDown = true;
        workers = std::move(_workers);
        _workers.clear();
    }
    _queue->jobs.notify_all();
    for (std::thread& worker : workers)
        worker.join();
    // With no worker at all, what is queued waits for this thread.
    for (;;) {
        std::unique_lock guard(_queue->lock);
        if (_queue->entries.empty())
            return;
        const std::shared_ptr<Entry> entry = std::move(_queue->entries.front());
        _queue->entries.pop_front();
        entry->isTaken = true;
        guard.unlock();
        _queue->Run(*entry);
    }
}

void WorkerPool::Work() {
    IsWorkerThread = true;
    Queue& queue = *_queue;
    std::unique_lock guard(queue.lock);
    const auto isWoken = [&] { return !queue.entries.empty() || queue.isShutDown; };
    const auto isIdleWorkDue = [&] { return queue.idleWork && queue.hasWorked && !queue.isIdleWorkTaken; };
    for (;;) {
        ++queue.idle;
        // One idle worker waits out the quiet after the last job, and then runs the idle work; the others wait for
        // a job alone.
        for (;;) {
            queue.jobs.wait(guard, [&] { return isWoken() || isIdleWorkDue(); });
            if (isWoken())
                break;
            queue.isIdleWorkTaken = true;
            while (!isWoken() && queue.hasWorked) {
                // A job that ends on another thread meanwhile moves the end of the quiet.
                if (queue.jobs.wait_until(guard, queue.lastJob + queue.quiet, isWoken) ||
                    std::chrono::steady_clock::now() < queue.lastJob + queue.quiet)
                    continue;
                queue.hasWorked = false;
                --queue.idle;
                // A copy, since it may be set again meanwhile.
                const std::function<void()> work = queue.idleWork;
                guard.unlock();
                try {
                    work();
                } catch (...) {
                    // Housekeeping that fails is tried again after the next jobs.
                }
                guard.lock();
                ++queue.idle;
            }
            queue.isIdleWorkTaken = false;
        }
        --queue.idle;
        // The queue is emptied before a shutdown ends a worker.
        if (queue.entries.empty())
            return;
        const std::shared_ptr<Entry> entry = std::move(queue.entries.front());
        queue.entries.pop_front();
        entry->isTaken = true;
        guard.unlock();
        queue.Run(*entry);
        guard.lock();
    }
}

void WorkerPool::Queue::Run(Entry& entry) {
    try {
        entry.work();
    } catch (...) {
        entry.failure = std::current_exception();
    }
    // What the job holds goes with it, and not with the next job or the idle worker.
    entry.work = nullptr;
    const std::lock_guard guard(lock);
    entry.isDone = true;
    lastJob = std::chrono::steady_clock::now();
    // A worker that waits for a job is told that the quiet has begun, also for a job that ran on a waiting thread.
    if (!std::exchange(hasWorked, true) && idleWork && !isIdleWorkTaken)
        jobs.notify_one();
    ended.notify_all();
}

} // namespace engine
