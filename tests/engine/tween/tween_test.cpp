/*
 * Runs tweens step by step and compares values, callbacks and handles with what their durations
 * predict. Sixty steps make one second, and the expected numbers depend on it: 30 steps are half
 * of a one-second tween. Linear easing makes those fractions plain. Callbacks add letters to one
 * shared string, so its content shows how often and in which order they ran.
 */
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class TweenTest : public EngineTest {
protected:
    float X() const { return object->Position().x; }
    Tween MoveX(float end, float duration) const {
        // The constraint leaves y and z alone, so the zeros given for them are never written.
        return Tweens::Move(object, {end, 0, 0}, duration, AxisConstraint::X).SetEase(Ease::Linear);
    }
    Tween Ramp(float& value, float duration) const {
        // The value is held by reference and must outlive the tween.
        return Tweens::FromTo(object, 0.0f, 1.0f, duration, [&value](float v) { value = v; }).SetEase(Ease::Linear);
    }
    Action Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    // The default target, at the origin. One test replaces it for each of its cases.
    Ref<SceneObject> object = SceneObject::Create("Object");
    std::string notes;
};

// Makes the end of a tween visible as the end of a task. The handle is taken by value because the
// coroutine goes on after the call has returned.
Task Await(Tween tween) {
    co_await tween;
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndWritesOnlyItsAxes) {
    const Task task = Await(MoveX(10, 1).SetDelay(0.5f).OnComplete(Note('a')).OnComplete(Note('b')));
    Step(20);
    // A third of a second in, the delay of 0.5 is still running, so the tween must start from this
    // x of 2.
    object->SetPosition({2, 7, 0});
    Step(40);
    // After one second half of the move is done: 2 + (10 - 2) / 2 = 6.
    EXPECT_NEAR(X(), 6, 1e-4);
    EXPECT_FALSE(task.IsDone());
    Step(30);
    EXPECT_EQ(object->Position(), Vector3(10, 7, 0));
    EXPECT_EQ(notes, "ab");
    EXPECT_TRUE(task.IsDone());
}

TEST_F(TweenTest, EndsWhereItsCurveEnds) {
    MoveX(4, 1).SetEase(Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}}));
    Step(30);
    EXPECT_NEAR(X(), 4, 1e-3);
    Step(40);
    // The curve returns to 0 at its end, and the tween finishes there and not at its target of 4.
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, NothingCompletesBeforeTheNextUpdate) {
    // Even a duration of zero waits for an update. The tween made inside the callback has to wait
    // for the following one, so its letter comes a step later.
    MoveX(1, 0).OnComplete(Note('a')).OnComplete([&] { MoveX(2, 0).OnComplete(Note('c')); });
    Tweens::NewSequence(object).OnComplete(Note('b'));
    EXPECT_EQ(notes, "");
    Step();
    EXPECT_EQ(notes, "ab");
    Step();
    EXPECT_EQ(notes, "abc");
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeIsFrozen) {
    float scaled = 0;
    float unscaled = 0;
    Time::SetScale(0);
    Ramp(scaled, 1);
    Ramp(unscaled, 1).SetUnscaled();
    Step(30);
    EXPECT_EQ(scaled, 0);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4);
}

TEST_F(TweenTest, EveryEarlyEndReleasesTheAwaiterAndRunsNoCallback) {
    Scope scope;
    const Ref<SceneObject> other = SceneObject::Create("Other");
    const std::function<void(Tween)> endings[] = {
        [](Tween tween) { tween.Kill(); },    [](Tween tween) { tween.OnUpdate([tween] { tween.Kill(); }); },
        [&](Tween) { Tweens::Kill(object); }, [&](Tween tween) { tween.SetTarget(other), Tweens::Kill(other); },
        [&](Tween) { object->DestroyNow(); }, [&](Tween) { object->BeginNewLife(); },
        [&](Tween) { scope.Close(); },
    };
    for (const auto& end : endings) {
        object = SceneObject::Create("Object");
        // Opened before the tween is made, so that the tween belongs to it and closing it ends the
        // tween. The new object is needed because some of the endings destroy theirs.
        scope = object->OpenScope();
        const Tween tween = MoveX(1, 0.1f).OnComplete(Note('a'));
        const Task task = Await(tween);
        end(tween);
        // The awaiter is released in the next update, not inside the call that ended the tween.
        // The task then finishes normally and is not cancelled.
        EXPECT_FALSE(task.IsDone());
        Step();
        EXPECT_TRUE(task.IsDone() && !task.IsCancelled());
        // Completing a tween that has already ended does nothing. Ten steps go well past its 0.1
        // seconds, so a late callback would show.
        tween.Complete();
        Step(10);
        EXPECT_EQ(notes, "");
    }
}

