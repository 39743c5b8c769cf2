/*
 * Checks when routines run, wait and end, with frames driven by hand through Step. Ticker counts
 * its ticks, so the count tells how far a routine came. A routine runs inside StartRoutine up to
 * its first wait and goes on in later frames until it finishes, is stopped, fails, or loses its
 * object or scope.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

struct Ticker : Component {
    Routine Tick(int times, Wait wait = {}, Action onTick = {}) {
        for (int i = 0; i < times; ++i) {
            ++ticks;
            onTick();
            co_await wait;
        }
    }
    Routine TickTwice() {
        co_await Tick(0);
        co_await Tick(2);
        co_await Tick(1);
    }

    int ticks = 0;
};

class RoutineTest : public EngineTest {
protected:
    Ref<Ticker> ticker = SceneObject::Create("Ticker")->AddComponent<Ticker>();
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitAndThroughInnerRoutines) {
    EXPECT_FALSE(ticker->StartRoutine(ticker->Tick(0)).IsRunning());
    RoutineHandle handle = ticker->StartRoutine(ticker->TickTwice());
    EXPECT_EQ(ticker->ticks, 1);
    Step(2);
    // The first frame brings the second tick; the second frame ends Tick(2) and goes straight into
    // Tick(1), which makes three.
    EXPECT_EQ(ticker->ticks, 3);
    Step();
    EXPECT_FALSE(handle.IsRunning());
    handle.Stop();
    RoutineHandle().Stop();
}

TEST_F(RoutineTest, RealSecondsPassWhileScaledOnesStandStill) {
    Time::SetScale(0);
    RoutineHandle scaled = ticker->StartRoutine(ticker->Tick(1, Wait::Seconds(0.1f)));
    RoutineHandle real = ticker->StartRoutine(ticker->Tick(1, Wait::RealSeconds(0.1f)));
    RoutineHandle follower = ticker->StartRoutine(ticker->Tick(1, Wait::For(real)));
    Step(5);
    EXPECT_TRUE(follower.IsRunning());
    // At 60 frames a second 0.1 s takes six frames, and the follower ends in the same frame as the
    // routine it waits for.
    Step();
    EXPECT_FALSE(follower.IsRunning());
    EXPECT_TRUE(scaled.IsRunning());
}

TEST_F(RoutineTest, EndsWhenStoppedFromInsideDeactivatedOrOutOfScope) {
    // The first tick runs inside StartRoutine, before the handle is given back, so it finds the handle empty.
    RoutineHandle self;
    self = ticker->StartRoutine(ticker->Tick(9, {}, [&] { self.Stop(); }));
    Step(5);
    EXPECT_EQ(std::exchange(ticker->ticks, 0), 2);

    ticker->StartRoutine(ticker->Tick(9));
    ticker->SetActive(false);
    ticker->SetActive(true);
    Scope scope = Scope::Open();
    ticker->StartRoutine(ticker->Tick(9), scope);
    scope.Close();
    Step(5);
    // One tick comes from each start, since switching the object on again does not revive the
    // routine that its deactivation ended.
    EXPECT_EQ(ticker->ticks, 2);
}

TEST_F(RoutineTest, EndsWithItsOwnObjectWhenAnotherRunsIt) {
    Ref<Ticker> host = SceneObject::Create("Host")->AddComponent<Ticker>();
    RoutineHandle handle = host->StartRoutine(ticker->Tick(9));
    ticker->GetSceneObject().Destroy();
    Step(3);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, AFailureIsLoggedAndEndsIt) {
    ExpectError("Ticker on Ticker: stuck");
    EXPECT_FALSE(ticker->StartRoutine(ticker->Tick(9, {}, [] { throw std::runtime_error("stuck"); })).IsRunning());
}

} // namespace
} // namespace engine
