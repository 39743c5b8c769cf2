/*
 * Checks the tween steps and the elements and sequences that play them, mostly frame by frame. A
 * step is written as JSON settings; a DynamicUiElement turns its settings into tweens, and a
 * DynamicUiElementsSequence or a show and hide pair plays several elements together. The fixture
 * offers two setups: four clocks whose scale tells how long each has been playing, and a single
 * element with one step under test. Sixty calls of Step() make one second, so Step(30) is half of
 * a one-second step.
 */
#include "engine/ui/image.h"
#include "framework/ui/animation/dynamic_show_hide_ui_elements_sequence.h"
#include "framework/ui/animation/look_steps.h"
#include "framework/ui/animation/pose_steps.h"
#include "framework/ui/animation/timed_steps.h"
#include "framework/ui/elements/size_delta_step.h"
#include "support/framework_test.h"

namespace framework {
namespace {

constexpr auto Hidden = AnimationTargetValueType::Start, Shown = AnimationTargetValueType::Target;

class UiAnimationTest : public FrameworkTest {
protected:
    /// The children A to D each scale from 0 to 1 in a second, which makes their scale a clock.
    Ref<SceneObject> SpawnClocks(const std::string& components) {
        // The resting scale of 0.5 differs from both ends of the animation, so a clock that reads
        // 0.5 before time has passed has not been touched.
        AddContent("Clock.prefab", R"({"scale": 0.5, "DynamicUiElementsSequence": {},
            "DynamicUiElement": {"animationsSettings": [{"class": "ScaleUiTweenSettings", "duration": 1}]}})");
        // Kept in root because ExpectClocks() reads the children from there. The components text
        // must not be empty, as a comma follows it.
        return root = Spawn("{" + components + R"(, "children": {"A": {"extends": "Clock"}, "B": {"extends": "Clock"},
            "C": {"extends": "Clock"}, "D": {"extends": "Clock"}}})");
    }
    void ExpectClocks(const std::vector<float>& readings) {
        // Readings belong to A, B, C and D in that order; a shorter list leaves the remaining
        // clocks unchecked.
        for (int i = 0; i < std::ssize(readings); ++i)
            EXPECT_NEAR(root->Child(i)->LocalScale().x, readings[i], 0.001f) << root->Child(i)->Name();
    }
    Ref<DynamicUiElement> SpawnStep(const std::string& step, const std::string& more = "") {
        // The step text joins an object that already has a duration of 1. The extra text follows
        // the closed settings array, so it must begin with a comma if it is given. The canvas
        // group and the image are there for steps that need them.
        return SpawnAs<DynamicUiElement>(R"({"position": [1, 2, 3], "CanvasGroup": {}, "Image": {},
            "children": {"Far": {"position": [9, 0]}},
            "DynamicUiElement": {"animationsSettings": [{"duration": 1, )" +
                                         step + "}]" + more + "}}");
    }

    Ref<SceneObject> root;
};

TEST_F(UiAnimationTest, DelaysOfParallelStepsAddUpUnlessTheStepIsAWait) {
    SpawnClocks(R"("DynamicUiElement": {"animationsSettings": [
        {"class": "DelayUiTweenSettings", "delay": 0.5},
        {"class": "ScaleUiTweenSettings", "target": "@A", "duration": 1, "delay": 0.1},
        {"class": "ScaleUiTweenSettings", "target": "@B", "duration": 1, "delay": 0.1},
        {"class": "ScaleUiTweenSettings", "target": "@C", "duration": 1, "delay": 0.1, "sequenceType": "Successively"},
        {"class": "ScaleUiTweenSettings", "target": "@D", "duration": 9, "sequenceType": "None"}]})")
        ->GetComponent<DynamicUiElement>()
        ->StartAnimation(Hidden, Shown, Note("done"));
    Step(30);
    // A starts at 0.1 and B at 0.1 + 0.1 = 0.2, so after half a second they read 0.4 and 0.3. The
    // separate wait of 0.5 does not push them back. D never plays, but it has been set to its
    // start value.
    ExpectClocks({0.4f, 0.3f, 0, 0});
    Step(60);
    // C follows the longest of the steps before it: B ends at 1.2, and with its own delay C starts
    // at 1.3 and reads 0.2 at 1.5 seconds.
    ExpectClocks({1, 1, 0.2f, 0});
    // C ends at 2.3 seconds, which is step 138. This brings the count to 137, one short of the
    // end, so the callback must still be silent.
    Step(47);
    EXPECT_EQ(TakeTrace(), "");
    Step();
    EXPECT_EQ(TakeTrace(), "done");
}

