/*
 * The tests build small screens from JSON and follow them through create, initialize, show and
 * hide. They check which child components are called and in what order, how animators and clip
 * events mark the end of a phase, how control elements wait for one another, and how conditions
 * and states switch objects. Most go through Make, which creates the visual once under the main
 * canvas, and Show, which initializes it before showing. Calls to the witnesses end up in one
 * shared list, while the other tests read alpha and active flags at chosen moments.
 */
#include "framework/player/statistics_manager.h"
#include "framework/scene_kit/feedback/animation_event_handlers.h"
#include "framework/ui/conditions/state_switcher.h"
#include "framework/ui/screens/screen_control_elements.h"
#include "sample_screens.h"

namespace framework {
namespace {

using testing::ElementsAre;

AppStatic<std::vector<std::string>> Calls;

// Writes each call that it gets, with its object's name, into the one shared list, so the order
// between different objects can be compared as well.
class Witness : public Component, public IScreenComponent {
    float Order() const override { return _order; }
    void Create() override { Calls->push_back("create " + Name()); }
    void Initialize(const ShowInfoPtr&) override { Calls->push_back("initialize " + Name()); }
    void Show() override { Calls->push_back("show " + Name()); }
    void Hide() override { Calls->push_back("hide " + Name()); }

    float _order = 0;

    // Describing the private field is what lets a test's JSON set it as "order".
    BOOST_DESCRIBE_CLASS(Witness, (Component), (), (), (_order))
};

// Holds a state switcher so that a test can fill it from JSON and apply states by hand.
class StateLamp : public Component {
public:
    StateSwitcher<GameState> States;

    BOOST_DESCRIBE_CLASS(StateLamp, (Component), (States), (), ())
};

class CanvasVisualTest : public SampleScreensTest {
protected:
    CanvasVisualTest() { Service<TypeRegistry>().Add<Witness, StateLamp>(); }

    // Expects a template whose root has a component derived from CanvasVisualBase, such as
    // ScreenBase. Create runs here once, so a test may show and hide the visual repeatedly without
    // repeating it.
    void Make(std::string templateText) {
        _visual =
            Spawn(std::move(templateText), &Screens().MainCanvas()->GetSceneObject())->GetComponent<CanvasVisualBase>();
        _visual->Create();
    }

    void Show() {
        _visual->Initialize(std::make_shared<ScreenBaseShowInfo>());
        _visual->Show();
    }

    Ref<SceneObject> Child(std::string_view path) const { return _visual->GetSceneObject().Find(path); }
    // Only a full alpha counts, so an element that is still fading is not revealed yet.
    bool IsRevealed(std::string_view path) const { return Child(path)->GetComponent<CanvasGroup>()->Alpha() == 1; }

    Ref<CanvasVisualBase> _visual;
};

// "b" comes first in the hierarchy, yet "a" is called first because its order is 0 against 1. The
// inactive witness gets no calls, and the second Show and second HideScreen add none.
TEST_F(CanvasVisualTest, ComponentsAreCalledInTheirOrder) {
    Make(R"({"Canvas": {}, "ScreenBase": {}, "children": {
        "b": {"Witness": {"order": 1}}, "a": {"Witness": {}}, "off": {"active": false, "Witness": {}}}})");
    Show();
    _visual->Show();
    _visual->HideScreen();
    _visual->HideScreen();
    EXPECT_THAT(*Calls, ElementsAre("create a", "create b", "initialize a", "initialize b", "show a", "show b",
                                    "hide a", "hide b"));
}

// Three calls come from spawning, one from switching the object off, and three more from switching
// it on again.
TEST_F(CanvasVisualTest, ACallerCreatesItsComponentsAnewAfterEachHide) {
    const auto object = Spawn(R"({"name": "w", "ScreenComponentCallerBehaviour": {"isAutomatic": true,
                                  "caller": {"root": "@"}}, "children": {"a": {"Witness": {}}}})");
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_THAT(*Calls,
                ElementsAre("create a", "initialize a", "show a", "hide a", "create a", "initialize a", "show a"));
}

