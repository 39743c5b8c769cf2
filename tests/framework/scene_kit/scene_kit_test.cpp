/*
 * Exercises small scene helpers: a switcher and an impact with memory, components that move
 * objects, canvas conversions and a pointer reader. Most checks compare transforms or a trace, a
 * string to which callbacks append marks, so a single comparison covers both how often and in what
 * order they ran. The input tests share one reader, which Start spawns and initialises before
 * fingers are pressed, moved and lifted.
 */
#include "framework/scene_kit/feedback/animation_event_handlers.h"
#include "framework/scene_kit/game_objects_switcher.h"
#include "framework/scene_kit/input/common_input_reader.h"
#include "framework/scene_kit/mono_behaviour_utils.h"
#include "framework/scene_kit/movers.h"
#include "support/framework_test.h"

namespace framework {
namespace {

using SceneKitTest = FrameworkTest;

struct Lamp : Component {
    GameObjectsSwitcher switcher;
    GameImpactInfo impact;
    // Describing the members lets the JSON fill them by these names. The type must also be added
    // to the TypeRegistry before an object that uses it is spawned.
    BOOST_DESCRIBE_CLASS(Lamp, (Component), (switcher, impact), (), ())
};

TEST_F(SceneKitTest, ASwitcherAppliesOnlyAChangeAndAnImpactOnlyOutsideItsLock) {
    Service<TypeRegistry>().Add<Lamp>();
    Ref<Lamp> lamp = SpawnAs<Lamp>(R"({"children": {"Bulb": {}}, "Lamp": {
        "switcher": {"disabledGameObjects": ["@Bulb"]}, "impact": {"taptic": "Heavy", "multicall": {"key": "hit"}}}})");
    Ref<SceneObject> bulb = lamp->GetSceneObject().Find("Bulb");
    lamp->switcher.SwitchActivity(true);
    EXPECT_FALSE(bulb->IsActiveSelf());
    // Turned back on behind the switcher's back. The repeated SwitchActivity(true) is no change to
    // the switcher, so the bulb stays lit.
    bulb->SetActive(true);
    lamp->switcher.SwitchActivity(true);
    EXPECT_TRUE(bulb->IsActiveSelf());

    *GameImpactInfo::Vibrate = Note("x");
    EXPECT_TRUE(lamp->impact.Impact());
    EXPECT_FALSE(lamp->impact.Impact());
    // The first impact locks the key "hit" and the second is refused. After 0.1 seconds the lock
    // is over, so two of the three calls leave an "x".
    Run(0.1f);
    lamp->impact.Impact();
    EXPECT_EQ(TakeTrace(), "xx");
}

TEST_F(SceneKitTest, MoversWorkOnlyWhileEnabled) {
    Ref<SceneObject> root = Spawn(R"({"children": {
        "Wheel": {"position": [3, 0], "RotatableGameObject": {"rotateVector": [0, 0, 90]}},
        "Shadow": {"AttachedGameObject": {"target": "@Wheel"}}}})");
    Run(1);
    root->Find("Shadow")->SetActive(false);
    Run(1);
    // After one second the wheel has turned by 90 degrees, and the shadow stands at (3, 0) with
    // its right axis pointing up: the sum is (3, 1). Once inactive it stays there, while the wheel
    // goes on to 180 degrees.
    ExpectNear(root->Find("Shadow")->Position() + root->Find("Shadow")->Right(), {3, 1, 0});
    ExpectNear(root->Find("Wheel")->Right(), {-1, 0, 0});
}

TEST_F(SceneKitTest, PositionsAreTakenToCanvasUnits) {
    Ref<SceneObject> ui = Spawn(R"({"Camera": {}, "children": {"Canvas": {"Canvas": {"camera": "@"},
        "children": {"Pin": {"position": [100, -200], "RectTransform": 10}}}}})");
    *ScreenUtils::MainCanvas = ui->GetComponentInChildren<Canvas>();
    Ref<SceneObject> pin = MonoBehaviourUtils::FindDeepChild(ui, "Pin");
    ExpectNear({MonoBehaviourUtils::GetScreenAnchoredPosition(pin), 0}, {100, -200, 0});
    // Here the pin's (100, -200) is counted from a corner instead of the centre: 540 + 100 = 640
    // and 960 - 200 = 760.
    ExpectNear({MonoBehaviourUtils::GetScreenPosition(pin->Position(), ui->GetComponent<Camera>()), 0}, {640, 760, 0});
    // Points the pin's up axis from the first point to the second; turning up to the right is a
    // rotation of -90 degrees about z.
    MonoBehaviourUtils::RotateDirection(*pin, {}, {1, 0});
    EXPECT_FLOAT_EQ(pin->LocalEulerAngles().z, -90);
}