TEST_F(UiAnimationTest, ParallelElementsShareTheirStartAndEachWaitsTheCommonDelay) {
    auto sequence = SpawnClocks(R"("DynamicUiElementsSequence": {"sequenceInfo": {"commonDelay": 0.2, "elementInfos": [
        "@A", "@B", {"animationTween": "@C", "sequenceType": "Successively"},
        {"animationTween": "@D", "sequenceType": "None"}]}})")
                        ->GetComponent<DynamicUiElementsSequence>();
    sequence->AnimateShow();
    // The elements that take part are set to their start at once, even C, whose turn comes later.
    // D is left out and keeps its resting scale.
    ExpectClocks({0, 0, 0, 0.5f});
    Step(30);
    // A and B both start after the common delay of 0.2; unlike the delays of single steps, it does
    // not add up between parallel elements.
    ExpectClocks({0.3f, 0.3f, 0, 0.5f});
    Step(60);
    // A and B end at 1.2 and C waits another 0.2, so it starts at 1.4 and reads 0.1 at 1.5
    // seconds.
    ExpectClocks({1, 1, 0.1f, 0.5f});
    sequence->AnimateHide();
    Step(30);
    // Hiding starts from the fully shown look, so C has jumped from 0.1 to 1 and waits for its
    // turn. A and B are already halfway, which shows that the common delay does not hold up the
    // hide.
    ExpectClocks({0.5f, 0.5f, 1, 0.5f});
}

TEST_F(UiAnimationTest, AnEndlessShowIsAwaitedUntilItIsCancelled) {
    auto sequence = SpawnClocks(R"("DynamicUiElementsSequence": {"showLoopsCount": -1,
        "sequenceInfo": {"elementInfos": ["@A"]}})")
                        ->GetComponent<DynamicUiElementsSequence>();
    const Task show = sequence->AnimateShowTask();
    Step(150);
    // A loop count of -1 repeats without end: 150 steps are 2.5 seconds, the middle of the third
    // loop.
    ExpectClocks({0.5f});
    EXPECT_FALSE(show.IsDone());
    const Task hide = sequence->AnimateHideTask();
    // One second takes 60 steps; the other two are spare.
    Step(62);
    EXPECT_TRUE(show.IsCancelled());
    EXPECT_TRUE(hide.IsDone() && !hide.IsCancelled());
}

class PairHolder : public Component {
public:
    DynamicShowHideUiElementsSequence Pair;

    // The pair must be described as a member, or the JSON could not fill it.
    BOOST_DESCRIBE_CLASS(PairHolder, (Component), (Pair), (), ())
};