// The hide lasts as long as the "Out" state, whose clip takes 0.4 seconds: after 0.3 the screen is
// still hiding, after 0.6 it is gone.
TEST_F(CanvasVisualTest, AnAnimatorEndsTheHideByLeavingItsState) {
    Make(R"({"Canvas": {}, "ScreenBase": {"animators": ["@"]}, "Animator": {
        "graph": {"class": "AnimatorGraph", "layers": {"Base": {"states": {
            "Idle": {}, "In": {"when": "Show"},
            "Out": {"when": "Hide", "next": "Idle", "clip": {"class": "AnimationClip", "length": 0.4}}}}}},
        "behaviours": {"Out": ["StateMachineCustomBehaviour"]}}})");
    Show();
    _visual->HideScreen(ScreenBaseHideInfo{});
    Run(0.3f);
    EXPECT_TRUE(_visual->IsHiding());

    // Ends the hide early, while the animator is still in "Out". Running a whole second after the
    // next Show proves that the end of the interrupted hide doesn't take the screen away again.
    _visual->CompleteHide();
    Show();
    Run(1);
    EXPECT_TRUE(IsSeen(_visual));
    _visual->HideScreen(ScreenBaseHideInfo{});
    Run(0.6f);
    EXPECT_FALSE(_visual->IsActive());
}

TEST_F(CanvasVisualTest, AClipTellsAnAnimatedCoverWhenItIsComplete) {
    Make(R"({"Canvas": {}, "AnimationTransitionPopup": {"animators": ["@"]},
        "AnimationGroupEventHandler": {"handlers": ["@Keys"]},
        "children": {"Keys": {"AnimationKeysEventHandler": {"infos": {"Covered": "CommonTransitionAnimationShowed"}}}},
        "Animator": {"graph": {"class": "AnimatorGraph", "layers": {"Base": {"states": {
            "Idle": {}, "Out": {"when": "Hide", "next": "Idle"},
            "In": {"when": "Show", "clip": {"class": "AnimationClip", "length": 1, "loop": true,
                                            "events": [[0.1, "Other"], [0.5, "Covered"]]}}}}}},
            "behaviours": {"Out": ["StateMachineCustomBehaviour"]}}})");
    const auto cover = _visual.As<AnimationTransitionPopup>();
    const auto keys = Child("Keys")->GetComponent<AnimationEventHandler>();
    // The clip passes "Covered" at 0.5 seconds while the handler is locked, and the event is
    // dropped, not kept for later.
    keys->IsLocked = true;
    Show();
    Run(0.8f);
    keys->IsLocked = false;
    // This reaches 1.3 seconds, so the second loop has passed only "Other", at 1.1. "Covered"
    // comes round at 1.5, within the next run.
    Run(0.5f);
    EXPECT_FALSE(cover->IsShowed());
    Run(0.4f);
    EXPECT_TRUE(cover->IsShowed());
}

TEST_F(CanvasVisualTest, ControlElementsWaitForEachOtherAlsoWhenShownDuringTheirHide) {
    Make(R"({"Canvas": {}, "ScreenBase": {"controlElements": ["@Last", "@Second", "@First"]}, "children": {
        "First": {"CanvasGroup": {}, "TweenScaleScreenControlElement": {"showDuration": 0.5}},
        "Second": {"CanvasGroup": {}, "Animator": {}, "AnimatedScreenControlElement": {"animator": "@.",
            "waitElements": ["@First"], "showDelay": 0.2, "additionalShowDelay": 1, "hideDuration": 0.3}},
        "Last": {"CanvasGroup": {}, "ScreenControlElementBase": {"waitElements": ["@Second"]}}}})");
    // The second round shows the screen right after HideScreen, with no frame in between, and has
    // to keep the same times.
    for (int round = 0; round < 2; ++round) {
        Show();
        Run(0.6f);
        EXPECT_TRUE(IsRevealed("First"));
        EXPECT_FALSE(IsRevealed("Second"));
        Run(0.25f);
        EXPECT_TRUE(IsRevealed("Second") && IsRevealed("Last"));
        _visual->HideScreen();
    }

    Run(1);
    // With First inactive, Second has nothing to wait for and adds its additional delay: 0.2 + 1 =
    // 1.2 seconds, between the checks at 1.1 and 1.3.
    Child("First")->GetComponent<ScreenControlElementBase>()->SetIsActive(false);
    Show();
    Run(1.1f);
    EXPECT_FALSE(IsRevealed("First") || IsRevealed("Second") || IsRevealed("Last"));
    Run(0.2f);
    EXPECT_TRUE(IsRevealed("Second") && IsRevealed("Last"));
}

