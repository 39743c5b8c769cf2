/*
 * Checks small physics helpers against a running simulation: a speed clamper, a trigger that
 * informs listeners, global physics settings and the placing of objects on the ground. Bodies and
 * colliders are spawned from JSON, changed directly, and read again after a step or two where the
 * simulation has to take part. Where a result is read without a step, the helper has to act within
 * the call itself.
 */
#include "engine/physics/physics_world.h"
#include "framework/scene_kit/layer_utills.h"
#include "framework/scene_kit/physics/dynamic_trigger.h"
#include "framework/scene_kit/physics/physics_utils.h"
#include "framework/scene_kit/physics/rigidbody_clamper.h"
#include "support/framework_test.h"

namespace framework {
namespace {

using BodyHelpersTest = FrameworkTest;

TEST_F(BodyHelpersTest, AClamperCutsSpeedAndSpinDownToTheirLimits) {
    // The entry of type None has a limit of 0 and must cut nothing, or the body would stand still.
    // Gravity is off so that it does not add to the speeds compared below.
    const Ref<RigidbodyClamper> clamper = SpawnAs<RigidbodyClamper>(R"({"Rigidbody": {"useGravity": false},
        "RigidbodyClamper": {"clampInfos": [{"type": "Velocity", "maxValue": 5}, {"type": "AngularVelocity", "maxValue": 1},
                                            {"type": "None", "maxValue": 0}]}})");
    const Ref<Rigidbody> body = clamper->GetComponent<Rigidbody>();
    EXPECT_EQ(body->MaxAngularVelocity(), 1);
    // The first speed is 10 and is cut to 5 along the same direction, so (6, 8) becomes (3, 4).
    // The second, 3, is below the limit and stays as it is.
    const std::pair<Vector3, Vector3> cases[] = {{{6, 8, 0}, {3, 4, 0}}, {{3, 0, 0}, {3, 0, 0}}};
    for (const auto& [velocity, expected] : cases) {
        body->SetVelocity(velocity);
        Step(2);
        ExpectNear(body->Velocity(), expected);
    }
    clamper->SetClampVelocity(1);
    body->SetVelocity({0, 3, 0});
    Step(2);
    ExpectNear(body->Velocity(), {0, 1, 0});

    // Left without its body, the clamper has to disable itself.
    body->DestroyComponent();
    Step(3);
    EXPECT_FALSE(clamper->IsEnabled());
}

/// Counts what a dynamic trigger tells it.
class Visitor : public Component, public IDynamicTriggerListener {
public:
    // One sign and name for each call, in order, so that a repeated or missing call shows. The
    // collider passed in is the trigger's, hence Zone and not the visitor's own name.
    std::string heard;
    void OnDynamicTriggerEnter(Collider& other) override { heard += "+" + other.Name(); }
    void OnDynamicTriggerExit(Collider& other) override { heard += "-" + other.Name(); }
};

TEST_F(BodyHelpersTest, ADynamicTriggerTellsItsListenersWhileItTracks) {
    const Ref<DynamicTrigger> trigger =
        SpawnAs<DynamicTrigger>(R"({"name": "Zone", "BoxCollider": {"size": [4, 4, 4], "isTrigger": true},
                                    "DynamicTrigger": {}})");
    auto visitor = [this](const char* name) {
        const Ref<SceneObject> body = Spawn(R"({"Rigidbody": {"useGravity": false}, "SphereCollider": {}})");
        body->SetName(name);
        return body->AddComponent<Visitor>();
    };
    const Ref<Visitor> a = visitor("A");
    // One with no listener on it is not listed.
    Spawn(R"({"Rigidbody": {"useGravity": false}, "SphereCollider": {}})");
    Step(2);
    EXPECT_EQ(a->heard, "+Zone");

    trigger->StopTracking();
    // The first stop sends an exit to the visitor inside; the second must not send another.
    trigger->StopTracking();
    const Ref<Visitor> b = visitor("B");
    Step(2);
    EXPECT_EQ(b->heard, "");
    // B goes before tracking resumes, so the resume meets a body that came and went in the
    // meantime.
    b->GetSceneObject().DestroyNow();
    trigger->ResumeTracking();
    // No step lies in between: resuming itself tells A that it is inside.
    EXPECT_EQ(a->heard, "+Zone-Zone+Zone");