TEST_F(TweenTest, CompletingRunsTheCallbacksOnceAlsoFromInsideOne) {
    MoveX(3, 1).SetDelay(5).OnComplete(Note('a'));
    // Completing skips the delay of five seconds as well as the move.
    Tweens::Complete(object);
    EXPECT_EQ(X(), 3);

    const Tween tween = MoveX(8, 1);
    // The tween is completed from its own update callback and killed from its first completion
    // callback. The second one must still run, and just once.
    tween.OnUpdate([tween] { tween.Complete(); }).OnComplete([tween] { tween.Kill(); }).OnComplete(Note('b'));
    Step(3);
    EXPECT_EQ(X(), 8);
    EXPECT_EQ(notes, "ab");
}

TEST_F(TweenTest, ASetterThatThrowsEndsOnlyItsOwnTween) {
    // Announced first, because the exception is reported as an error during the step and not
    // thrown to the test.
    ExpectError("broken");
    const Tween broken = Tweens::Count(object, 0, 9, 1, [] { throw std::runtime_error("broken"); });
    MoveX(1, 0);
    Step();
    EXPECT_FALSE(broken.IsActive());
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, LeadingDelaysAddUpAndInnerDelaysDoNot) {
    std::array<float, 5> v{};
    const auto wrapped = [&](float& value) {
        return Tweens::NewSequence(object).Append(Ramp(value, 1)).SetDelay(0.2f);
    };
    Tweens::NewSequence(object).Join(Ramp(v[0], 1).SetDelay(0.1f)).Join(Ramp(v[1], 1).SetDelay(0.1f));
    Tweens::NewSequence(object).Join(wrapped(v[2])).Join(wrapped(v[3])).Append(wrapped(v[4]));
    Step(30);
    // At 0.5 seconds the values tell when each ramp began: v[0] at 0.1, v[1] at 0.2, v[2] and v[3]
    // both at 0.2, and v[4] not yet.
    EXPECT_THAT(v, testing::Pointwise(testing::FloatNear(1e-4f), {0.4f, 0.3f, 0.3f, 0.3f, 0.0f}));
    Step(60);
    // The joined sequences end at 0.2 + 1 = 1.2 and the appended one waits another 0.2, so at 1.5
    // seconds its ramp has run for 0.1.
    EXPECT_NEAR(v[4], 0.1f, 1e-4);
}

TEST_F(TweenTest, ANestedTweenEndsOnlyWithItsSequence) {
    const Tween item = MoveX(5, 1).OnComplete(Note('a'));
    const Tween sequence = Tweens::NewSequence(SceneObject::Create("Owner")).Append(item).OnComplete(Note('b'));
    // Neither kill may reach the nested tween. The sequence has another owner, so killing by this
    // object does not end it either, and completing it still runs both callbacks.
    item.Kill();
    Tweens::Kill(object);
    sequence.Complete();
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(notes, "ab");
}

