/*
 * Checks which impulses reach the vibration motor, directly and through the two haptics panels,
 * and how repeated calls are locked. The fake motor lists what it was asked to play as text, with
 * the durations before "at" and the strengths after it. Loops and patterns are spread over time,
 * so those tests run frames and then count the entries.
 */
#include "app/composition.h"
#include "engine/ui/canvas.h"
#include "framework/runtime/multicall_locker.h"
#include "framework/shell/haptics/taptic_manager.h"
#include "framework/shell/haptics/taptic_test_screens.h"
#include "support/engine_test.h"
#include "support/fake_vibrator.h"

namespace framework {
namespace {

using testing::ElementsAre;

class HapticsTest : public EngineTest {
protected:
    HapticsTest() { app::Compose(); }

    static TapticManager& Taptics() { return *TapticManager::Instance(); }
    void TapOn(const Ref<SceneObject>& object, Vector3 offset = {}) {
        // The offset is added after the conversion, so it is measured on the screen and not in the
        // world.
        Tap(object->GetComponentInParent<Canvas>()->WorldToScreen(object->Position()) + Vector2(offset));
    }

    // Member initializers run before the constructor's body, so the fake is already provided when
    // Compose is called.
    FakeVibrator& _motor = Provide<Vibrator, FakeVibrator>();
};

TEST_F(HapticsTest, ImpulsesReachTheMotorWhileSwitchedOn) {
    // Haptics start switched on. This turns them off, so the Heavy impulse leaves no entry, and
    // the second switch turns them on again.
    Taptics().SwitchTapticAvailability();
    Taptics().Impact(ImpactFeedback::Heavy);
    Taptics().SwitchTapticAvailability();
    for (ImpactFeedback kind : {ImpactFeedback::Failure, ImpactFeedback::Selection, ImpactFeedback::None})
        Taptics().Impact(kind);
    // The strength comes first and the duration second, hence "35 at 200". None adds no entry,
    // which leaves three in all.
    Taptics().CustomImpact(200, 35);
    EXPECT_THAT(_motor.played, ElementsAre("[0, 40, 20, 40, 20, 80, 20, 20] at [0, 120, 0, 120, 0, 255, 0, 40]",
                                           "20 at 40", "35 at 200"));
}

TEST_F(HapticsTest, OldAndUnknownSystemsAreNotSupported) {
    // The first system is too old, and the others have no API number that could be read.
    for (const char* description : {"Android OS 7.1 / API-25 (build)", "Linux 6.1.0-amd64", "Linux", "API-"}) {
        _motor.description = description;
        EXPECT_FALSE(AndroidTapticInvoker().IsSupported()) << description;
    }
    // The motor keeps the last description, "API-", so these calls meet an unsupported system.
    // Only one entry results, and it has no strengths.
    Taptics().Impact(ImpactFeedback::Light);
    Taptics().Vibrate();
    AndroidTapticInvoker().Impact(ImpactFeedback::Light);
    EXPECT_THAT(_motor.played, ElementsAre("[0, 20] at []"));
}

TEST_F(HapticsTest, AKindHasOneLoop) {
    const LoopImpactInfo loop{ImpactFeedback::Medium, 0.2f};
    Taptics().StartImpactLoop(loop);
    // The second start of the same kind must not add a loop beside the first. If it did, one stop
    // would leave a loop running through the next half second and raise the count.
    Taptics().StartImpactLoop(loop);
    Run(0.5f);
    Taptics().StopImpactLoop(loop);
    Run(0.5f);
    EXPECT_EQ(_motor.played.size(), 4u);
}

TEST_F(HapticsTest, APatternPlaysOneElementAFrame) {
    ComplexTapticInfo pattern;
    // The second element has no delay but still waits for the next frame. The third comes half a
    // second later, so it is missing after 0.45 seconds and there after 0.55.
    pattern.Elements = {{0}, {0}, {0.5f}};
    Taptics().Play(&pattern);
    EXPECT_EQ(_motor.played.size(), 1u);
    Run(0.45f);
    EXPECT_EQ(_motor.played.size(), 2u);
    Run(0.1f);
    EXPECT_EQ(_motor.played.size(), 3u);
}

TEST_F(HapticsTest, ThePanelsPlayWhatIsTouched) {
    Spawn(R"({ "EventSystem": {} })");
    const auto demo = Instantiate(Load<SceneObject>("UI/Haptics/Demo"));
    Step();
    TapOn(demo->Find("Impulses")->Child(2));
    TapOn(demo->Find("Custom"));
    // Takes the entries and empties the list, so the counts for the next panel start from zero.
    EXPECT_THAT(std::exchange(_motor.played, {}), ElementsAre("[0, 80] at [0, 255]", "40 at 120"));
    demo->DestroyNow();

    const auto composer = Instantiate(Load<SceneObject>("UI/Haptics/Composer"));
    Step();
    // The spots are tapped out of order and the middle one twice. Playback then gives one impulse
    // in the first half second and two by the end of the full second.
    for (float x : {120.0f, -120.0f, 0.0f, 0.0f})
        TapOn(composer->Find("Timeline"), {x, 0, 0});
    TapOn(composer->Find("Play"));
    Run(0.5f);
    EXPECT_EQ(_motor.played.size(), 1u);
    Run(0.5f);
    EXPECT_EQ(_motor.played.size(), 2u);
}

TEST_F(HapticsTest, ALockedKeyIsRefusedForItsRealTime) {
    // Game time stands still, so the locks below can only run out by real time.
    Time::SetScale(0);
    using MulticallLockerUtils::TryPlay;
    // An empty key or a duration of zero never locks, so a second try right after the first
    // succeeds too.
    for (const MulticallInfo& unlockable : {MulticallInfo{"", 5}, MulticallInfo{"instant", 0}})
        EXPECT_TRUE(TryPlay(unlockable) && TryPlay(unlockable));

    EXPECT_TRUE(TryPlay({"coin", 0.1f}));
    EXPECT_TRUE(TryPlay({"other", 0.1f}));
    Step(4);
    // Four frames are shorter than the lock. This refused try does not renew it, otherwise the try
    // four frames later would fail as well.
    EXPECT_FALSE(TryPlay({"coin", 0.1f}));
    Step(4);
    EXPECT_TRUE(TryPlay({"coin", 0.1f}));
}

} // namespace
} // namespace framework
