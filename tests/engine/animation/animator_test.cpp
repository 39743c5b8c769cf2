/*
 * Drives animators with small graphs written as JSON and compares poses, state names and heard
 * events. The fixture builds a rig whose body, face and hat are posed by the graph's layers, and
 * tests then set parameters and step frames. The expected values rest on 60 steps a second, so 15
 * steps are 0.25 seconds. Later tests run several animators side by side and demand equal poses,
 * to show that skipped work and shared clip bindings leave no trace in the result.
 */
#include <bit>
#include <functional>
#include <set>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/content.h"
#include "engine/assets/type_registry.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// Joins the keys it hears into one string, so a test can check their order and number at once. The
// key "hide" switches its own object off from inside the callback, which tests an animator that is
// deactivated while it sends events.
class Listener : public Component, public IAnimationEventReceiver {
public:
    void OnEvent(const std::string& key) override {
        heard += key;
        if (key == "hide")
            SetActive(false);
    }

    std::string heard;
};

// Reports through the Listener of the same object, so entries and exits mix with the clip events
// in the order they happened. Content names this class as text, for which the fixture adds it to
// the TypeRegistry.
class Announcer : public StateMachineBehaviour {
    void WhenStateEntered(Animator& animator, const AnimatorStateInfo& state) override {
        animator.GetComponent<Listener>()->OnEvent("+" + state.name);
    }
    void WhenStateExited(Animator& animator, const AnimatorStateInfo& state) override {
        animator.GetComponent<Listener>()->OnEvent("-" + state.name);
    }

    BOOST_DESCRIBE_CLASS(Announcer, (StateMachineBehaviour), (), (), ())
};

/// Lights the glow as the hop begins, which changes a parameter in the middle of a step.
class Igniter : public StateMachineBehaviour {
    void WhenStateEntered(Animator& animator, const AnimatorStateInfo& /*state*/) override {
        // The value is flipped, not set, so successive hops light the glow and put it out again.
        animator.SetBool("isGlowing", !animator.GetBool("isGlowing"));
    }

    BOOST_DESCRIBE_CLASS(Igniter, (StateMachineBehaviour), (), (), ())
};

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        Service<TypeRegistry>().Add<Announcer>();
        for (const std::string name : {"plain", "red", "cross", "hat"})
            AddContent("Test/" + name + ".svg", R"(<svg viewBox="0 0 8 8" width="8" height="8"></svg>)");
        // Values are chosen to be told apart: Angry adds 1 to y and doubles the scale, Lift adds
        // 10 to y, Hurt moves x. Angry also keys a "tail" that the rig lacks, and such a track
        // must do no harm. "late" stands behind "hide" at the same time, to show whether events go
        // on after a deactivation.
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
        // The setup pose is not zero: y is 5 and the scale 3. A clip that replaced these values,
        // where it should add to or multiply them, would show.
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

    // Meets both halves of the condition that leads from Idle to Angry. One parameter is set by
    // name and the other by hash, so both ways are used.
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
    // Half of "isAngry & Health >= 2" is not enough, so the state stays Idle. The trigger is one
    // that the graph does not know, and setting it must not create a parameter.
    animator->SetBool("isAngry", true);
    animator->SetTrigger("Unknown");
    Step();
    EXPECT_EQ(State(), "Idle");
    EXPECT_FALSE(animator->HasParameter("Unknown"));

    Anger();
    // 15 steps are half of the 0.5 second fade. y is then 5 + 1 / 2 = 5.5, and the scale is
    // halfway from 3 to 3 x 2, which is 4.5.
    Step(15);
    EXPECT_NEAR(body->LocalPosition().y, 5.5f, 1e-4);
    EXPECT_NEAR(body->LocalScale().x, 4.5f, 1e-4);
    animator->SetLayerWeight(1, 0.5f);
    // The fade is over by now, and the second layer adds half of its lift: 5 + 1 + 0.5 x 10 = 11.
    Step(30);
    EXPECT_NEAR(body->LocalPosition().y, 11, 1e-4);

    animator->SetLayerWeight(1, 0);
    animator->SetBool("isAngry", false);
    Step(10);
    // Compared exactly and not nearly: once the fade back is over, no rounding of the mix may
    // remain in the setup pose.
    EXPECT_EQ(body->LocalPosition(), Vector3(0, 5, 0));
    EXPECT_EQ(body->LocalScale(), Vector3(3));
}

