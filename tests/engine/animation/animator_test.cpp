#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/type_registry.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Listener : public Component, public IAnimationEventReceiver {
public:
    void OnEvent(const std::string& key) override {
        heard += key;
        if (key == "hide")
            SetActive(false);
    }

    std::string heard;
};

class Announcer : public StateMachineBehaviour {
    void WhenStateEntered(Animator& animator, const AnimatorStateInfo& state) override {
        animator.GetComponent<Listener>()->OnEvent("+" + state.name);
    }
    void WhenStateExited(Animator& animator, const AnimatorStateInfo& state) override {
        animator.GetComponent<Listener>()->OnEvent("-" + state.name);
    }

    BOOST_DESCRIBE_CLASS(Announcer, (StateMachineBehaviour), (), (), ())
};

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        Service<TypeRegistry>().Add<Announcer>();
        for (const std::string name : {"plain", "red", "cross", "hat"})
            AddContent("Test/" + name + ".svg", R"(<svg viewBox="0 0 8 8" width="8" height="8"></svg>)");
        AddContent("Test/Graph.asset", R"({"class": "AnimatorGraph", "layers": {
            "Base": {"states": {
                "Idle": {"to": {"Angry": "isAngry & Health >= 2"}},
                "Angry": {"to": {"Idle": "!isAngry"}, "fade": 0.5, "speedParameter": "Speed", "clip": {
                    "loop": true, "events": [[0, "a"], [0.5, "b"]],
                    "tracks": {"body": {"y": 1, "scale": 2}, "face": {"sprite": "angry"}, "tail": {"x": 1}}}},
                "Dead": {"when": "Death", "interruptible": false, "clip": {
                    "tracks": {"face": {"active": false}}, "events": [[1, "hide"], [1, "late"]]}},
                "Hurt": {"when": "Hit | Burn", "fade": 0, "next": "Idle", "clip": {
                    "length": 0.5, "tracks": {"body": {"x": [0, 4]}}}}}},
            "Shake": {"weight": 0, "states": {"Lift": {"clip": {"tracks": {"body": {"y": 10}}}}}}}})");
        const Ref<SceneObject> rig = Spawn(R"({
            "Animator": {"graph": "Test/Graph", "behaviours": {"Hurt": ["Announcer"]}},
            "Skeleton": {"skins": {"Red": {"face": "Test/red", "face.angry": "Test/cross"}, "Hat": {"hat": "Test/hat"}}},
            "children": {"body": {"position": [0, 5], "scale": 3, "children": {
                "face": {"SpriteRenderer": {"sprite": "Test/plain"}}, "hat": {"SpriteRenderer": {}}}}}})");
        animator = rig->GetComponent<Animator>();
        skeleton = rig->GetComponent<Skeleton>();
        listener = rig->AddComponent<Listener>();
        body = skeleton->FindBone("body");
    }

    void Anger() const {
        animator->SetBool("isAngry", true);
        animator->SetInteger(Animator::StringToHash("Health"), 2);
    }
    std::string State() const { return animator->CurrentState().name; }
    std::string Shown(std::string_view slot) const {
        const Ref<Sprite> sprite = skeleton->FindBone(slot)->GetComponent<SpriteRenderer>()->GetSprite();
        return sprite ? sprite->Name() : "";
    }

    Ref<Animator> animator;
    Ref<Skeleton> skeleton;
    Ref<Listener> listener;
    Ref<SceneObject> body;
};

TEST_F(AnimatorTest, FadesLayersOverTheSetupPoseAndBack) {
    animator->SetBool("isAngry", true);
    animator->SetTrigger("Unknown");
    Step();
    EXPECT_EQ(State(), "Idle");
    EXPECT_FALSE(animator->HasParameter("Unknown"));

    Anger();
    Step(15);
    EXPECT_NEAR(body->LocalPosition().y, 5.5f, 1e-4);
    EXPECT_NEAR(body->LocalScale().x, 4.5f, 1e-4);
    animator->SetLayerWeight(1, 0.5f);
    Step(30);
    EXPECT_NEAR(body->LocalPosition().y, 11, 1e-4);

    animator->SetLayerWeight(1, 0);
    animator->SetBool("isAngry", false);
    Step(10);
    EXPECT_EQ(body->LocalPosition(), Vector3(0, 5, 0));
    EXPECT_EQ(body->LocalScale(), Vector3(3));
}