    a->GetSceneObject().SetPosition({10, 0, 0});
    Step(2);
    EXPECT_EQ(a->heard, "+Zone-Zone+Zone-Zone");
    a->GetSceneObject().SetPosition({});
    Step(2);
    trigger->SetActivity(false);
    // Switching off sends the exit within the call, while the enter after switching on is awaited
    // over two steps.
    EXPECT_EQ(a->heard, "+Zone-Zone+Zone-Zone+Zone-Zone");
    EXPECT_FALSE(trigger->GetComponent<Collider>()->IsEnabled());
    trigger->SetActivity(true);
    Step(2);
    EXPECT_EQ(a->heard, "+Zone-Zone+Zone-Zone+Zone-Zone+Zone");
    trigger->DestroySelfAndCollider();
    Step();
    EXPECT_EQ(a->heard, "+Zone-Zone+Zone-Zone+Zone-Zone+Zone-Zone");
    EXPECT_FALSE(trigger);
}

TEST_F(BodyHelpersTest, PhysicsSettingsFillInWhatTheyLeaveOpen) {
    PhysicsWorld& world = Service<PhysicsWorld>();
    // Negative values count as left open. Apply writes the defaults, here 0.02 and 1, back into
    // the struct it is given and hands the 3 on to the world.
    PhysicsSetupInfo info{-1, 3, -1};
    PhysicsUtils::Apply(info);
    EXPECT_EQ(info.FixedTimeStep, 0.02f);
    EXPECT_EQ(info.DefaultSolverVelocityIterations, 1);
    EXPECT_EQ(world.SolverIterations(), 3);
    PhysicsSetupInfo optimized = PhysicsSetupInfo::Optimized();
    PhysicsUtils::Apply(optimized);
    EXPECT_EQ(Time::FixedDelta(), 0.05f);
    EXPECT_EQ(world.SolverIterations(), 2);

    const Ref<SceneObject> crate = Spawn(R"({"Rigidbody": {}, "BoxCollider": {}})");
    // Gravity does not move a kinematic body, so the crate stays where it is while its collisions
    // are off.
    PhysicsUtils::SwitchCollisionActivity(false, crate->GetComponent<Rigidbody>().Get(),
                                          crate->GetComponent<Collider>().Get());
    EXPECT_TRUE(crate->GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_FALSE(crate->GetComponent<Rigidbody>()->DetectCollisions());
    EXPECT_FALSE(crate->GetComponent<Collider>()->IsEnabled());
    PhysicsUtils::SwitchCollisionActivity(true, crate->GetComponent<Rigidbody>().Get(),
                                          crate->GetComponent<Collider>().Get());
    EXPECT_FALSE(crate->GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_TRUE(crate->GetComponent<Collider>()->IsEnabled());
}

TEST_F(BodyHelpersTest, AnObjectIsSetOnTheNearestGroundBelowAPoint) {
    // The top lies at -1 + 1 = 0, and the ground spans -2 to 2 in x and z.
    Spawn(R"({"position": [0, -1, 0], "BoxCollider": {"size": [4, 2, 4]}})");
    // Spans y = 4 to 6, in the way of the fall from 150, but its layer is not the one asked for
    // and must not catch the flag.
    Spawn(R"({"layer": "UI", "position": [0, 5, 0], "BoxCollider": {"size": [4, 2, 4]}})");
    const Ref<SceneObject> flag = Spawn("{}");
    struct Case {
        Vector3 point;
        Vector3 expected;
    } cases[] = {
        {{1, 3, 1}, {1, 0.1f, 1}},
        // From 1 above the point: a point just inside the ground still finds its top.
        {{1, -0.5f, 1}, {1, 0.1f, 1}},
        {{10, 3, 0}, {1, 0.1f, 1}},
        {{1, 150, 1}, {1, 0.1f, 1}},
    };
    // The cases share one flag and depend on their order: at x = 10 there is no ground, so the
    // flag keeps the place that the case before gave it. Where ground is found, the flag ends 0.1
    // above it.
    for (const Case& c : cases) {
        LayerUtills::LocateToNearestLayer(*flag, c.point, Layer::Default);
        ExpectNear(flag->Position(), c.expected);
    }
}

} // namespace
} // namespace framework