TEST_F(AnimatorTest, ATriggerIsUsedOnceAndItsStateReturnsThroughTheHub) {
    animator->SetTrigger("Burn");
    // Hurt runs x from 0 to 4 in 0.5 seconds, so a quarter of a second gives 2.
    Step(15);
    EXPECT_NEAR(body->LocalPosition().x, 2, 1e-4);
    animator->SetTrigger("Hit");
    // Advancing by no time still evaluates the triggers. Hurt is entered again from itself,
    // without a fade, and its clip restarts at x = 0.
    animator->Advance(0);
    EXPECT_EQ(body->LocalPosition().x, 0);
    Anger();
    // 30 steps finish Hurt, which goes on to Idle, and the two further ones leave room for Idle to
    // pass to Angry. The closing "a" is the event at the start of Angry's clip. Just two entries
    // into Hurt are heard, so neither trigger fired twice.
    Step(32);
    EXPECT_EQ(State(), "Angry");
    EXPECT_EQ(listener->heard, "+Hurt-Hurt+Hurt-Hurta");
}

TEST_F(AnimatorTest, APoseAtRestIsLeftToOtherCodeUntilItsMixChanges) {
    animator->SetLayerWeight(1, 1);
    // 70 steps are more than the lift needs to play out, so the pose is at rest from here on.
    Step(70);
    // The lift adds to the setup pose.
    EXPECT_NEAR(body->LocalPosition().y, 15, 1e-4);
    // Five steps must not write the old pose over this value. The new weight below does: the
    // result is 5 + 0.5 x 10 = 10, counted from the setup pose and not from the 3 written here.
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
    // At speed 2, 65 steps play about 2.17 rounds of the clip. "a" falls at 0, 1 and 2 and "b" at
    // 0.5 and 1.5, which makes five events.
    Step(65);
    EXPECT_EQ(listener->heard, "ababa");
}

TEST_F(AnimatorTest, DeactivationByItsOwnEventStartsItAfresh) {
    Anger();
    // Three ways out of Idle are open at once. Dead wins, and as it is not interruptible, the
    // trigger for Hurt cannot end it. Neither an "a" nor a "+Hurt" is heard at the end.
    animator->SetTrigger("Death");
    animator->SetTrigger("Hit");
    Step(30);
    EXPECT_EQ(State(), "Dead");
    EXPECT_FALSE(skeleton->FindBone("face")->IsActiveSelf());
    // 70 steps in all pass the end of Dead's clip. "hide" switches the object off, and "late", due
    // at the same time, is no longer sent.
    Step(40);
    EXPECT_EQ(listener->heard, "hide");

    // The face that Dead had hidden is back at once, before any step. That the next step stays in
    // Idle shows that the parameters are forgotten too, for the ones set by Anger would lead
    // straight to Angry.
    animator->SetActive(true);
    EXPECT_TRUE(skeleton->FindBone("face")->IsActiveSelf());
    Step();
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, AnimatorsOfOneGraphShareItsConditionsAndPlayOnTheirOwnParameters) {
    // This rig has no Skeleton, no face and no behaviours, so the tracks and the Announcer of the
    // first rig must not be needed to play the graph.
    const Ref<Animator> other =
        Spawn(R"({"Animator": {"graph": "Test/Graph"}, "children": {"body": {}}})")->GetComponent<Animator>();
    Anger();
    other->SetTrigger("Hit");
    Step();
    EXPECT_EQ(State(), "Angry");
    EXPECT_EQ(other->CurrentState().name, "Hurt");
    Step(40);
    EXPECT_EQ(State(), "Angry");
    EXPECT_EQ(other->CurrentState().name, "Idle") << "the hurt state went on to the next";
    EXPECT_FALSE(other->GetBool("isAngry"));
    EXPECT_FALSE(other->GetBool("Hit")) << "the trigger was used";
    // Both refer to the same compiled conditions, while the checks above have shown that states,
    // triggers and booleans stay apart.
    EXPECT_EQ(other->Graph()->Compiled(), animator->Graph()->Compiled());
}

