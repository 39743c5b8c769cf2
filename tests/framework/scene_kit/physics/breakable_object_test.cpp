/*
 * Checks how a breakable object turns into its pieces: what sets off a break, what it swaps, and
 * when the remains disappear. Crate spawns an object with a model of two halves and a matching
 * prefab of two pieces. A break comes from TriggerBreak, from a collision handed over by Hit or
 * from the simulation itself, and after it the pieces are reached through FragmentsRigidbodies. A
 * break happens once for an object, so each case spawns a crate of its own.
 */
#include "framework/scene_kit/physics/breakable_object.h"

#include "engine/assets/type_registry.h"
#include "engine/physics/physics_world.h"
#include "support/framework_test.h"

namespace framework {
namespace {

using BreakableObjects::BreakableObject;

class FakeSound : public Asset, public ISoundUnit {
public:
    // Counted for the class and not for an instance, since the tests hold no reference to the
    // asset that the crate loads.
    static inline AppStatic<int> Plays;
    void PlayAsEffect() override { ++*Plays; }

    // No members are described, so the asset text needs nothing but its class name.
    BOOST_DESCRIBE_CLASS(FakeSound, (Asset), (), (), ())
};

class BreakableObjectTest : public FrameworkTest {
protected:
    // The type and the vibration hook are set up again on each start, because a test may call
    // Restart halfway. FakeSound has to be registered for the crack asset, which names it as its
    // class.
    BreakableObjectTest() {
        OnEveryStart([] { Service<TypeRegistry>().Add<FakeSound>(); });
        AddContent("Test/Crack.asset", R"({"class": "FakeSound"})");
        // The pieces are half as wide as a unit box and sit at -0.25 and 0.25, so together they
        // fill the space of the crate's own box.
        AddContent("Test/Pieces.prefab", R"({"children": {"fragments": {"children": {
            "left": {"position": [-0.25, 0, 0], "scale": [0.5, 1, 1], "Rigidbody": {}, "BoxCollider": {}},
            "right": {"position": [0.25, 0, 0], "scale": [0.5, 1, 1], "Rigidbody": {}, "BoxCollider": {}}}}}})");
        OnEveryStart([this] { *GameImpactInfo::Vibrate = [this](ImpactFeedback) { ++_pulses; }; });
    }

    /// A crate whose model has a shown left half and a hidden right half.
    Ref<BreakableObject> Crate(std::string fields = "", std::string extra = "") {
        // The two texts are pasted at different places: extra stands before another member and
        // must end with a comma, while fields follows the last setting and must begin with one.
        // The format takes them in the reverse order of the parameters.
        return SpawnAs<BreakableObject>(fmt::format(R"({{"name": "Crate", {}
            "BreakableObject": {{"fragments": "Test/Pieces", "breakSound": "Test/Crack", "breakImpact": "Medium",
                                 "shouldSwitchFragmentsActivity": true {}}},
            "Rigidbody": {{"useGravity": false}}, "BoxCollider": {{}},
            "children": {{"object": {{"children": {{"left": {{}}, "right": {{"active": false}}}}}}}}}})",
                                                    extra, fields));
    }

    // Hands the collision straight to the crate through the listener interface, without the
    // simulation, so the relative velocity is exactly the one given. The other object lives only
    // for this call.
    static void Hit(BreakableObject& breakable, Vector3 relativeVelocity, Layer layer = Layer::Default) {
        const Ref<SceneObject> other = SceneObject::Create("Other");
        other->SetLayer(layer);
        static_cast<CollisionListener&>(breakable).WhenCollisionEnter(
            {other->AddComponent<BoxCollider>(), nullptr, relativeVelocity, {}});
        other->DestroyNow();
    }

    int _pulses = 0;
};

