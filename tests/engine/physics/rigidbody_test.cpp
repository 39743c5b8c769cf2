/*
 * Runs scenes with rigid bodies through the engine's frames and checks their motion, their contact
 * messages and their repeatability. Floor and Crate build the common scene, Run and Step let time
 * pass, and ContactRecorder or Pusher sit on an object to note what happens inside the physics
 * step. Fixed steps last 0.02 s while frames last 1/60 s, so the expected numbers follow from
 * counting fixed steps, not frames.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/random.h"
#include "engine/physics/physics_world.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// Writes down what its object's shapes meet.
class ContactRecorder : public Component, public CollisionListener {
public:
    // One entry for each message in the order of arrival: "hit", "in" or "out", followed by the
    // name of the other shape's object.
    std::vector<std::string> heard;
    std::vector<Collision> collisions;

    void WhenCollisionEnter(const Collision& collision) override {
        heard.push_back("hit " + collision.collider->Name());
        collisions.push_back(collision);
    }
    void WhenTriggerEnter(Collider& other) override { heard.push_back("in " + other.Name()); }
    void WhenTriggerExit(Collider& other) override { heard.push_back("out " + other.Name()); }
};

class RigidbodyTest : public EngineTest {
protected:
    Ref<SceneObject> Floor() {
        // One unit thick and centred at y -0.5, so its top lies at y 0 and a crate of height 1
        // comes to rest at 0.5.
        return Spawn(R"({"name": "Floor", "position": [0, -0.5, 0], "BoxCollider": {"size": [20, 1, 4]}})");
    }
    Ref<SceneObject> Crate(Vector3 position, std::string name = "Crate") {
        const Ref<SceneObject> crate = Spawn(R"({"Rigidbody": {}, "BoxCollider": {}})");
        crate->SetName(std::move(name));
        crate->SetPosition(position);
        return crate;
    }
};

TEST_F(RigidbodyTest, ABodyFallsOntoTheFloorAndTellsOfTheHitOnce) {
    Floor();
    const Ref<SceneObject> crate = Crate({0, 3, 0});
    const Ref<ContactRecorder> recorder = crate->AddComponent<ContactRecorder>();
    // The fall of 2.5 to the floor takes about 0.71 s. After 0.5 s the crate has dropped some 1.2,
    // to about 1.8, and has met nothing yet.
    Run(0.5f);
    EXPECT_LT(crate->Position().y, 2.0f);
    EXPECT_TRUE(recorder->heard.empty());
    Run(2);
    EXPECT_NEAR(crate->Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(crate->GetComponent<Rigidbody>()->Velocity().y, 0, 0.05f);
    ASSERT_EQ(recorder->heard, std::vector<std::string>{"hit Floor"});
    // About sqrt(2 g 2.5): the speed just before the floor, which counts as at rest.
    EXPECT_NEAR(recorder->collisions[0].relativeVelocity.y, -7, 0.4f);
    // The floor has a collider but no Rigidbody, so the collision names no body.
    EXPECT_FALSE(recorder->collisions[0].rigidbody);
}

TEST_F(RigidbodyTest, SettingsOfABodyChangeHowItMoves) {
    Floor();
    struct Case {
        const char* name;
        std::function<void(Rigidbody&)> set;
        // Where the crate stands after 2 s from (0, 3, 0). Drifting at (1, 0, 2) adds (2, 0, 4);
        // with z frozen the same speed adds just (2, 0, 0). Without collisions it falls 0.5 * 9.81
        // * 4 = 19.62, to about -16.6.
        Vector3 expected;
    } cases[] = {
        {"kinematic", [](Rigidbody& body) { body.SetIsKinematic(true); }, {0, 3, 0}},
        {"weightless", [](Rigidbody& body) { body.SetUseGravity(false); }, {0, 3, 0}},
        {"drifting", [](Rigidbody& body) { body.SetUseGravity(false), body.SetVelocity({1, 0, 2}); }, {2, 3, 4}},
        {"in the plane",
         [](Rigidbody& body) {
             body.SetUseGravity(false), body.SetVelocity({1, 0, 2});
             body.SetConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                                 RigidbodyConstraints::FreezeRotationY);
         },
         {2, 3, 0}},
        {"through the floor", [](Rigidbody& body) { body.SetDetectCollisions(false); }, {0, 3 - 0.5f * 9.81f * 4, 0}},
    };
    for (const Case& c : cases) {
        const Ref<SceneObject> crate = Crate({0, 3, 0}, c.name);
        c.set(*crate->GetComponent<Rigidbody>());
        Run(2);
        // The margin leaves room for stepped motion: if each step of 0.02 s changes the speed
        // before the position, 2 s of falling end about 0.2 lower than the formula says.
        EXPECT_LT(glm::distance(crate->Position(), c.expected), 0.3f)
            << c.name << ": " << crate->Position().x << ", " << crate->Position().y << ", " << crate->Position().z;
        // The next crate starts at the same point, and a kinematic or weightless one left there
        // would be in its way.
        crate->DestroyNow();
    }
}

TEST_F(RigidbodyTest, AForceAndATorquePushForOneStep) {
    const Ref<SceneObject> crate = Crate({0, 0, 0});
    const Ref<Rigidbody> body = crate->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetMass(2);
    body->AddForce({100, 0, 0});
    body->AddTorque({0, 0, 1});
    // The first frame of 1/60 s is shorter than a fixed step.
    Step(2);
    // 100 N for one step of 0.02 s on 2 kg.
    EXPECT_NEAR(body->Velocity().x, 1, 1e-4f);
    EXPECT_GT(body->AngularVelocity().z, 0);
    // More fixed steps pass without another AddForce. The speed must stay at 1, which shows that
    // the force was used up in its step and that nothing slows the body.
    Step(5);
    EXPECT_NEAR(body->Velocity().x, 1, 1e-4f);
}

/// Sets a speed in every fixed update, and notes where its body stood then.
class Pusher : public Component {
public:
    // The x position at the start of each fixed update, before the world has stepped. Entry n
    // therefore shows the result of the n steps before it.
    std::vector<float> seen;

private:
    void FixedUpdate() override {
        seen.push_back(Position().x);
        GetComponent<Rigidbody>()->SetVelocity({1, 0, 0});
    }
};

TEST_F(RigidbodyTest, TheWorldStepsInEachFixedStepAfterTheFixedUpdates) {
    const Ref<Rigidbody> body = Crate({0, 0, 0})->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    const Ref<Pusher> pusher = body->GetSceneObject().AddComponent<Pusher>();
    Run(0.1f);
    // Five fixed steps of 0.02 s: the first update already moved the body in its own step.
    ASSERT_EQ(pusher->seen.size(), 5u);
    EXPECT_EQ(pusher->seen[0], 0);
    EXPECT_NEAR(pusher->seen[1], 0.02f, 1e-5f);
    // The world also steps after the fifth update, so five steps at speed 1 give 5 * 0.02 = 0.1,
    // one step further than the last position noted.
    EXPECT_NEAR(body->GetSceneObject().Position().x, 0.1f, 1e-5f);
}

TEST_F(RigidbodyTest, TheSpinIsCutDownToItsLimit) {
    const Ref<Rigidbody> body = Crate({0, 0, 0})->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetMaxAngularVelocity(2);
    body->SetAngularVelocity({0, 0, 30});
    Step(2);
    // The limit applies to the length of the spin vector: 30 about z comes down to 2 once a fixed
    // step has run.
    EXPECT_NEAR(glm::length(body->AngularVelocity()), 2, 1e-4f);
}

TEST_F(RigidbodyTest, TriggersTellOfWhatEntersAndLeaves) {
    const Ref<SceneObject> zone = Spawn(R"({"name": "Zone", "BoxCollider": {"size": [2, 2, 2], "isTrigger": true}})");
    const Ref<ContactRecorder> inZone = zone->AddComponent<ContactRecorder>();
    const Ref<SceneObject> ball =
        Spawn(R"({"name": "Ball", "position": [0, 3, 0], "Rigidbody": {}, "SphereCollider": {}})");
    const Ref<ContactRecorder> inBall = ball->AddComponent<ContactRecorder>();
    // After 0.6 s the ball has fallen about 1.8, to y 1.2. Its centre is still above the zone's
    // top at y 1, but its lower side is already inside. One second later it is far below the zone.
    Run(0.6f);
    EXPECT_EQ(inZone->heard, std::vector<std::string>{"in Ball"});
    EXPECT_EQ(inBall->heard, std::vector<std::string>{"in Zone"});
    Run(1);
    EXPECT_EQ(inZone->heard, (std::vector<std::string>{"in Ball", "out Ball"}));

    struct Case {
        const char* how;
        std::function<void(SceneObject&)> end;
    } cases[] = {
        {"disabled", [](SceneObject& body) { body.GetComponent<Collider>()->SetEnabled(false); }},
        {"deactivated", [](SceneObject& body) { body.SetActive(false); }},
        {"destroyed", [](SceneObject& body) { body.DestroyNow(); }},
    };
    for (const Case& c : cases) {
        inZone->heard.clear();
        const Ref<SceneObject> resting =
            Spawn(R"({"name": "Resting", "Rigidbody": {"useGravity": false}, "SphereCollider": {}})");
        Step(2);
        // Ending the overlap must be told within this call, since the list is read before another
        // step runs. The steps after that check that the same exit is not told a second time.
        c.end(*resting);
        EXPECT_EQ(inZone->heard, (std::vector<std::string>{"in Resting", "out Resting"})) << c.how;
        Step(2);
        EXPECT_EQ(inZone->heard.size(), 2u) << c.how;
        // In the destroyed case the object is already gone; the others still have to leave before
        // the next one spawns in the same place.
        if (resting)
            resting->DestroyNow();
    }
}

TEST_F(RigidbodyTest, ContactsAreToldInTheOrderInWhichTheShapesWereEnabled) {
    // Three zones overlap one ball; the one made last is enabled first.
    const Ref<SceneObject> late =
        Spawn(R"({"name": "Late", "active": false, "BoxCollider": {"size": [3, 3, 3], "isTrigger": true}})");
    for (const char* name : {"A", "B"})
        Spawn(R"({"BoxCollider": {"size": [3, 3, 3], "isTrigger": true}})")->SetName(name);
    // Late was made before A and B but is enabled after them. An order by creation would name it
    // first, while the order of enabling puts it last.
    late->SetActive(true);
    const Ref<SceneObject> ball =
        Spawn(R"({"name": "Ball", "Rigidbody": {"useGravity": false}, "SphereCollider": {}})");
    const Ref<ContactRecorder> recorder = ball->AddComponent<ContactRecorder>();
    Step(2);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"in A", "in B", "in Late"}));
}

TEST_F(RigidbodyTest, CodeThatMovesABodyCarriesItAndRaysFindItThere) {
    const Ref<SceneObject> crate = Crate({0, 0, 0});
    // Kinematic, so gravity does not pull the crate away from the exact position compared below.
    crate->GetComponent<Rigidbody>()->SetIsKinematic(true);
    crate->SetPosition({5, 0, 0});
    Step();
    EXPECT_EQ(crate->Position(), Vector3(5, 0, 0));
    const std::optional<RaycastHit> hit = Raycast({{5, 0, -10}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Name(), "Crate");
    EXPECT_EQ(Service<PhysicsWorld>().ColliderCount(), 1);
}

TEST_F(RigidbodyTest, ANegativeMassIsRefusedAtLoad) {
    // The error must come out of Spawn itself and carry both the place, a prefab file with the
    // path /Rigidbody, and the reason.
    EXPECT_THAT([&] { Spawn(R"({"Rigidbody": {"mass": -1}, "BoxCollider": {}})"); },
                testing::ThrowsMessage<ContentError>(testing::AllOf(
                    testing::HasSubstr(".prefab: /Rigidbody"), testing::HasSubstr("the mass cannot be negative"))));
}

/// The poses of a stack of crates that fell and tumbled for 500 steps from one seed.
std::vector<float> TumbleCrates(RigidbodyTest& test, std::function<Ref<SceneObject>(Vector3)> crate,
                                const std::function<void(float)>& run) {
    std::vector<Ref<SceneObject>> crates;
    for (int i = 0; i < 20; ++i) {
        // Braces fix the order of the random calls from left to right, which the arguments of a
        // plain function call would not. The same seed therefore gives the same positions
        // everywhere. Heights grow by 1.1, so crates of height 1 start without touching.
        const Vector3 position{Random::Range(-2.0f, 2.0f), 1 + i * 1.1f, Random::Range(-0.5f, 0.5f)};
        crates.push_back(crate(position));
        crates.back()->GetComponent<Rigidbody>()->SetAngularVelocity(Random::InsideUnitSphere() * 3.0f);
    }
    (void)test;
    run(500 * 0.02f);
    std::vector<float> poses;
    for (const Ref<SceneObject>& each : crates) {
        const Vector3 position = each->Position();
        const Quaternion rotation = each->Rotation();
        // Seven floats for each crate, position before rotation; the check on the top crate counts
        // on this layout.
        poses.insert(poses.end(), {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w});
    }
    return poses;
}

TEST_F(RigidbodyTest, TwoRunsFromOneSeedEndInTheSamePosesAndANewApplicationStartsEmpty) {
    // Crate is a protected member of the fixture, which a free function cannot call, so the test
    // hands it over wrapped in a lambda.
    auto crate = [this](Vector3 position) { return Crate(position); };
    auto run = [this](float seconds) { Run(seconds); };
    Floor();
    const std::vector<float> first = TumbleCrates(*this, crate, run);
    // The floor has no Rigidbody and is not counted as a body.
    EXPECT_EQ(Service<PhysicsWorld>().BodyCount(), 20);

    // The second run can match only if this also starts the random numbers over, and if nothing of
    // the first heap stays behind to be hit.
    Restart();
    EXPECT_EQ(Service<PhysicsWorld>().BodyCount(), 0);
    EXPECT_EQ(Service<PhysicsWorld>().ColliderCount(), 0);
    Floor();
    const std::vector<float> second = TumbleCrates(*this, crate, run);
    ASSERT_EQ(first.size(), second.size());
    // Compares bits, not values, so even a difference in the last digit or between 0 and -0 fails.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // They really moved: the top one, dropped from above 20, lies in a heap.
    EXPECT_LT(first[19 * 7 + 1], 10);
}

} // namespace
} // namespace engine