// No conditions means on. Novice is the reverse of "at least 3 battles", so it is on at 2 and off
// at 3. AtHome needs both of its conditions at once.
TEST_F(CanvasVisualTest, ConditionsAreFollowedWhileTheScreenIsShown) {
    Make(R"({"Canvas": {}, "ScreenBase": {}, "children": {
        "Always": {"CommonConditionUiComponent": {}},
        "Novice": {"CommonConditionUiComponent": {"conditions": [
            {"class": "BattlesCountCondition", "minValue": 3, "isRevert": true}]}},
        "AtHome": {"CommonConditionUiComponent": {"conditions": [
            {"class": "CurrentScreenCondition", "screenType": "HomeScreen"}, {"class": "NestingIndexCondition"}]}}}})");
    const auto isOn = [&](std::string_view path) { return Child(path)->IsActiveSelf(); };
    CommonStatisticsManagerData::BattlesCount->SetValue(2);
    Show();
    EXPECT_TRUE(isOn("Always") && isOn("Novice"));
    EXPECT_FALSE(isOn("AtHome"));
    CommonStatisticsManagerData::BattlesCount->SetValue(3);
    EXPECT_FALSE(isOn("Novice"));

    Screens().ShowScreen<MapScreen>();
    EXPECT_FALSE(isOn("AtHome")) << "a subclass does not match";
    Screens().ShowScreen<HomeScreen>();
    Settle();
    EXPECT_TRUE(isOn("AtHome"));
    // HomeScreen is still the current screen, but the popup raises the nesting index and the
    // second condition fails.
    Screens().ShowPopup<FirstPopup>();
    EXPECT_FALSE(isOn("AtHome"));

    // Closing the popup would make both conditions true again, so AtHome staying off shows that a
    // hidden screen has stopped following them.
    _visual->HideScreen();
    Screens().HidePopup<FirstPopup>();
    EXPECT_FALSE(isOn("AtHome"));
}

// Both entries are for Menu, and only A, the first, ends up on. A state without an entry, such as
// Game here, switches A off again.
TEST_F(CanvasVisualTest, AStateSwitcherShowsOnlyTheFirstEntryOfItsState) {
    const auto lamp = Spawn(R"({"StateLamp": {"states": {"infos": [
        {"state": "Menu", "value": {"switchable": "@A"}}, {"state": "Menu", "value": {"switchable": "@B"}}]}},
        "children": {"A": {"SwitchableUiGoElement": {"gameObjectsSwitcher": {"enabledGameObjects": ["@."]}}},
                     "B": {"SwitchableUiGoElement": {"gameObjectsSwitcher": {"enabledGameObjects": ["@."]}}}}})");
    lamp->GetComponent<StateLamp>()->States.ApplyState(GameState::Menu);
    EXPECT_TRUE(lamp->Find("A")->IsActiveSelf());
    EXPECT_FALSE(lamp->Find("B")->IsActiveSelf());
    lamp->GetComponent<StateLamp>()->States.ApplyState(GameState::Game);
    EXPECT_FALSE(lamp->Find("A")->IsActiveSelf());
}

} // namespace
} // namespace framework