TEST_F(AnimatorTest, SkinsCombineAndKeepTheAnimatedVariant) {
    Anger();
    Step();
    // The clip asks for the variant "angry" by now, but with no skin chosen the slot keeps the
    // sprite it was given.
    EXPECT_EQ(Shown("face"), "plain");
    // A name that no skin has is passed over. "Red" supplies the face in its animated variant,
    // which is the cross, and "Hat" supplies the hat.
    skeleton->CombineSkins({"Red", "Missing", "Hat"});
    EXPECT_EQ(Shown("face") + Shown("hat"), "crosshat");
    // SetSkin replaces the combination, so the hat goes. The setup pose drops the variant as well,
    // and the face falls back from "face.angry" to plain "face".
    skeleton->SetSkin("Red");
    skeleton->SetToSetupPose();
    EXPECT_EQ(Shown("face") + Shown("hat"), "red");
    EXPECT_EQ(skeleton->BonePosition(body), Vector2(0, 5));
    EXPECT_FALSE(skeleton->FindBone("tail"));
}

TEST_F(AnimatorTest, ASlotWithNoVariantShowsItsNameAndADotBeforeItsName) {
    const Ref<SceneObject> rig = Spawn(R"({
        "Skeleton": {"skin": "Dotted", "skins": {"Dotted": {"face": "Test/red", "face.": "Test/cross",
                                                            "hat.big": "Test/hat"}}},
        "children": {"face": {"SpriteRenderer": {"sprite": "Test/plain"}}, "hat": {"SpriteRenderer": {}}}})");
    skeleton = rig->GetComponent<Skeleton>();
    // Without a variant the key "face." is preferred to "face". The hat has a key for "big" alone,
    // so it shows nothing until that variant is set.
    EXPECT_EQ(Shown("face"), "cross");
    EXPECT_EQ(Shown("hat"), "");
    skeleton->SetSlotVariant("hat", "big");
    // The skin has no "face.angry", so the slot falls back to the key "face", which is red, and
    // not to "face.".
    skeleton->SetSlotVariant("face", "angry");
    EXPECT_EQ(Shown("face") + Shown("hat"), "redhat");
    skeleton->SetSlotsToSetupPose();
    EXPECT_EQ(Shown("face") + Shown("hat"), "cross");
}