TEST_F(TweenTest, LoopsRestartFromTheFirstValues) {
    const Tween sequence = Tweens::NewSequence(object)
                               .AppendInterval(0.5f)
                               .Append(MoveX(1, 0.25f).OnComplete(Note('a')))
                               .Append(MoveX(3, 0.25f))
                               .SetLoops(2)
                               .OnComplete(Note('b'));
    const Tween endless = Tweens::NewSequence(object).SetLoops(Tween::Endless);
    Step(70);
    // One round lasts 0.5 + 0.25 + 0.25 = 1 second. After 70 steps the second round is in its
    // opening interval, and x is back at its first value.
    EXPECT_EQ(X(), 0);
    Step(50);
    EXPECT_EQ(X(), 3);
    // The inner callback runs once in each round, the sequence's own only after the last.
    EXPECT_EQ(notes, "aab");
    EXPECT_FALSE(sequence.IsActive());
    // An endless sequence stays active even though it is empty.
    EXPECT_TRUE(endless.IsActive());
}

TEST_F(TweenTest, PathsKeepAnEvenSpeedAndRotationsTheirMode) {
    const Ref<SceneObject> spinner = SceneObject::Create("Spinner");
    Tweens::Path(object, {{1, 0, 0}, {1, 0, 0}, {1, 3, 0}}, 1).SetEase(Ease::Linear);
    Tweens::LocalRotate(object, {0, 0, 340}, 1).SetEase(Ease::Linear);
    Tweens::LocalRotateBy(spinner, {0, 0, 360}, 1).SetEase(Ease::Linear);
    Step(30);
    // From the origin the path is 1 + 0 + 3 = 4 long, the repeated point adding nothing. Half of
    // it is 2: one unit along x, then one up.
    EXPECT_NEAR(object->Position().y, 1, 1e-4);
    // A turn to 340 takes the short way, 20 degrees back, so its half is -10 or 350. Turning by
    // 360 keeps the full turn and is at 180.
    EXPECT_NEAR(object->LocalEulerAngles().z, 350, 1e-2);
    EXPECT_NEAR(spinner->LocalEulerAngles().z, 180, 1e-2);
}

TEST_F(TweenTest, PunchAndShakeSwingOutAndComeBack) {
    object->SetPosition({1, 0, 0});
    Tweens::PunchPosition(object, {2, 0, 0}, 1, 2, 0);
    Tweens::ShakeRotation(object, {0, 0, 10}, 1, 2);
    Step(15);
    // After a quarter of a second the swing is at its full reach, 1 + 2 = 3. At three quarters it
    // is back at the start, and it ends there exactly, with no remainder left in position or
    // angle.
    EXPECT_NEAR(X(), 3, 1e-3);
    EXPECT_NEAR(object->LocalEulerAngles().z, 10, 1e-3);
    Step(30);
    EXPECT_EQ(X(), 1);
    Step(15);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(object->LocalEulerAngles().z, 0);
}

TEST_F(TweenTest, AnEndedTweensHandleDoesNotReachTheTweenThatTakesItsPlace) {
    const Tween ended = MoveX(1, 0.1f);
    Step(10);
    EXPECT_FALSE(ended.IsActive());

    // The state of the ended tween is used again by the next ones.
    const Tween next = MoveX(3, 1).OnComplete(Note('n'));
    const Sequence sequence = Tweens::NewSequence(object);
    // These calls go through the old handle while newer tweens are running. If they got through, a
    // move would stop, an x would be noted or a tween would loop.
    ended.Kill();
    ended.OnComplete(Note('x'));
    ended.SetLoops(3);
    Step(70);
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(notes, "n") << "the old handle reached neither tween";
    EXPECT_FALSE(sequence.IsActive());

    // A tween inside a sequence keeps its state while the sequence lives, though its own run has ended.
    float value = 0;
    const Tween inner = Ramp(value, 0.1f);
    Tweens::NewSequence(object).Append(inner).AppendInterval(1).OnComplete(Note('s'));
    Step(20);
    EXPECT_EQ(value, 1);
    // Made after the inner tween's own 0.1 seconds are over but while its sequence still runs, so
    // it must be given another state.
    MoveX(5, 0.2f);
    Step(60);
    EXPECT_EQ(notes, "ns");
    EXPECT_EQ(X(), 5);
}

} // namespace
} // namespace engine
