/*
 * Drives frames by hand to pin down when delayed calls, periodic events, timers and bus events
 * run. Handlers append a word to one string, and taking that string also empties it, so each check
 * sees just what ran since the last one and in which order. Time moves only through the stepping
 * calls, which makes the order of steps and checks part of each test.
 */
#include "framework/runtime/delay_manager.h"
#include "framework/runtime/events_manager.h"
#include "framework/runtime/main_game_mono_behavour.h"
#include "framework/runtime/timer.h"
#include "support/engine_test.h"

namespace framework {
namespace {

class SchedulingTest : public EngineTest {
protected:
    Action Note(std::string text) {
        return [this, text] { _notes += text; };
    }
    std::string TakeNotes() { return std::exchange(_notes, {}); }

    Ref<DelayManager> _delays = DelayManager::Instance();
    std::string _notes;
};

TEST_F(SchedulingTest, DelayedCallsRunInTheirPhaseOfTheFrame) {
    _delays->ExecuteInNFrames(2, Note("two "));
    _delays->ExecuteInEndOnFrame(Note("end "));
    // The inner call is queued while the late calls are already running, and still has to run in
    // that same frame: "late" is expected after the first step.
    _delays->ExecuteBeforeLateUpdate([this] { _delays->ExecuteBeforeLateUpdate(Note("late ")); });
    _delays->ExecuteInOneFrame(Note("one "));
    _delays->StopExecuter(_delays->ExecuteInOneFrame(Note("stopped ")));
    // Zero frames means at once, before any step.
    _delays->ExecuteInNFrames(0, Note("now "));
    EXPECT_EQ(TakeNotes(), "now ");
    Step();
    EXPECT_EQ(TakeNotes(), "one late end ");
    Step();
    EXPECT_EQ(TakeNotes(), "two ");
}

TEST_F(SchedulingTest, AFreezeHoldsOnlyScaledWaits) {
    Time::SetScale(0);
    // The joint callback waits for the slower of the two, so "both" may come only after the scale
    // is back at 1.
    _delays->WaitAll({_delays->ExecuteInTime(0.5f, Note("scaled ")),
                      _delays->ExecuteInTime(TimeUpdateType::Unscaled, 0.5f, Note("real "))},
                     Note("both"));
    Run(1);
    EXPECT_EQ(TakeNotes(), "real ");
    Time::SetScale(1);
    Run(1);
    EXPECT_EQ(TakeNotes(), "scaled both");
}

TEST_F(SchedulingTest, ClosingAScopeDropsItsDelayedCalls) {
    Object inside, outside;
    const Scope scope = Scope::Open();
    inside.SetScope(scope);
    _delays->ExecuteInTime(0.1f, {&inside, [this] { _notes += "timed "; }});
    _delays->ExecuteBeforeLateUpdate({&inside, [this] { _notes += "queued "; }});
    _delays->ExecuteInTime(0.1f, {&outside, [this] { _notes += "outside"; }});
    // Closing drops both the timed and the queued call of the object in the scope. The other
    // object was given no scope, so its call survives.
    scope.Close();
    Run(0.5f);
    EXPECT_EQ(TakeNotes(), "outside");
}

TEST_F(SchedulingTest, TimedEventsFireAtOnceAndNeverCatchUp) {
    Ref<MainGameMonoBehavour> hub = MainGameMonoBehavour::Instance();
    hub->UpdateEvent.Add(Note("u"));
    hub->RarelyUpdateEvent.Add(Note("r"));
    hub->SometimeUpdateEvent.Add(Note("s"));
    hub->OftenUpdateEvent.Add(Note("o"));
    // A long frame fires an event once, however many periods it spans: 2.5 s gives a single "o".
    // The count then starts afresh, so 0.75 s gives none and another 0.25 s completes the next
    // second.
    for (auto [seconds, expected] : {std::pair{0.1f, "osru"}, {2.5f, "ou"}, {0.75f, "u"}, {0.25f, "ou"}, {2, "osu"}}) {
        App().Step(seconds);
        EXPECT_EQ(TakeNotes(), expected) << seconds;
    }
}

TEST_F(SchedulingTest, ATimerStartedTwiceCountsOnce) {
    Timer timer(1);
    timer.OnComplete.Add(Note("done"));
    timer.Start();
    timer.Start();
    Run(0.8f);
    EXPECT_EQ(TakeNotes(), "");
    Run(0.3f);
    EXPECT_EQ(TakeNotes(), "done");
    EXPECT_FALSE(timer.IsRunning());
    // Completing a timer that has already run out must not raise the event again.
    timer.Complete();
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(SchedulingTest, OnlyAnUnscaledTimerRunsInAFreeze) {
    Timer scaled(0.2f);
    UnscaledTimer unscaled(0.2f);
    scaled.OnComplete.Add(Note("scaled"));
    unscaled.OnComplete.Add(Note("unscaled"));
    Time::SetScale(0);
    scaled.Start();
    unscaled.Start();
    Run(0.5f);
    EXPECT_EQ(TakeNotes(), "unscaled");
}

TEST_F(SchedulingTest, ATimerCanBeReplacedWhileItCompletes) {
    Owned<Timer> timer = MakeOwned<Timer>(0.1f);
    timer->OnComplete.Add([&] {
        // The assignment destroys the timer whose event is still being raised, and the rest of
        // this handler runs after that.
        timer = MakeOwned<Timer>(0.1f);
        timer->OnComplete.Add(Note("second"));
        timer->Start();
    });
    timer->Start();
    Run(0.5f);
    EXPECT_EQ(TakeNotes(), "second");
}

struct Listener : Object, IEventHandler {
    void OnEvent(const std::string&, const EventArguments&) override {
        ++calls;
        // The action is taken out before it runs, so it serves one event only. Later events call
        // an empty Action here, which has to be harmless.
        std::exchange(onNextCall, {})();
    }

    int calls = 0;
    Action onNextCall;
};

TEST_F(SchedulingTest, ASendRemovesExactlyTheOneShotsThatItCalled) {
    Ref<EventsManager> bus = EventsManager::Instance();
    Listener twice, late;
    bus->Subscribe("key", &twice);
    bus->Subscribe("key", &twice, true);
    twice.onNextCall = [&] { bus->Subscribe("key", &late, true); };
    // The first send calls the lasting and the one-shot subscription, giving 2. The one-shot added
    // during that send is not called yet, but must not be removed either: it gets the second send
    // and is gone by the third.
    for (std::pair expected : {std::pair{2, 0}, {3, 1}, {4, 1}}) {
        bus->Send("key");
        EXPECT_EQ(std::pair(twice.calls, late.calls), expected);
    }
}

} // namespace
} // namespace framework