// An animator that the frame steps skips the conditions that cannot have changed and the layers that key nothing; one
// that is advanced by hand looks at and mixes everything. Both must come to the same pose, bit for bit, in every frame.
TEST_F(AnimatorTest, AStepThatSkipsWhatCannotChangeGivesTheWholeStepsPose) {
    Service<TypeRegistry>().Add<Igniter>();
    // The graph is made so that skipping is tempting and risky. Some conditions depend on
    // parameters, others on "time" and can come true with no parameter changed. Some states have
    // no clip, layers overlap on the body's scale, and one of them mirrors it. Layer 1 starts with
    // half weight and its parameter is changed by a behaviour of layer 0.
    AddContent("Test/Rich.asset", R"({"class": "AnimatorGraph", "parameters": {"Pace": 1}, "layers": {
        "Base": {"states": {
            "Idle": {"speedParameter": "Pace", "to": {"Walk": "Pace > 1"}, "clip": {"length": 0.7, "loop": true,
                "tracks": {"body": {"rotation": [0, -3, 0, 3, 0], "scaleY": [1, 1.05, 1]}, "tail": {"x": [0, 0.5, 0]}}}},
            "Walk": {"fade": 0.2, "to": {"Rest": "time > 1.5", "Idle": "Pace <= 1"}, "clip": {"length": 0.4,
                "loop": true, "tracks": {"body": {"x": [0, 2, 0], "rotation": [5, -5, 5]}}}},
            "Rest": {"fade": 0.1, "to": {"Idle": "Pace < 2 | Hop"}},
            "Hop": {"when": "Hop & !isStuck", "fade": 0, "next": "Idle", "clip": {"length": 0.3,
                "tracks": {"body": {"y": [0, 6, 0], "scaleX": [1, 0.8, 1]}}}},
            "Stuck": {"when": "isStuck", "fade": 0.05, "interruptible": false, "to": {"Idle": "!isStuck"}}}},
        "Glow": {"weight": 0.5, "states": {
            "Calm": {"fade": 0, "to": {"Glowing": "isGlowing"}},
            "Glowing": {"fade": 0.3, "to": {"Calm": "!isGlowing"}, "clip": {"length": 0.5, "loop": true,
                "tracks": {"face": {"alpha": [1, 0.3, 1]}, "body": {"scaleY": [1, 1.2, 1]}}}}}},
        "Turn": {"states": {
            "Right": {"fade": 0, "to": {"Left": "Left"}},
            "Left": {"fade": 0, "to": {"Right": "!Left"}, "clip": {"tracks": {"body": {"scaleX": -1}}}}}},
        "Blink": {"states": {
            "Open": {"clip": {"length": 0.5, "tracks": {"tail": {"y": [0, 1]}}}},
            "Shut": {"when": "time > 2", "fade": 0, "next": "Open", "clip": {"length": 0.5,
                "tracks": {"tail": {"z": [0, -1]}}}}}}}})");
    const auto rig = [&] {
        // The rotation of -0.0 is deliberate in effect: it equals 0 as a number but has other
        // bits, so a step that rewrites or skips it wrongly is noticed.
        return Spawn(R"({"Animator": {"graph": "Test/Rich", "behaviours": {"Hop": ["Igniter"]}},
            "children": {"body": {"position": [0, 5], "rotation": -0.0, "scale": 3, "children": {
                "face": {"SpriteRenderer": {"sprite": "Test/plain"}}, "tail": {}}}}})")
            ->GetComponent<Animator>();
    };
    const Ref<Animator> stepped = rig(), advanced = rig();
    // Disabled, it is left alone by the frame and moves only through the Advance in the loop. Were
    // it enabled, it would move twice a frame.
    advanced->SetEnabled(false);

    using Change = std::function<void(Animator&)>;
    // Pairs of a frame and a change. Some are there to have no effect: at 150 Pace gets the value
    // it already has, and the Hop at 170 comes while isStuck holds its condition false. The weight
    // of layer 1 goes up to 1, down to 0 and back to a quarter.
    const std::vector<std::pair<int, Change>> script = {
        {5, [](Animator& a) { a.SetFloat("Pace", 1.5f); }},   {40, [](Animator& a) { a.SetTrigger("Hop"); }},
        {45, [](Animator& a) { a.SetBool("Left", true); }},   {60, [](Animator& a) { a.SetFloat("Pace", 2.5f); }},
        {70, [](Animator& a) { a.SetLayerWeight(1, 1); }},    {150, [](Animator& a) { a.SetFloat("Pace", 2.5f); }},
        {160, [](Animator& a) { a.SetFloat("Pace", 1); }},    {165, [](Animator& a) { a.SetBool("isStuck", true); }},
        {170, [](Animator& a) { a.SetTrigger("Hop"); }},      {180, [](Animator& a) { a.SetBool("isStuck", false); }},
        {185, [](Animator& a) { a.SetLayerWeight(1, 0); }},   {190, [](Animator& a) { a.SetTrigger("Hop"); }},
        {200, [](Animator& a) { a.SetBool("Left", false); }}, {230, [](Animator& a) { a.SetLayerWeight(1, 0.25f); }},
    };
    // The pose as raw bits, since comparing floats would take -0.0 and 0.0 for equal. It holds
    // what the clips of the graph key: the body's place, scale and rotation, the tail's place and
    // the face's alpha.
    const auto bits = [](Animator& animator) {
        SceneObject& root = animator.GetSceneObject();
        const Ref<SceneObject> body = FindDescendant(root, "body"), tail = FindDescendant(root, "tail");
        const Ref<SceneObject> face = FindDescendant(root, "face");
        std::vector<std::uint32_t> all;
        for (const Vector3& vector : {body->Offset(), body->LocalScale(), body->LocalEulerAngles(), tail->Offset()})
            for (int axis = 0; axis < 3; ++axis)
                all.push_back(std::bit_cast<std::uint32_t>(vector[axis]));
        all.push_back(std::bit_cast<std::uint32_t>(face->GetComponent<SpriteRenderer>()->GetColor().a));
        return all;
    };
    std::set<std::string> seen;
    for (int frame = 0; frame < 260; ++frame) {
        for (const auto& [when, change] : script) {
            if (when == frame) {
                // Both get the change before either moves, so they see it in the same frame.
                change(*stepped);
                change(*advanced);
            }
        }
        Step();
        // Step comes first, so that Time::Delta() is the length of the frame the other animator
        // has just played.
        advanced->Advance(Time::Delta());
        ASSERT_EQ(bits(*stepped), bits(*advanced)) << "frame " << frame;
        // Layers 0 to 3 are Base, Glow, Turn and Blink. Their states are compared as well, because
        // two different states can have the same pose for a while.
        for (int layer = 0; layer < 4; ++layer) {
            ASSERT_EQ(stepped->CurrentState(layer).name, advanced->CurrentState(layer).name) << "frame " << frame;
            seen.insert(stepped->CurrentState(layer).name);
        }
        ASSERT_EQ(stepped->GetBool("isGlowing"), advanced->GetBool("isGlowing")) << "frame " << frame;
    }
    // Every state was played.
    EXPECT_EQ(seen, (std::set<std::string>{"Idle", "Walk", "Rest", "Hop", "Stuck", "Calm", "Glowing", "Right", "Left",
                                           "Open", "Shut"}));
}

