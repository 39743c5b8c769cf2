/*
 * Checks when tasks resume, how failures and cancellation travel to those who await them, and what
 * ends a task early. Worker's coroutines count their steps, so a test can see where each one
 * stopped. The fixture has one worker under a level with an open scope and one outside it, because
 * a task's life follows the scope and not only its own object.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

struct Worker : Component {
    Task Work(Task awaited, Action then) {
        co_await awaited;
        ++steps;
        then();
        // An empty Task counts as finished, so this await goes straight on, unless the call just
        // before closed the scope that the task belongs to.
        co_await Task();
        ++steps;
    }
    TaskOf<int> Count(float delay) {
        co_await Delay(delay);
        co_return ++steps;
    }
    Task Fail(float delay) {
        co_await Delay(delay);
        throw std::runtime_error("jammed");
    }

    int steps = 0;
};

Task After(Task awaited) {
    co_await awaited;
}

Task Catch(Task awaited, std::string* caught) {
    try {
        co_await awaited;
    } catch (const std::exception& error) {
        *caught = error.what();
    }
}

class TaskTest : public EngineTest {
protected:
    int FramesUntil(Task task) {
        int frames = 0;
        // The limit keeps a task that never ends from hanging the test.
        for (; !task.IsDone() && frames < 1000; ++frames)
            Step();
        return frames;
    }

    Ref<SceneObject> level = SceneObject::Create("Level");
    Scope scope = level->OpenScope();
    Ref<Worker> inside = SceneObject::Create("Inside", level)->AddComponent<Worker>();
    Ref<Worker> outside = SceneObject::Create("Outside")->AddComponent<Worker>();
};

TEST_F(TaskTest, StartsAtOnceAndDoesNotYieldForAFinishedTask) {
    EXPECT_TRUE(outside->Work({}, {}).IsDone());
    EXPECT_EQ(outside->steps, 2);
}

TEST_F(TaskTest, DelaysAreWholeMillisecondsOfScaledTime) {
    EXPECT_EQ(FramesUntil(Delay(0)), 1);
    // 0.0169 s is cut to 16 ms, which one frame of about 16.7 ms covers; the uncut value would
    // need a second frame.
    EXPECT_EQ(FramesUntil(Delay(0.0169f)), 1);
    EXPECT_EQ(FramesUntil(Delay(0.5f)), 30);
    Time::SetScale(0.5f);
    EXPECT_EQ(FramesUntil(Delay(0.5f)), 60);
    EXPECT_EQ(FramesUntil(DelayUnscaled(0.5f)), 30);
}

TEST_F(TaskTest, TenThousandTasksFinishInOneCall) {
    CompletionSource first;
    Task last = first.GetTask();
    for (int i = 0; i < 10'000; ++i)
        last = After(last);
    // The whole chain ends inside this call, with no frame stepped, so it must also cope with ten
    // thousand awaiters in a row.
    first.Complete();
    EXPECT_TRUE(last.IsDone());
}

TEST_F(TaskTest, ALatchWakesLaterAndASourceInsideTheCall) {
    Latch latch;
    CompletionSource source;
    Task onLatch = After(latch.Wait()), onSource = After(source.GetTask());
    latch.Set();
    source.Complete();
    EXPECT_TRUE(onSource.IsDone());
    EXPECT_FALSE(onLatch.IsDone());
    EXPECT_TRUE(latch.Wait().IsDone());
    EXPECT_EQ(FramesUntil(onLatch), 1);
}

TEST_F(TaskTest, AnExceptionReachesTheAwaiterOrElseTheLog) {
    std::string caught;
    Task all = Catch(WhenAll(outside->Fail(0), Delay(0.5f)), &caught);
    // The failure comes after one frame, but WhenAll passes it on only when the delay has ended
    // too, at 0.5 s or 30 frames.
    EXPECT_EQ(FramesUntil(all), 30);
    EXPECT_EQ(caught, "jammed");

    ExpectError("Worker on Level/Inside: jammed");
    inside->Fail(0);
    Step();
}

TEST_F(TaskTest, CancellationEndsTheAwaitersSilently) {
    CompletionSource source;
    Task task = outside->Work(source.GetTask(), {});
    source.Cancel();
    EXPECT_TRUE(task.IsCancelled());
    EXPECT_EQ(outside->steps, 0);
}

TEST_F(TaskTest, ATaskOutlivesItsObjectAndKeepsItReadable) {
    TaskOf<int> count = outside->Count(0.5f);
    outside->GetSceneObject().Destroy();
    Step(5);
    EXPECT_FALSE(outside);
    // The reference already tests false, yet the object can still be read, because its unfinished
    // task keeps it until the count is done.
    EXPECT_EQ(outside->Name(), "Outside");
    FramesUntil(count);
    EXPECT_EQ(count.Result(), 1);
    EXPECT_FALSE(outside.IsReadable());
}

TEST_F(TaskTest, AScopeClosedFromInsideDropsItsTasksAndReleasesThoseOutside) {
    Task closer = inside->Work(Delay(0.1f), [&] { scope.Close(); });
    Task sibling = inside->Work(Delay(0.1f), {});
    Task poller = engine::WaitUntil(inside, [] { return false; });
    Task cover = outside->Work(WhenAll(closer, sibling, poller), {});
    FramesUntil(cover);
    // The closer makes its first step and closes the scope, so neither its second step nor any of
    // the sibling's runs. The poller would never end by itself. The outside worker is released
    // rather than cancelled, and makes both its steps.
    EXPECT_EQ(inside->steps, 1);
    EXPECT_EQ(outside->steps, 2);
}

TEST_F(TaskTest, TheTasksOfTheDeadEndWithTheirLevel) {
    TaskOf<int> count = inside->Count(1);
    inside->GetSceneObject().DestroyNow();
    level->DestroyNow();
    // Destroying the worker alone would leave its task waiting a full second; the end of the level
    // ends it within one frame.
    EXPECT_EQ(FramesUntil(count), 1);
    EXPECT_THROW(count.Result(), TaskCancelled);
    EXPECT_FALSE(inside.IsReadable());
}

TEST_F(TaskTest, WaitingTasksEndWithTheApplication) {
    bool hasRun = false;
    outside->Work(After(CompletionSource().GetTask()), [&] { hasRun = true; });
    outside->Work(Delay(0.1f), [&] { hasRun = true; });
    Restart();
    Run(1);
    EXPECT_FALSE(hasRun);
    EXPECT_FALSE(outside.IsReadable());
}

} // namespace
} // namespace engine