TEST_F(BreakableObjectTest, ABreakSwapsTheModelForPiecesOnceWithASoundAndAPulse) {
    const Ref<BreakableObject> crate = Crate();
    std::string trace;
    crate->OnBeforeBreak.Add([&] { trace += "before "; });
    crate->OnBreak.Add([&] { trace += "after"; });
    Step();
    crate->TriggerBreak();
    crate->TriggerBreak();
    EXPECT_EQ(trace, "before after");
    ASSERT_EQ(crate->FragmentsRigidbodies().size(), 2u);
    // The pieces take over the activity of the model's halves, left on and right off. An inactive
    // piece is still listed.
    EXPECT_TRUE(crate->FragmentsRigidbodies()[0]->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(crate->FragmentsRigidbodies()[1]->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(*FakeSound::Plays, 1);
    EXPECT_EQ(_pulses, 1);
    Step();
    EXPECT_FALSE(crate->DestroyObject());
    EXPECT_FALSE(crate->GetComponent<Rigidbody>());
    EXPECT_FALSE(crate->GetComponent<Collider>());
    // The left piece alone: the right one is inactive, and the crate's own body is gone.
    EXPECT_EQ(Service<PhysicsWorld>().BodyCount(), 1);
}

TEST_F(BreakableObjectTest, WithoutAModelBothEventsAreRaisedAndNothingBreaks) {
    const Ref<BreakableObject> crate =
        SpawnAs<BreakableObject>(R"({"BreakableObject": {"fragments": "Test/Pieces"}, "BoxCollider": {}})");
    int events = 0;
    crate->OnBeforeBreak.Add([&] { ++events; });
    crate->OnBreak.Add([&] { ++events; });
    crate->TriggerBreak();
    crate->TriggerBreak();
    // Two triggers but two different events, so each is raised once: the first trigger counts even
    // though there is nothing to swap.
    EXPECT_EQ(events, 2);
    EXPECT_TRUE(crate->FragmentsRigidbodies().empty());
    EXPECT_TRUE(crate->GetComponent<Collider>());
}

TEST_F(BreakableObjectTest, PiecesLoseTheirCollidersFreezeAndGoAfterTheirTimes) {
    // By default the colliders go off between 0.9 and 1.1 s, and the pieces go with the object
    // between 1.9 and 2.1 s. A wait of 0 means never, not at once: with waitForDestroy at 0 the
    // pieces are still there after 11 s. With waitForRemoveCollider at 0 the colliders stay on,
    // and the pieces are not frozen at 2.5 s either, although waitForRemoveRigid is 1.5.
    struct Case {
        const char* fields;
        /// At 0.25 s steps from the break to 3 s: c for colliders on, k for kinematic, g for gone, m for the main
        /// object gone.
        std::vector<std::pair<float, std::string>> states;
    } cases[] = {
        {"", {{0.9f, "c"}, {1.1f, ""}, {1.9f, ""}, {2.1f, "gm"}}},
        {R"(, "waitForRemoveRigid": 0.5)", {{0.4f, "c"}, {0.6f, "ck"}, {1.1f, "k"}, {2.1f, "gm"}}},
        {R"(, "waitForDestroy": 0)", {{1.1f, ""}, {2.5f, ""}, {11, ""}}},
        {R"(, "waitForRemoveRigid": 1.5, "waitForDestroy": 0, "waitForRemoveCollider": 0)", {{2.5f, "c"}}},
        // The pieces go before their colliders would be switched off, and the object stays.
        {R"(, "waitForDestroy": 0.5, "shouldDestroyMainObject": false)", {{0.4f, "c"}, {0.6f, "g"}, {1.5f, "g"}}},
    };
    for (const Case& c : cases) {
        const Ref<BreakableObject> crate = Crate(c.fields);
        crate->SetCanBreak(true);
        Step();
        crate->TriggerBreak();
        // A copy, because the crate may be destroyed before the last check, which still needs the
        // list.
        const std::vector<Ref<Rigidbody>> pieces = crate->FragmentsRigidbodies();
        float at = 0;
        for (const auto& [time, expected] : c.states) {
            // The times count from the break, so only the difference to the check before is run:
            // 0.9, 0.2, 0.8 and 0.2 in the first case.
            Run(time - at);
            at = time;
            std::string state;
            // A Ref turns false once its target is destroyed, so it is tested before each access.
            // The first piece, the active one, stands for both.
            if (pieces[0] && pieces[0]->GetComponent<Collider>()->IsEnabled())
                state += "c";
            if (pieces[0] && pieces[0]->IsKinematic())
                state += "k";
            if (!pieces[0])
                state += "g";
            if (!crate)
                state += "m";
            EXPECT_EQ(state, expected) << c.fields << " at " << time;
        }
        // An object that outlives its case is removed, or it would still be in the world during
        // the next one.
        if (crate)
            crate->GetSceneObject().DestroyNow();
    }
}

TEST_F(BreakableObjectTest, OnlyAHitFasterThanTheDurabilityBreaksOnceContactsAreAllowed) {
    // The durability is 5 by default and has to be exceeded, so exactly 5 does not break. The
    // length of the velocity counts, not a single axis: (3, 4.01) has a length of about 5.01 and
    // breaks, though both parts are below 5.
    struct Case {
        const char* fields;
        Vector3 velocity;
        Layer layer;
        bool breaks;
    } cases[] = {
        {"", {0, 5, 0}, Layer::Default, false},
        {"", {3, 4.01f, 0}, Layer::Default, true},
        {R"(, "ignoredCollisionLayers": ["UI"])", {0, 50, 0}, Layer::UI, false},
        {R"(, "ignoredCollisionLayers": ["UI"])", {0, 50, 0}, Layer::Default, true},
        {R"(, "ignoreCollisionStartDelay": 1)", {0, 50, 0}, Layer::Default, false},
    };
    for (const Case& c : cases) {
        const Ref<BreakableObject> crate = Crate(c.fields);
        // Two steps are enough for contacts to count by default, but not with a start delay of 1.
        Step(2);
        Hit(*crate, c.velocity, c.layer);
        EXPECT_EQ(crate->IsTriggered(), c.breaks) << c.fields << " " << c.velocity.y;
        crate->GetSceneObject().DestroyNow();
    }
}

TEST_F(BreakableObjectTest, ACrateDroppedHardEnoughBreaksAndOneSetDownGentlyDoesNot) {
    // The floor's top is at 0, so a crate comes to rest at 0.5. From 4 it falls 3.5 and, with
    // gravity near 9.8, lands at about sqrt(2 * 9.8 * 3.5) = 8.3, above the durability of 5. From
    // 0.6 it falls 0.1 and lands at about 1.4.
    Spawn(R"({"name": "Floor", "position": [0, -0.5, 0], "BoxCollider": {"size": [20, 1, 4]}})");
    const Ref<BreakableObject> high = Crate("", R"("position": [-3, 4, 0],)");
    const Ref<BreakableObject> low = Crate("", R"("position": [3, 0.6, 0],)");
    for (const Ref<BreakableObject>& crate : {high, low})
        crate->GetComponent<Rigidbody>()->SetUseGravity(true);
    Run(2);
    EXPECT_TRUE(high->IsBroken());
    EXPECT_FALSE(low->IsTriggered());
}

TEST_F(BreakableObjectTest, AnOwnTriggerBreaksWhenSomethingEntersIt) {
    const Ref<BreakableObject> crate = Crate();
    crate->GetComponent<Collider>()->SetIsTrigger(true);
    Step(2);
    // The sphere appears at rest in the middle of the crate, so it is the entering that breaks it
    // and not a speed.
    Spawn(R"({"Rigidbody": {"useGravity": false}, "SphereCollider": {}})");
    Step(2);
    EXPECT_TRUE(crate->IsBroken());
}

TEST_F(BreakableObjectTest, PiecesArePushedFromTheSeededStreamOrDropFromRest) {
    // The velocities are read two steps after the break, so that the push has reached the bodies.
    auto velocities = [this](const char* fields) {
        const Ref<BreakableObject> crate = Crate(fields);
        Step();
        crate->TriggerBreak();
        Step(2);
        std::vector<Vector3> found;
        for (const Ref<Rigidbody>& piece : crate->FragmentsRigidbodies())
            found.push_back(piece->Velocity());
        return found;
    };
    const std::vector<Vector3> pushed = velocities("");
    EXPECT_GT(glm::length(pushed[0]), 1);
    // Only gravity moves them.
    for (const Vector3& velocity : velocities(R"(, "explosiveForce": 0)")) {
        // Exact zeros, since without a force nothing acts sideways. For y, zero is allowed too,
        // because the inactive right piece does not fall.
        EXPECT_EQ(velocity.x, 0);
        EXPECT_EQ(velocity.z, 0);
        EXPECT_LE(velocity.y, 0);
    }
    // The seeded stream starts over, and the next break is again the first to draw from it, so the
    // velocities have to match exactly and not just nearly.
    Restart();
    EXPECT_EQ(velocities(""), pushed);
}

TEST_F(BreakableObjectTest, AnAdaptiveScaleCarriesTheObjectsScaleToThePieces) {
    const Ref<BreakableObject> crate = Crate(R"(, "adaptiveScale": true)", R"("scale": [2, 1, 1],)");
    crate->TriggerBreak();
    const SceneObject& left = crate->FragmentsRigidbodies()[0]->GetSceneObject();
    // The piece's scale (0.5, 1, 1) times the object's (2, 1, 1) gives 1 on each axis, and the
    // pieces come out at 0.95 of that. The position is only multiplied, -0.25 * 2 = -0.5. The
    // object's own scale goes back to 1, or the pieces below it would be stretched twice.
    ExpectNear(left.LocalScale(), {0.95f, 0.95f, 0.95f});
    ExpectNear(left.LocalPosition(), {-0.5f, 0, 0});
    ExpectNear(crate->GetSceneObject().LocalScale(), Vector3(1));
}

TEST_F(BreakableObjectTest, BadPiecesAreRefusedAtLoad) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": {"pieces": {}}})", "has no child \"fragments\""},
        {R"({"children": {"fragments": {"children": {"a": {"BoxCollider": {}}}}}})", "the fragment a has no Rigidbody"},
        {R"({"children": {"fragments": {"children": {"a": {"Rigidbody": {}}}}}})", "the fragment a has no collider"},
    };
    int index = 0;
    for (const auto& [pieces, reason] : cases) {
        // Each case gets a name of its own, so it cannot meet the content of the one before.
        const std::string name = fmt::format("Test/BadPieces{}", ++index);
        Service<Content>().AddText(name + ".prefab", pieces);
        // Spawning already has to fail, long before a break, and the message must name the
        // component besides the reason.
        EXPECT_THAT([&] { Spawn(fmt::format(R"({{"BreakableObject": {{"fragments": "{}"}}}})", name)); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::HasSubstr(".prefab: /BreakableObject"), testing::HasSubstr(reason))));
    }
}

} // namespace
} // namespace framework