// The copies of a template bind their clips as the first of them did. A copy bound that way must pose as one bound
// afresh, and a tree whose names or properties differ from it must be bound afresh.
TEST_F(AnimatorTest, ACopyBindsAsTheFirstOfItsShapeOnlyWhereItIsAlike) {
    // "gone" names no bone of any rig below. The face is keyed as "face" in one state and by its
    // path "body/face" in the other, so both ways of finding it are bound.
    AddContent("Test/Bob.asset", R"({"class": "AnimatorGraph", "layers": {
        "Base": {"states": {
            "Bob": {"clip": {"length": 0.5, "loop": true, "tracks": {
                "body": {"y": [0, 2, 0], "scaleX": [1, 1.5, 1]}, "tail": {"rotation": [0, 30, 0], "alpha": [1, 0.5, 1]},
                "face": {"alpha": [1, 0.2, 1]}, "gone": {"x": 4}}}},
            "Hop": {"when": "Hop", "fade": 0.1, "next": "Bob", "clip": {"length": 0.3, "tracks": {
                "body/face": {"x": [0, 3, 0]}, "tail": {"scaleY": [1, 2, 1]}}}}}}}})");
    // Doubled braces are literal ones for fmt. The single pairs take the face's members, the name
    // of the second child and its members, in this order.
    const auto rig = [&](std::string_view tailName, std::string_view face, std::string_view tail) {
        return Spawn(fmt::format(R"({{"Animator": {{"graph": "Test/Bob"}}, "children": {{
            "body": {{"position": [0, 5], "children": {{"face": {{{}}}}}}},
            "{}": {{"position": [1, 0], {}}}}}}})",
                                 face, tailName, tail))
            ->GetComponent<Animator>();
    };
    // The tail's members follow a comma in the template, so an empty string would not be valid
    // JSON. "none" therefore gives a harmless member instead.
    const std::string sprite = R"("SpriteRenderer": {"sprite": "Test/plain"})", none = R"("active": true)";
    const Ref<Animator> first = rig("tail", sprite, none);
    PoseBindings& bindings = first->Graph()->Bindings();
    EXPECT_EQ(bindings.Count(), 1);
    const Ref<Animator> follower = rig("tail", sprite, none);
    // The second rig of the same shape reuses the binding, which Followed counts.
    EXPECT_EQ(bindings.Followed(), 1);
    // Clearing drops the stored bindings but not the count of followers. The next rig finds
    // nothing to follow and binds for itself, so the number stays 1.
    bindings.Clear();
    const Ref<Animator> fresh = rig("tail", sprite, none);
    EXPECT_EQ(bindings.Followed(), 1);

    // Other names, a property that the tail now offers, and one that the face no longer does.
    const Ref<Animator> renamed = rig("fin", sprite, none), tinted = rig("tail", sprite, sprite),
                        bare = rig("tail", none, none);
    EXPECT_EQ(bindings.Followed(), 1);
    // One binding from the rig made after the clearing and three from the rigs that differ from it
    // and from each other.
    EXPECT_EQ(bindings.Count(), 4);

    const auto pose = [](const Animator& animator) {
        SceneObject& root = animator.GetSceneObject();
        std::vector<std::uint32_t> all;
        // The second child is taken by position, as it is called "fin" in one of the rigs.
        for (SceneObject* object : {root.Find("body").Get(), root.Find("body/face").Get(), root.Child(1).Get()}) {
            for (const Vector3& vector : {object->Offset(), object->LocalScale(), object->LocalEulerAngles()})
                for (int axis = 0; axis < 3; ++axis)
                    all.push_back(std::bit_cast<std::uint32_t>(vector[axis]));
            const Ref<SpriteRenderer> renderer = object->GetComponent<SpriteRenderer>();
            // An object without a renderer records a constant 0, so the values keep their places
            // and this one never counts as changing.
            all.push_back(renderer ? std::bit_cast<std::uint32_t>(renderer->GetColor().a) : 0);
        }
        return all;
    };
    std::vector<std::vector<std::uint32_t>> poses[4];
    for (int frame = 0; frame < 40; ++frame) {
        // The first three rigs leave Bob for Hop here and are back before the 40 frames end, so
        // the bindings of both states are compared. The other three go on with Bob.
        if (frame == 10)
            for (const Ref<Animator>& animator : {first, follower, fresh})
                animator->SetTrigger("Hop");
        Step();
        ASSERT_EQ(pose(*follower), pose(*fresh)) << "frame " << frame;
        // The first rig and its follower were bound before the clearing, so this also shows that
        // their poses do not depend on the stored bindings being kept.
        ASSERT_EQ(pose(*first), pose(*fresh)) << "frame " << frame;
        poses[0].push_back(pose(*fresh));
        poses[1].push_back(pose(*renamed));
        poses[2].push_back(pose(*tinted));
        poses[3].push_back(pose(*bare));
    }
    // Tells whether a value ever differs from the one in the rig's first recorded frame.
    const auto changes = [&](int rigIndex, size_t value) {
        return std::ranges::any_of(poses[rigIndex],
                                   [&](const auto& each) { return each[value] != poses[rigIndex][0][value]; });
    };
    // The tail turns, the fin does not; the tail's own sprite fades, and the face's only while it has one.
    constexpr size_t tailTurn = 20 + 8, tailAlpha = 20 + 9, faceAlpha = 19;
    EXPECT_TRUE(changes(0, tailTurn));
    EXPECT_FALSE(changes(1, tailTurn));
    EXPECT_FALSE(changes(0, tailAlpha));
    EXPECT_TRUE(changes(2, tailAlpha));
    EXPECT_TRUE(changes(0, faceAlpha));
    EXPECT_FALSE(changes(3, faceAlpha));
}

