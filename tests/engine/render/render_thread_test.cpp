/*
 * Pins down how a thread runs the jobs posted to it: their order, where their failures surface,
 * and when its begin and end run. Jobs note themselves in a Record, which the tests read only
 * after Finish or once the thread is destroyed, when no job can still be writing. Each Record is
 * declared before its thread and so outlives it, as the jobs hold a reference to it.
 */
#include "engine/render/render_thread.h"

#include <atomic>
#include <future>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

/// What ran, in order, and on which thread.
struct Record {
    std::mutex mutex;
    std::vector<std::string> calls;
    std::vector<std::thread::id> threads;

    void Note(std::string call) {
        // One lock covers both lists, so entries at the same index belong to the same call.
        std::scoped_lock lock(mutex);
        calls.push_back(std::move(call));
        threads.push_back(std::this_thread::get_id());
    }
};

RenderThread::Job Noting(Record& record, std::string call) {
    return [&record, call = std::move(call)] { record.Note(call); };
}

TEST(RenderThreadTest, RunsThePostedJobsInOrderOnItsOwnThreadWhileThePosterGoesOn) {
    Record record;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    {
        RenderThread thread(Noting(record, "begin"), Noting(record, "end"));
        // The first job is held at a gate that opens only after both posts; a Post that waited for
        // its job would hang the test here.
        thread.Post([&, released] {
            released.wait();
            record.Note("first");
        });
        thread.Post(Noting(record, "second"));
        // Both are posted while the first is held, so neither post waited for it.
        EXPECT_TRUE(thread.IsBusy());
        release.set_value();
        thread.Finish();
        EXPECT_FALSE(thread.IsBusy());
        EXPECT_EQ(thread.Call([] { return 42; }), 42);
        // Destroyed with a job in flight: it runs before the thread lets go of the context.
        thread.Post(Noting(record, "last"));
    }
    // The thread is destroyed by now, so its last job and its end have been noted too.
    EXPECT_THAT(record.calls, testing::ElementsAre("begin", "first", "second", "last", "end"));
    for (const std::thread::id& id : record.threads) {
        EXPECT_EQ(id, record.threads.front());
        EXPECT_NE(id, std::this_thread::get_id());
    }
}

TEST(RenderThreadTest, AFailureReachesTheNextFinishAndSkipsWhatWasPostedBehindIt) {
    Record record;
    RenderThread thread([] {}, [] {});
    thread.Post([] { throw std::runtime_error("no context"); });
    thread.Post(Noting(record, "behind"));
    EXPECT_THAT([&] { thread.Finish(); }, testing::ThrowsMessage<std::runtime_error>("no context"));
    EXPECT_TRUE(record.calls.empty());

    // Once told, the failure is gone, and jobs run again.
    thread.Finish();
    thread.Post(Noting(record, "after"));
    thread.Finish();
    EXPECT_THAT(record.calls, testing::ElementsAre("after"));
    // Call throws its job's failure at its own caller, with no Finish between. The return type is
    // spelled out because a lambda that only throws would otherwise return void.
    EXPECT_THAT([&] { thread.Call([]() -> int { throw std::runtime_error("lost"); }); },
                testing::ThrowsMessage<std::runtime_error>("lost"));
}

TEST(RenderThreadTest, WhenItCannotBeginEveryJobFailsWithThatAndItDoesNotEnd) {
    std::atomic<bool> hasEnded = false;
    Record record;
    {
        RenderThread thread([] { throw std::runtime_error("no display"); }, [&] { hasEnded = true; });
        // Unlike a job's failure, this one is not gone once told: the second round meets it again.
        for (int attempt = 0; attempt < 2; ++attempt) {
            thread.Post(Noting(record, "job"));
            EXPECT_THAT([&] { thread.Finish(); }, testing::ThrowsMessage<std::runtime_error>("no display"));
        }
    }
    EXPECT_TRUE(record.calls.empty());
    // Checked after the block, when the thread can no longer run its end.
    EXPECT_FALSE(hasEnded);
}

} // namespace
} // namespace engine
