/*
 * Drives one breakable object through its life: held together, shedding single pieces, broken by a
 * call or by a hit, and destroyed after a delay. The tests spawn a vase from JSON, act on it, then
 * read the result off the scene tree: which half is active, whose child a piece is, whether its
 * body is kinematic and how many particle systems exist. Vases spawned side by side share one
 * impact lock, as they carry the same multicall key.
 */
#include "framework/scene_kit/physics/one_entity_breakable_object.h"

#include "support/framework_test.h"

namespace framework {
namespace {

class OneEntityBreakableObjectTest : public FrameworkTest {
protected:
    /// Three pieces inside a vase that hears of hits through its own collision entity; its dust is a particle system.
    Ref<OneEntityBreakableObject> Vase(std::string fields = "") {
        // Doubled braces come out of fmt::format as single ones, and the lone pair after
        // waitForDestroy takes `fields`. Extra fields must therefore begin with a comma, while an
        // empty string leaves the JSON valid.
        return SpawnAs<OneEntityBreakableObject>(fmt::format(R"({{"name": "Vase",
            "OneEntityBreakableObject": {{"fragments": ["@Pieces/a", "@Pieces/b", "@Pieces/c"],
                "mainCollisionEntity": "@.", "breakEffect": "@Dust",
                "aliveSwitcher": {{"enabledGameObjects": ["@Whole"], "disabledGameObjects": ["@Pieces"]}},
                "breakImpact": {{"multicall": {{"key": "vase", "lockTime": 1}}}}, "waitForDestroy": 2 {}}},
            "CommonCollisionEntity": {{"collider": "@.", "rigidbody": "@."}},
            "Rigidbody": {{"useGravity": false, "isKinematic": true}}, "BoxCollider": {{}},
            "children": {{"Whole": {{}}, "Dust": {{"EffectSpawner": {{"info": {{"sourceEffect": "@Dust/Puff"}}}},
                                                  "children": {{"Puff": {{"ParticleSystem": {{}}}}}}}},
                "Pieces": {{"children": {{"a": {{"Rigidbody": {{}}, "SphereCollider": {{}}}},
                                         "b": {{"Rigidbody": {{}}, "SphereCollider": {{}}}},
                                         "c": {{"Rigidbody": {{}}, "SphereCollider": {{}}}}}}}}}}}})",
                                                             fields),
                                                 _loose);
    }

    // Looks at what is still a child of Pieces, so a piece moved to another parent drops out of
    // the count. Each child needs a Rigidbody, since the component is used at once.
    int Kinematic(const OneEntityBreakableObject& vase) const {
        return static_cast<int>(
            std::ranges::count_if(vase.GetSceneObject().Find("Pieces")->Children(), [](const Ref<SceneObject>& piece) {
                return piece->GetComponent<Rigidbody>()->IsKinematic();
            }));
    }

    Ref<SceneObject> _loose = Spawn(R"({"name": "World", "children": {"Loose": {}}})");
};

TEST_F(OneEntityBreakableObjectTest, WholeItHoldsItsPiecesAndABreakReleasesThemWithDust) {
    const Ref<OneEntityBreakableObject> vase = Vase();
    const SceneObject& self = vase->GetSceneObject();
    EXPECT_EQ(Kinematic(*vase), 3);
    EXPECT_TRUE(self.Find("Whole")->IsActiveSelf());
    EXPECT_FALSE(self.Find("Pieces")->IsActiveSelf());
    // Inactive systems are counted too, so a change in the number means that a system was added or
    // removed, not that one was switched on or off.
    const int dustBefore =
        static_cast<int>(self.GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive).size());

    int events = 0;
    vase->OnBreak.Add([&] { ++events; });
    vase->TriggerBreak();
    // Breaking a broken vase does nothing more, so the event count below stays at 1.
    vase->TriggerBreak();
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(self.Find("Whole")->IsActiveSelf());
    EXPECT_TRUE(self.Find("Pieces")->IsActiveSelf());
    EXPECT_EQ(Kinematic(*vase), 0);
    EXPECT_EQ(_loose->Find("Loose")->ChildCount(), 0) << "pieces stay under the vase when it is not the spawn root";
    EXPECT_GT(static_cast<int>(self.GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive).size()),
              dustBefore);
    // waitForDestroy is 2, so 2.1 seconds are just enough for the vase to go; its Ref then tests
    // as false.
    Run(2.1f);
    EXPECT_FALSE(vase);
}