class InputReaderTest : public FrameworkTest {
protected:
    // The listener's keys must equal the reader's event keys for presses to arrive. `fields`
    // follows useOnlyOneTap directly, so it has to begin with a comma. The handlers are added
    // before Initialize, so even an event raised there would be noted.
    void Start(bool useOnlyOneTap, const std::string& fields = "") {
        reader = SpawnAs<CommonInputReader>(fmt::format(R"({{
            "EventSystem": {{}}, "Canvas": {{}}, "Image": {{"raycastTarget": true}},
            "ButtonPointerListener": {{"downKey": "down", "upKey": "up"}},
            "CommonInputReader": {{"downEventKey": "down", "upEventKey": "up", "useOnlyOneTap": {}{}}}}})",
                                                        useOnlyOneTap, fields));
        Service<Input>().SetMultiTouchEnabled(true);
        reader->OnPointerDownEvent.Add([this](Vector2 position) { Note(fmt::format("down{} ", position.x))(); });
        reader->OnPointerUpEvent.Add(Note("up "));
        reader->Initialize();
    }

    Ref<CommonInputReader> reader;
};

TEST_F(InputReaderTest, FollowsTheFirstFingerUntilAnyIsLifted) {
    Start(true);
    NewInputInfo last;
    reader->OnDrag.Add([&](const NewInputInfo& sample) { last = sample; });
    Press({100, 100});
    Press({300, 300}, 1);
    MoveTo({130, 140});
    // The first finger moved by (30, 40), whose length is 50. The second finger's press left no
    // mark and did not move the origin, yet lifting it ends the press.
    EXPECT_EQ(last.Magnitude, 50);
    Release(1);
    EXPECT_EQ(TakeTrace(), "down100 up ");
}

TEST_F(InputReaderTest, SamplesMeasureFromTheSmoothedAndTheFirstPosition) {
    // So fast a convergence that the smoothed position reaches the pointer in every step.
    Start(true, R"(, "coefficientOfConvergence": 1000)");
    std::vector<NewInputInfo> samples;
    reader->OnDrag.Add([&](const NewInputInfo& sample) { samples.push_back(sample); });
    Press({100, 100});
    ASSERT_FALSE(samples.empty());
    const NewInputInfo still{.MousePosition = {100, 100}};
    // Comparing the printed text checks all printed fields at once; for a pointer at rest,
    // everything but the position keeps its default.
    EXPECT_EQ(samples.back().ToString(), still.ToString());

    // Drops the samples taken at rest, so front() is the first one after the move.
    samples.clear();
    MoveTo({130, 140});
    Step(3);
    ASSERT_GE(samples.size(), 2u);
    // The move (30, 40) has length 50, hence the direction (0.6, 0.8). In later samples the deltas
    // fall to zero, while the offset from the press stays (30, 40).
    const NewInputInfo moved{{130, 140}, {0.6f, 0.8f}, {30, 40}, {0.6f, 0.8f}, {30, 40}, 50};
    EXPECT_EQ(samples.front().ToString(), moved.ToString());
    EXPECT_EQ(samples.back().RealDelta, Vector2());
    EXPECT_EQ(samples.back().FrameDelta, Vector2());
    EXPECT_EQ(samples.back().FullOffset, Vector2(30, 40));
    Release();
}

TEST_F(InputReaderTest, HandsOverToTheNextFingerWhenAllowed) {
    Start(false);
    Press({100, 100});
    Press({300, 300}, 1);
    Release();
    // The first press is closed before the second finger's begins, at that finger's own position.
    EXPECT_EQ(TakeTrace(), "down100 up down300 ");
}

TEST_F(InputReaderTest, ResumesAPressOnlyIfTheFingerIsStillDown) {
    Start(true);
    Press({100, 100});
    reader->Dispose();
    // The finger is still down, so the press that Dispose ended starts again. The next Initialize
    // comes after the release and stays silent until the tap.
    reader->Initialize();
    reader->Dispose();
    Release();
    reader->Initialize();
    Tap({200, 200});
    EXPECT_EQ(TakeTrace(), "down100 up down100 up down200 up ");
}

} // namespace
} // namespace framework