TEST_F(UiAnimationTest, APairDropsWhatItInterruptsAndPlaysItsHideSequenceForwards) {
    Service<TypeRegistry>().Add<PairHolder>();
    auto& pair = SpawnClocks(R"("PairHolder": {"pair": {"showAnimation": "@A", "hideAnimation": "@B"}})")
                     ->GetComponent<PairHolder>()
                     ->Pair;
    // Before Create() there is nothing to play, yet the callback runs at once, so a caller that
    // waits for it is not left hanging.
    pair.Show(Note("uncreated"));
    EXPECT_EQ(TakeTrace(), "uncreated");
    pair.Create();
    // Create() puts the show animation into its hidden look and leaves the hide animation alone.
    ExpectClocks({0, 0.5f});
    pair.Hide(Note("hidden"));
    Step(30);
    // A is set to its shown look while B runs upwards from 0: 0.5 is the halfway point here, not
    // the resting scale.
    ExpectClocks({1, 0.5f});
    pair.Show(Note("shown"));
    // Showing interrupts the hide, so both clocks go back to 0 and the callback of the hide is
    // dropped, as the trace below confirms.
    ExpectClocks({0, 0});
    Run(2);
    EXPECT_EQ(TakeTrace(), "shown");
    // Forced, the hide skips to its end: the callback has already run on return and B stands at 1.
    pair.Hide(Note("forced"), true);
    EXPECT_EQ(TakeTrace(), "forced");
    ExpectClocks({1, 1});
}

TEST_F(UiAnimationTest, AnElementCanBeRestartedByItsOwnCallback) {
    auto element = SpawnStep(R"("class": "ScaleUiTweenSettings")");
    // This subscriber comes before Animate() and is never heard, though the one added after the
    // inner Animate() is. To hear the end of a run, subscribe after starting it.
    element->OnSequenceCompleteEvent.Add(Note("early"));
    element->Animate(Shown, [&] {
        element->Animate(Hidden);
        element->OnSequenceCompleteEvent.Add(Note("second"));
    });
    element->StopAnimating(true);
    // Stopping with true completes the run and calls the callback, which starts a new run. The
    // element must still count as running, so the stop must not clear that state after the
    // callback.
    EXPECT_TRUE(element->IsRunning());
    Run(1.1f);
    EXPECT_EQ(TakeTrace(), "second");
    EXPECT_FALSE(element->IsRunning());
}

TEST_F(UiAnimationTest, MovesPassThroughTheirMiddleAndReachTheirEnd) {
    // The element stands at (1, 2, 3), so a part left at those values was not driven by the step.
    // Without a reset a move starts there and is at half of it midway. InQuad gives 0.5 * 0.5 * 8
    // = 2, and an unset ease stays at the start. A bezier height of 4 lifts the middle by 2. The
    // path spends equal time on both legs, though they are 1 and 9 long. Far is a child and would
    // move along, so its position, 1 + 9 = 10, must be taken before the move begins.
    const struct {
        std::string step;
        Vector3 middle, end;
    } cases[] = {
        {R"("class": "AnchoredMoveUiTweenSettings", "endValue": [8, 8], "axisConstraint": "X")", {4, 2, 3}, {8, 2, 3}},
        {R"("class": "LocalMoveUiTweenSettings", "isResetOnStart": false)", {0.5f, 1, 1.5f}, {0, 0, 0}},
        {R"("class": "WorldMoveUiTweenSettings", "endValue": [8, 0], "ease": "InQuad")", {2, 0, 0}, {8, 0, 0}},
        {R"("class": "WorldMoveUiTweenSettings", "endValue": [8, 0], "ease": "Unset")", {0, 0, 0}, {0, 0, 0}},
        {R"("class": "BezierMoveWorldUiTweenSettings", "endValue": [8, 0],
            "heightInfoShow": {"type": "AddUp", "height": 4})",
         {4, 2, 0},
         {8, 0, 0}},
        {R"("class": "AnchoredPathMoveUiTweenSettings", "path": [[0, 0], [1, 0], [1, 9]])", {1, 0, 3}, {1, 9, 3}},
        {R"("class": "PointMoveUiTweenSettings", "startPoint": "@", "endPoint": "@Far")", {5.5f, 2, 3}, {10, 2, 3}},
    };
    for (const auto& [step, middle, end] : cases) {
        SCOPED_TRACE(step);
        auto element = SpawnStep(step);
        element->StartAnimation(Hidden, Shown);
        Step(30);
        ExpectNear(element->Position(), middle);
        Step(30);
        ExpectNear(element->Position(), end);
    }
}