// A template loaded ahead binds its clips as its copies will, so that the first of them finds the binding made.
TEST_F(AnimatorTest, ATemplateMadeAheadBindsForItsFirstCopy) {
    // The graph is written inside the prefab and not in an asset of its own. The copy must still
    // share it with the template, or its binding would not be counted in the bindings looked at
    // here.
    AddContent("Test/Sway.prefab", R"({"Animator": {"graph": {"layers": {"Base": {"states": {"Sway": {"clip": {
        "loop": true, "tracks": {"arm": {"rotation": [0, 20, 0]}}}}}}}}},
        "children": {"body": {"children": {"arm": {}}}}})");
    const Ref<SceneObject> original = Load<SceneObject>("Test/Sway");
    const Ref<Animator> prepared = original->GetComponent<Animator>();
    const PoseBindings& bindings = prepared->Graph()->Bindings();
    // Called on the template itself, which is loaded but never spawned.
    prepared->MakeAhead();
    EXPECT_EQ(bindings.Count(), 1);
    const Ref<SceneObject> copy = Instantiate(original);
    EXPECT_EQ(bindings.Followed(), 1);
    Step(10);
    // The copy sways; nothing of the template moved.
    EXPECT_GT(FindDescendant(*copy, "arm")->LocalEulerAngles().z, 1);
    EXPECT_EQ(FindDescendant(*original, "arm")->LocalEulerAngles(), Vector3(0));
}

TEST_F(AnimatorTest, BadContentIsRefused) {
    // Pairs of a state and a part of the message it must cause. In the last two, a key is a pair
    // of time and value: 0.2 after 0.5 goes backwards, and 2 lies beyond the end, since times are
    // fractions of the clip.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"next": "Gone"})", "no state \"Gone\""},
        {R"({"when": "a => 1"})", "not of the form"},
        {R"({"clip": {"length": 0}})", "more than 0"},
        {R"({"clip": {"tracks": {"body": {"wobble": 1}}}})", "cannot be animated"},
        {R"({"clip": {"tracks": {"body": {"x": [[0.5, 1], [0.2, 0]]}}}})", "must rise"},
        {R"({"clip": {"tracks": {"body": {"x": [[0, 1], [2, 0]]}}}})", "from 0 to 1"},
    };
    // The state is put into an otherwise complete graph, so what is refused is the state. Spawn
    // itself must throw, before a frame is stepped.
    for (const auto& [state, reason] : cases)
        EXPECT_THAT([&] { Spawn(R"({"Animator": {"graph": {"layers": {"L": {"states": {"S": )" + state + "}}}}}}"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(reason)));
}

} // namespace
} // namespace engine