TEST_F(AnimatorTest, ATriggerIsUsedOnceAndItsStateReturnsThroughTheHub) {
    animator->SetTrigger("Burn");
    Step(15);
    EXPECT_NEAR(body->LocalPosition().x, 2, 1e-4);
    animator->SetTrigger("Hit");
    animator->Advance(0);
    EXPECT_EQ(body->LocalPosition().x, 0);
    Anger();
    Step(32);
    EXPECT_EQ(State(), "Angry");
    EXPECT_EQ(listener->heard, "+Hurt-Hurt+Hurt-Hurta");
}

TEST_F(AnimatorTest, APoseAtRestIsLeftToOtherCodeUntilItsMixChanges) {
    animator->SetLayerWeight(1, 1);
    Step(70);
    // The lift adds to the setup pose.
    EXPECT_NEAR(body->LocalPosition().y, 15, 1e-4);
    body->SetLocalPosition({0, 3, 0});
    Step(5);
    EXPECT_EQ(body->LocalPosition().y, 3);

    animator->SetLayerWeight(1, 0.5f);
    Step();
    EXPECT_NEAR(body->LocalPosition().y, 10, 1e-4);
}

TEST_F(AnimatorTest, EventsComeOnceALoopAtTheStatesSpeed) {
    Anger();
    animator->SetFloat("Speed", 2);
    Step(65);
    EXPECT_EQ(listener->heard, "ababa");
}

TEST_F(AnimatorTest, DeactivationByItsOwnEventStartsItAfresh) {
    Anger();
    animator->SetTrigger("Death");
    animator->SetTrigger("Hit");
    Step(30);
    EXPECT_EQ(State(), "Dead");
    EXPECT_FALSE(skeleton->FindBone("face")->IsActiveSelf());
    Step(40);
    EXPECT_EQ(listener->heard, "hide");

    animator->SetActive(true);
    EXPECT_TRUE(skeleton->FindBone("face")->IsActiveSelf());
    Step();
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, SkinsCombineAndKeepTheAnimatedVariant) {
    Anger();
    Step();
    EXPECT_EQ(Shown("face"), "plain");
    skeleton->CombineSkins({"Red", "Missing", "Hat"});
    EXPECT_EQ(Shown("face") + Shown("hat"), "crosshat");
    skeleton->SetSkin("Red");
    skeleton->SetToSetupPose();
    EXPECT_EQ(Shown("face") + Shown("hat"), "red");
    EXPECT_EQ(skeleton->BonePosition(body), Vector2(0, 5));
    EXPECT_FALSE(skeleton->FindBone("tail"));
}

TEST_F(AnimatorTest, BadContentIsRefused) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"next": "Gone"})", "no state \"Gone\""},
        {R"({"when": "a => 1"})", "not of the form"},
        {R"({"clip": {"length": 0}})", "more than 0"},
        {R"({"clip": {"tracks": {"body": {"wobble": 1}}}})", "cannot be animated"},
        {R"({"clip": {"tracks": {"body": {"x": [[0.5, 1], [0.2, 0]]}}}})", "must rise"},
        {R"({"clip": {"tracks": {"body": {"x": [[0, 1], [2, 0]]}}}})", "from 0 to 1"},
    };
    for (const auto& [state, reason] : cases)
        EXPECT_THAT([&] { Spawn(R"({"Animator": {"graph": {"layers": {"L": {"states": {"S": )" + state + "}}}}}}"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(reason)));
}

} // namespace
} // namespace engine