TEST_F(UiAnimationTest, LookStepsRunBetweenTheirTwoValues) {
    using Reading = float (*)(Image&);
    // Each case starts from 0 and runs evenly, so the expected middle is simply half of the end
    // value.
    const std::tuple<std::string, Reading, float> cases[] = {
        {R"("class": "ColorUiTweenSettings", "startColor": "#000000", "endColor": "#ff0000")",
         [](Image& image) { return image.GetColor().r; }, 1},
        {R"("class": "FillAmountUiTweenSettings", "endValue": 0.8)", [](Image& image) { return image.FillAmount(); },
         0.8f},
        {R"("class": "SizeDeltaUiTweenSettings", "endValue": [40, 60])",
         [](Image& image) { return image.GetRectTransform().SizeDelta().y; }, 60},
        {R"("class": "LocalRotationUiTweenSettings", "endValue": [0, 0, 80])",
         [](Image& image) { return image.GetSceneObject().EulerAngles().z; }, 80},
    };
    for (const auto& [step, read, end] : cases) {
        SCOPED_TRACE(step);
        const Ref<DynamicUiElement> element = SpawnStep(step);
        Image& image = *element->GetComponent<Image>();
        element->StartAnimation(Hidden, Shown);
        Run(0.5f);
        EXPECT_NEAR(read(image), end / 2, 0.01f);
        // Runs half a second past the end, which shows that the value stays there.
        Run(1);
        EXPECT_NEAR(read(image), end, 0.01f);
        element->ForceSetTargetValue(Hidden);
        EXPECT_NEAR(read(image), 0, 0.01f);
    }
}

TEST_F(UiAnimationTest, AFadedGroupTakesTouchesUntilItIsHidden) {
    auto element = SpawnStep(R"("class": "FadeUiTweenSettings", "hideDuration": 0.5)");
    auto group = element->GetComponent<CanvasGroup>();
    element->StartAnimation(Shown, Hidden);
    // The hide has its own duration of 0.5 seconds, or 30 steps. After 29 the group is almost
    // invisible but must still take touches.
    Step(29);
    EXPECT_TRUE(group->BlocksRaycasts());
    Step();
    EXPECT_FALSE(group->BlocksRaycasts());
    element->ForceSetTargetValue(Shown);
    EXPECT_TRUE(group->BlocksRaycasts());
}

TEST_F(UiAnimationTest, AOneTimeStepActsOnlyAtTheEndOfAPlayedShow) {
    auto element = SpawnStep(R"("class": "SwitchActivityUiTweenSettings", "delay": 0.5)");
    // Played towards hidden, the step must do nothing; the element is still active when the show
    // is checked.
    element->StartAnimation(Shown, Hidden);
    Run(2);
    element->StartAnimation(Hidden, Shown);
    // The delay of 0.5 and the duration of 1 make 90 steps, so the object must still be active
    // after 89 and go inactive with the next.
    Step(89);
    EXPECT_TRUE(element->GetSceneObject().IsActiveSelf());
    Step();
    EXPECT_FALSE(element->GetSceneObject().IsActiveSelf());
}

TEST_F(UiAnimationTest, ExtensionsChangeTheStepsThatExist) {
    // The first extension gives the only step an end of x = 7. The second names index 1, where
    // there is no step, and the third is meant for a punch; neither may disturb the move.
    auto element = SpawnStep(R"("class": "LocalMoveUiTweenSettings")", R"(, "exts": [
        {"class": "MoveRandomEndDynamicExt", "startValue": {"x": 7}}, {"class": "MoveRandomEndDynamicExt", "index": 1},
        "AnchorPunchDynamicUiElementExt"])");
    element->Animate(Shown).Complete();
    ExpectNear(element->Position(), {7, 0, 0});
}

