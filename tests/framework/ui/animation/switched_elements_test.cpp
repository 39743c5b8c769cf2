/*
 * Exercises small widgets that switch between two looks or play a short animation, mostly by
 * interrupting them: a repeated state, a new touch, a hide, a reuse from the pool. Each test
 * spawns its widget from JSON, triggers it, advances time by hand and reads the visible result,
 * such as alpha or scale. Callbacks write to a trace, and TakeTrace() returns what they wrote, so
 * a callback that should have been dropped shows up there.
 */
#include "framework/pool/default_pool.h"
#include "framework/shell/widgets/animated_settings_component.h"
#include "framework/state/statistics_data.h"
#include "framework/ui/elements/condition_ui_element.h"
#include "framework/ui/elements/switchable_by_input.h"
#include "framework/ui/widgets/animated_number_info_ui_element.h"
#include "support/framework_test.h"

namespace framework {
namespace {

using SwitchedElementTest = FrameworkTest;

TEST_F(SwitchedElementTest, TwoInversionsCancelInAGroup) {
    auto group = SpawnAs<SwitchableUiGroupElement>(R"({"CanvasGroup": {}, "Image": {},
        "SwitchableUiCanvasGroupElement": {}, "SwitchableUiImageElement": {"isInverse": true, "type": ["RaycastTarget"]},
        "SwitchableUiGroupElement": {"isInverse": true,
            "switchableUiElements": ["@:SwitchableUiCanvasGroupElement", "@:SwitchableUiImageElement"]}})");
    // The group inverts true to false for its members. The canvas group takes false as its dimmed
    // look, alpha 0.5, while the image inverts once more and ends up switched on.
    group->SwitchActivity(true);
    EXPECT_EQ(group->GetComponent<CanvasGroup>()->Alpha(), 0.5f);
    EXPECT_TRUE(group->GetComponent<Image>()->IsRaycastTarget());
}

TEST_F(SwitchedElementTest, APulseIsNotRestartedByTheSameState) {
    auto pulse = SpawnAs<SwitchableUiDynamicElement>(R"({"extends": "UI/Animations/Pulse"})");
    pulse->SwitchActivity(true);
    Run(1.35f);
    pulse->SwitchActivity(true);
    // No time passes between the repeated call and this check, so the scale must still be where
    // the running pulse had brought it.
    ExpectNear(pulse->GetSceneObject().LocalScale(), Vector3(1.08f));
    pulse->SwitchActivity(false);
    Run(0.45f);
    ExpectNear(pulse->GetSceneObject().LocalScale(), Vector3(1));
}

TEST_F(SwitchedElementTest, ANewTouchOrAHideCancelsTheSwitchBack) {
    auto element = SpawnAs<SwitchableByInputUiElement>(R"({"CanvasGroup": {}, "SwitchableUiCanvasGroupElement": {},
        "CommonInputReader": {}, "SwitchableByInputUiElement": {"switcher": "@", "inputReader": "@", "delayToShow": 1}})");
    // One full touch, down and up, followed by a wait; the alpha is 1 after the switch back and
    // 0.5 before it.
    const auto touchAndWait = [&](float seconds) {
        element->GetComponent<CommonInputReader>()->OnPointerDownEvent.Raise({});
        element->GetComponent<CommonInputReader>()->OnPointerUpEvent.Raise();
        Run(seconds);
        return element->GetComponent<CanvasGroup>()->Alpha();
    };
    element->Show();
    EXPECT_EQ(touchAndWait(1.1f), 1);
    EXPECT_EQ(touchAndWait(0.7f), 0.5f);
    // This touch came 0.7 seconds after the previous one. Now 1.4 seconds have passed since that
    // one, more than the delay of 1, so the alpha shows that the delay was started anew.
    EXPECT_EQ(touchAndWait(0.7f), 0.5f);
    element->Hide();
    // A switch back was still 0.3 seconds away when Hide() was called. Neither that one nor the
    // touch made here may bring the alpha back to 1.
    EXPECT_EQ(touchAndWait(2), 0.5f);
}

TEST_F(SwitchedElementTest, ConditionsNeedAllOrOne) {
    // The battles condition is met exactly at its target of 3, while the wins condition stays
    // below 10. One unmet condition is enough to fail the list, unless useOr is set.
    CommonStatisticsManagerData::BattlesCount->SetValue(3);
    const auto holds = [&](const std::string& useOr) {
        return SpawnAs<ConditionUiElement>(R"({"ConditionUiElement": {"currentConditions": [{"type": "None"},
            {"type": "WinsCount", "targetValue": 10}, {"type": "BattlesCount", "targetValue": 3}], "useOr": )" +
                                           useOr + "}}")
            ->IsCondition();
    };
    EXPECT_TRUE(holds("true"));
    EXPECT_FALSE(holds("false"));
}

TEST_F(SwitchedElementTest, AFloatingNumberCallsBackOnlyWhenItPlaysToItsEnd) {
    auto source = SpawnAs<AnimatedNumberInfoUiElement>(R"({"extends": "UI/Animations/FloatingNumber"})");
    source->Initialize("7", Color::White(), Note("first"));
    EXPECT_EQ(source->GetComponentInChildren<TextUniversal>()->Text(), "7");
    Run(0.3f);
    // Ends the number early: it vanishes at once, its callback is dropped, and the element goes
    // back to the pool.
    source->Dispose();
    EXPECT_EQ(source->GetComponent<CanvasGroup>()->Alpha(), 0);
    Run(1);
    auto reused = DefaultPoolManager::Instance()->GetContainer(source).GetObject({}, {}, {});
    // The rest of the test relies on source being the element taken out again; that is what could
    // let the old callback fire during the second run.
    ASSERT_TRUE(reused == source);
    source->Initialize("8", Color::White(), Note("second"));
    Run(1);
    EXPECT_EQ(TakeTrace(), "second");
    // One element served both numbers, so the pool has no second one.
    EXPECT_EQ(DefaultPoolManager::Instance()->GetContainer(source).Count(), 1);
}

TEST_F(SwitchedElementTest, ReopeningTheSettingsPanelCancelsItsClosing) {
    auto panel = SpawnAs<AnimatedSettingsComponent>(R"({"Image": {},
        "AnimatedSettingsComponent": {"buttonsRoot": "@B", "trackButton": "@B", "sfxButton": "@B", "tapticButton": "@B",
            "animatedShowButtons": ["@B"], "backgroundMask": "@", "background": "@", "scalingDuration": 0.3,
            "isDefaultOpen": true},
        "children": {"B": {"Button": {}, "SwitchableUiImage": {}}}})");
    const Ref<SceneObject> buttons = panel->GetSceneObject().Child(0);
    panel->Create();
    panel->SwitchSettingsAvailability();
    // Closing takes 0.3 seconds, so at 0.2 it is still under way when the panel is opened again.
    Run(0.2f);
    panel->SwitchSettingsAvailability();
    // This passes the moment at which the first closing would have ended and switched the buttons
    // off.
    Run(0.4f);
    EXPECT_TRUE(buttons->IsActiveSelf());
    ExpectNear(buttons->LocalScale(), Vector3(1));
    panel->Hide();
    Run(0.4f);
    EXPECT_FALSE(buttons->IsActiveSelf());
    EXPECT_EQ(panel->GetComponent<Image>()->FillAmount(), 0);
}

} // namespace
} // namespace framework
