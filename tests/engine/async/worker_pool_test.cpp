#include "engine/async/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <set>
#include <stdexcept>

namespace engine {
namespace {

using namespace std::chrono_literals;

/// Holds the jobs that wait on it until it is opened.
struct Gate {
    std::promise<void> opening;
    std::shared_future<void> open = opening.get_future().share();
    void Open() { opening.set_value(); }
};

TEST(WorkerPoolTest, RunsJobsOnFewWorkersThatItStartsOnlyAsNeeded) {
    WorkerPool pool(2);
    EXPECT_EQ(pool.WorkerCount(), 0u);
    Gate gate;
    std::atomic<int> ran = 0;
    std::mutex lock;
    std::set<std::thread::id> threads;
    std::vector<WorkerPool::Job> jobs;
    for (int job = 0; job < 6; ++job)
        jobs.push_back(pool.Post([&] {
            gate.open.wait();
            const std::lock_guard guard(lock);
            threads.insert(std::this_thread::get_id());
            ++ran;
        }));
    EXPECT_EQ(pool.WorkerCount(), 2u);
    EXPECT_FALSE(jobs.front().IsDone());
    gate.Open();
    // The two workers may take them all before this thread comes to one, or this thread may run those still queued.
    for (WorkerPool::Job& job : jobs) {
        job.Wait();
        EXPECT_TRUE(job.IsDone());
    }
    EXPECT_EQ(ran, 6);
    EXPECT_LE(threads.size(), 3u);
    EXPECT_EQ(pool.WorkerCount(), 2u);

    // Workers that wait are given the next jobs, and no other is started.
    WorkerPool::Job later = pool.Post([&] { ++ran; });
    later.Wait();
    EXPECT_EQ(ran, 7);
    EXPECT_EQ(pool.WorkerCount(), 2u);
}

TEST(WorkerPoolTest, AWaitForAJobThatNoWorkerBeganRunsItOnTheWaitingThread) {
    WorkerPool pool(1);
    Gate gate;
    WorkerPool::Job busy = pool.Post([&] { gate.open.wait(); });
    std::thread::id ranOn;
    WorkerPool::Job queued = pool.Post([&] { ranOn = std::this_thread::get_id(); });
    // The one worker is held, so only the wait can run it.
    queued.Wait();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    gate.Open();
    busy.Wait();

    WorkerPool none(0);
    bool didRun = false;
    WorkerPool::Job job = none.Post([&] { didRun = true; });
    EXPECT_FALSE(job.IsDone());
    job.Wait();
    EXPECT_TRUE(didRun);
    WorkerPool::Job empty;
    EXPECT_TRUE(empty.IsDone());
    empty.Wait();
}

TEST(WorkerPoolTest, AFailureReachesTheWaiterAndSharingEndsEveryRunFirst) {
    WorkerPool pool(3);
    WorkerPool::Job failing = pool.Post([] { throw std::runtime_error("no raster"); });
    EXPECT_THROW(failing.Wait(), std::runtime_error);

    std::atomic<int> runs = 0, ended = 0;
    EXPECT_THROW(pool.Share(3,
                            [&] {
                                if (runs++ == 0)
                                    throw std::runtime_error("a band failed");
                                std::this_thread::sleep_for(5ms);
                                ++ended;
                            }),
                 std::runtime_error);
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(ended, 3);
}

TEST(WorkerPoolTest, SharedWorkRunsOnSeveralThreadsAtOnce) {
    WorkerPool pool(3);
    std::atomic<int> arrived = 0;
    std::atomic<bool> allMet = true;
    std::mutex lock;
    std::set<std::thread::id> threads;
    pool.Share(3, [&] {
        {
            const std::lock_guard guard(lock);
            threads.insert(std::this_thread::get_id());
        }
        // Each run waits for the others, which only runs side by side can meet.
        ++arrived;
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (arrived < 4 && std::chrono::steady_clock::now() < end)
            std::this_thread::yield();
        if (arrived < 4)
            allMet = false;
    });
    EXPECT_TRUE(allMet);
    EXPECT_EQ(threads.size(), 4u);
    EXPECT_TRUE(threads.contains(std::this_thread::get_id()));
}

TEST(WorkerPoolTest, AJobsStateGoesWhenItEnds) {
    WorkerPool pool(1);
    const auto buffer = std::make_shared<std::vector<int>>(1000);
    WorkerPool::Job job = pool.Post([buffer] { (*buffer)[0] = 1; });
    job.Wait();
    // Neither the worker, now idle, nor the queue keeps what the job held.
    EXPECT_EQ(buffer.use_count(), 1);
    EXPECT_EQ((*buffer)[0], 1);
}

TEST(WorkerPoolTest, ShuttingDownWithJobsQueuedEndsThemAll) {
    std::atomic<int> ran = 0;
    {
        WorkerPool pool(2);
        std::vector<WorkerPool::Job> jobs;
        Gate gate;
        jobs.push_back(pool.Post([&] {
            gate.open.wait();
            ++ran;
        }));
        for (int job = 0; job < 20; ++job)
            jobs.push_back(pool.Post([&] {
                std::this_thread::sleep_for(1ms);
                ++ran;
            }));
        std::thread opener([&] {
            std::this_thread::sleep_for(20ms);
            gate.Open();
        });
        pool.Shutdown();
        opener.join();
        EXPECT_EQ(ran, 21);
        EXPECT_EQ(pool.WorkerCount(), 0u);
        for (WorkerPool::Job& job : jobs)
            job.Wait();
        // Once shut down, a job runs where it is handed over.
        std::thread::id ranOn;
        WorkerPool::Job late = pool.Post([&] { ranOn = std::this_thread::get_id(); });
        EXPECT_TRUE(late.IsDone());
        EXPECT_EQ(ranOn, std::this_thread::get_id());
        pool.Shutdown();
    }
    {
        // The destructor shuts down too, also a pool with no worker, whose queue waits for it.
        WorkerPool none(0);
        none.Post([&] { ++ran; });
    }
    EXPECT_EQ(ran, 22);
}

TEST(WorkerPoolTest, IdleWorkRunsOnceTheQuietAfterJobsHasPassedAndOnlyAfterMoreJobs) {
    WorkerPool pool(2);
    std::atomic<int> idleRuns = 0;
    std::atomic<bool> isJobRunning = false, ranBesideAJob = false;
    std::thread::id idleThread;
    pool.SetIdleWork(30ms, [&] {
        idleThread = std::this_thread::get_id();
        ranBesideAJob = ranBesideAJob || isJobRunning;
        ++idleRuns;
    });
    const auto waitFor = [&](int runs) {
        for (int tries = 0; idleRuns < runs && tries < 400; ++tries)
            std::this_thread::sleep_for(5ms);
    };
    // Before any job, the pool has nothing to tidy.
    std::this_thread::sleep_for(60ms);
    EXPECT_EQ(idleRuns, 0);

    // Jobs that follow each other more closely than the quiet hold it off, however long they take together.
    const auto start = std::chrono::steady_clock::now();
    for (int job = 0; job < 6; ++job) {
        pool.Post([&] {
                isJobRunning = true;
                std::this_thread::sleep_for(10ms);
                isJobRunning = false;
            })
            .Wait();
    }
    waitFor(1);
    EXPECT_EQ(idleRuns, 1);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 60ms + 30ms);
    EXPECT_FALSE(ranBesideAJob);
    EXPECT_NE(idleThread, std::this_thread::get_id());

    // It does not run again while no job comes, and runs once more after the next.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(idleRuns, 1);
    pool.Post([] {}).Wait();
    waitFor(2);
    EXPECT_EQ(idleRuns, 2);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(idleRuns, 2);
}

TEST(WorkerPoolTest, AShutdownDoesNotWaitOutTheQuiet) {
    std::atomic<int> idleRuns = 0;
    const auto start = std::chrono::steady_clock::now();
    {
        WorkerPool pool(1);
        pool.SetIdleWork(10s, [&] { ++idleRuns; });
        pool.Post([] {}).Wait();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_EQ(idleRuns, 0);
}

} // namespace
} // namespace engine