TEST_F(UiAnimationTest, EachKindMakesTheStepNamedForItAndDerivedKindsShareTheirBasesStep) {
    using IsStep = bool (*)(IUiAnimationTween*);
    // A dynamic_cast also accepts derived classes, so an entry may name a shared base, as the two
    // kinds of move do.
    const auto is = []<class Step>() -> IsStep {
        return [](IUiAnimationTween* step) { return dynamic_cast<Step*>(step) != nullptr; };
    };
    const std::pair<std::string, IsStep> cases[] = {
        {"ColorUiTweenSettings", is.operator()<ColorUiAnimationTween>()},
        {"FadeUiTweenSettings", is.operator()<FadeUiAnimationTween>()},
        {"FillAmountUiTweenSettings", is.operator()<FillAmountUiAnimationTween>()},
        {"ScaleUiTweenSettings", is.operator()<ScaleUiAnimationTween>()},
        {"LocalRotationUiTweenSettings", is.operator()<LocalRotationUiAnimationTween>()},
        {"ShakeRotationUiTweenSettings", is.operator()<ShakeRotationUiAnimationTween>()},
        {"SizeDeltaUiTweenSettings", is.operator()<SizeDeltaUiAnimationTween>()},
        {"DelayUiTweenSettings", is.operator()<DelayUiAnimationTween>()},
        {"AnchoredPunchUiTweenSettings", is.operator()<AnchoredPunchUiAnimationTween>()},
        {"LocalMoveUiTweenSettings", is.operator()<MoveUiAnimationTween>()},
        {"BezierMoveWorldUiTweenSettings", is.operator()<MoveUiAnimationTween>()},
        {"AnchoredSpreadOutUiTweenSettings", is.operator()<SpreadOutUiAnimationTween>()},
        {"SwitchActivityUiTweenSettings", is.operator()<OneTimePlayUiAnimationTween>()},
    };
    for (const auto& [kind, isItsStep] : cases) {
        SCOPED_TRACE(kind);
        const Ref<DynamicUiElement> element = SpawnStep(R"("class": ")" + kind + R"(")");
        // Builds the tweens without playing them; the element owns them, so the pointer taken
        // below is good only while the element lives.
        element->Setup();
        ASSERT_EQ(element->AnimationTweens().size(), 1u);
        IUiAnimationTween* step = element->AnimationTweens()[0].get();
        EXPECT_TRUE(isItsStep(step));
        // Checks the opposite direction for one type: no other kind may produce a scale step.
        EXPECT_EQ(dynamic_cast<ScaleUiAnimationTween*>(step) != nullptr, kind == "ScaleUiTweenSettings");
    }
}

TEST_F(UiAnimationTest, AStepWithoutItsComponentIsRefusedAtLoad) {
    // The object has no CanvasGroup, which a fade needs, and this must come out when the content
    // is spawned rather than when the fade is played.
    EXPECT_THROW(Spawn(R"({"DynamicUiElement": {"animationsSettings": ["FadeUiTweenSettings"]}})"), ContentError);
}

TEST_F(UiAnimationTest, TheShippedAnimationsEndInTheRestingLook) {
    for (std::string name :
         {"Fade", "PopIn", "Punch", "SlideFromTop", "SlideFromBottom", "SlideFromLeft", "SlideFromRight"}) {
        SCOPED_TRACE(name);
        auto sequence = SpawnAs<DynamicUiElementsSequence>(R"({"extends": "UI/Animations/)" + name + "\"}");
        sequence->AnimateShow(Note("done"));
        // Also sets a limit for the shipped content: each show has to finish within half a second,
        // and exactly once.
        Run(0.5f);
        EXPECT_EQ(TakeTrace(), "done");
        // The look at the end must be neutral, or a widget using the animation would stay shifted,
        // scaled or faint after it has appeared.
        ExpectNear(sequence->Position(), {});
        ExpectNear(sequence->GetSceneObject().LocalScale(), Vector3(1));
        EXPECT_EQ(sequence->GetComponent<CanvasGroup>()->Alpha(), 1);
    }
}

} // namespace
} // namespace framework