TEST_F(OneEntityBreakableObjectTest, ARateLimitedImpactShowsNoDust) {
    const Ref<OneEntityBreakableObject> first = Vase();
    const Ref<OneEntityBreakableObject> second = Vase();
    const int before = static_cast<int>(
        second->GetSceneObject().GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive).size());
    first->TriggerBreak();
    // No time passes between the two breaks, so this one falls inside the one-second lock that the
    // first took under the key "vase". The vase still breaks, but gains no particle system.
    second->TriggerBreak();
    EXPECT_TRUE(second->IsBroken());
    EXPECT_EQ(static_cast<int>(
                  second->GetSceneObject().GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive).size()),
              before);
}

TEST_F(OneEntityBreakableObjectTest, RandomPiecesBreakOffAndTheRestBreakLater) {
    const Ref<OneEntityBreakableObject> vase = Vase();
    vase->SetFragmentsSpawnRoot(_loose->Find("Loose"));
    // Two of the three pieces leave for the spawn root, so one remains in Fragments and the vase
    // counts as unbroken. The later break sends the last one after them, which makes 3 children
    // under Loose.
    vase->BreakRandomFragment(2);
    EXPECT_FALSE(vase->IsBroken());
    EXPECT_EQ(vase->Fragments().size(), 1u);
    EXPECT_EQ(_loose->Find("Loose")->ChildCount(), 2);
    vase->TriggerBreak();
    EXPECT_EQ(_loose->Find("Loose")->ChildCount(), 3);
    // Asks a broken vase for five pieces. Nothing is checked afterwards: the call just has to
    // return.
    vase->BreakRandomFragment(5);
}

TEST_F(OneEntityBreakableObjectTest, HitsReachItThroughItsCollisionEntity) {
    // A hit breaks the vase only if the field allows it: speed 50 does nothing without it, and
    // with it 5 is too slow while 6 is enough.
    struct Case {
        const char* fields;
        float speed;
        bool breaks;
    } cases[] = {
        {"", 50, false}, {R"(, "canCollisionBreak": true)", 5, false}, {R"(, "canCollisionBreak": true)", 6, true}};
    for (const Case& c : cases) {
        const Ref<OneEntityBreakableObject> vase = Vase(c.fields);
        const Ref<CommonCollisionEntity> entity = vase->GetComponent<CommonCollisionEntity>();
        const Ref<BoxCollider> other = SceneObject::Create("Stone")->AddComponent<BoxCollider>();
        // The collision goes straight to the listener interface, so no physics step is needed and
        // the speed is exactly that of the case.
        static_cast<CollisionListener&>(*entity).WhenCollisionEnter({other, nullptr, {0, c.speed, 0}, {}});
        EXPECT_EQ(vase->IsBroken(), c.breaks) << c.fields << " " << c.speed;
        // Both objects go at once, so the next case starts without this vase or stone.
        vase->GetSceneObject().DestroyNow();
        other->GetSceneObject().DestroyNow();
    }
}

TEST_F(OneEntityBreakableObjectTest, ACollisionEntitySwitchesItsShapeAndBody) {
    const Ref<OneEntityBreakableObject> vase = Vase();
    const Ref<CommonCollisionEntity> entity = vase->GetComponent<CommonCollisionEntity>();
    entity->SwitchActivity(false);
    EXPECT_FALSE(entity->GetCollider()->IsEnabled());
    EXPECT_FALSE(entity->GetRigidbody()->DetectCollisions());
    // The body was spawned kinematic, so switching off clears that flag rather than leaving it
    // alone.
    EXPECT_FALSE(entity->GetRigidbody()->IsKinematic());
    entity->SwitchActivity(true);
    EXPECT_TRUE(entity->GetCollider()->IsEnabled());
    EXPECT_TRUE(entity->GetRigidbody()->IsKinematic());
}

} // namespace
} // namespace framework
