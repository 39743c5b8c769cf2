/*
 * Hooks on small test components append words to one shared string, and the tests compare that
 * string with an expected order of calls. The fixture makes a parent and a child for each test; a
 * test changes the tree, steps the frame loop and then takes the trace, which also empties it.
 * Other tests read poses, references or search results instead, often right after a change, so
 * that a stale cache or index would show.
 */
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>

#include "engine/render/camera.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// Words are appended with a trailing space, so expected strings end in a space too.
AppStatic<std::string> trace;

struct Probe : Component {
    void WhenCreated() override { *trace += "created "; }
    void WhenEnabled() override { *trace += "enabled "; }
    void WhenStarted() override { *trace += "started "; }
    // The step's length is written as well, so the trace shows both how many fixed steps ran and
    // how long each was.
    void FixedUpdate() override { *trace += fmt::format("fixed({}) ", Time::Delta()); }
    void Update() override { *trace += "update "; }
    void LateUpdate() override { *trace += "late "; }
    void WhenDisabled() override { *trace += "disabled "; }
    void WhenDestroyed() override { *trace += "destroyed "; }

    // The word is taken by value because the coroutine keeps it across the wait, when a caller's
    // temporary would be gone.
    Routine Note(Wait wait, std::string word) {
        co_await wait;
        *trace += word;
    }
    // A delay of zero still suspends: in the frame test the word comes after "update", not at the
    // call.
    Task NoteDelay() {
        co_await Delay(0);
        *trace += "delay ";
    }
};

/// Tells of the changes around it, and may move another object when it is moved itself.
struct Watcher : Component {
    std::string name;
    Ref<SceneObject> moved, movedTo;

    // The word is written before the nested move, so the trace shows the outer change first.
    // Emptying `moved` before calling SetParent makes the nested move happen once, even if this
    // watcher's own parent changes again.
    void WhenParentChanged() override {
        *trace += name + ":parent ";
        if (moved)
            std::exchange(moved, {})->SetParent(movedTo);
    }
    void WhenChildrenChanged() override { *trace += name + ":children "; }
    void WhenEnabled() override { *trace += name + ":on "; }
    void WhenDisabled() override { *trace += name + ":off "; }
};

struct Faulty : Component {
    void Update() override { throw std::runtime_error("fault"); }
};

/// An interface that components of unrelated classes share, as the pointer handlers do.
struct Marked {
    // This is the only virtual member, so it is what makes the interface polymorphic, as a
    // run-time cast from it to an unrelated base requires.
    virtual ~Marked() = default;
};
struct MarkedProbe : Component, Marked {};
struct PlainProbe : Component {};

class SceneTest : public EngineTest {
protected:
    // Empties the trace as it reads it, so that each expectation covers only what happened since
    // the last call.
    static std::string TakeTrace() { return std::exchange(*trace, {}); }
    static void ExpectNear(Vector3 actual, Vector3 expected) { EXPECT_LT(glm::distance(actual, expected), 1e-3f); }

    // Must be declared before `child`, whose initializer uses it; members are initialized in the
    // order of declaration.
    Ref<SceneObject> parent = SceneObject::Create("Parent");
    Ref<SceneObject> child = SceneObject::Create("Child", parent);
};

TEST_F(SceneTest, AFrameRunsItsStepsInOrder) {
    Ref<Probe> probe = child->AddComponent<Probe>();
    EXPECT_EQ(TakeTrace(), "created enabled ");
    // Started before the other routine, yet expected after "draw": the kind of wait decides the
    // place in the frame, not the order of starting.
    probe->StartRoutine(probe->Note(Wait::EndOfFrame(), "end "));
    probe->StartRoutine(probe->Note(Wait::NextFrame(), "routine "));
    probe->NoteDelay();
    // Asked for before the frame, but the probe still runs all its steps in it; "disabled
    // destroyed" come at the very end.
    child->Destroy();
    Service<FrameLoop>().On(Phase::Input).Add([] { *trace += "input "; });
    Service<FrameLoop>().On(Phase::Draw).Add([] { *trace += "draw "; });

    // 0.05 seconds hold two fixed steps of 0.02, with 0.01 left over, hence two "fixed" words.
    Service<FrameLoop>().Step(0.05f);
    EXPECT_EQ(TakeTrace(),
              "input started fixed(0.02) fixed(0.02) update delay routine late draw end disabled destroyed ");
}

TEST_F(SceneTest, CreationWaitsForTheFirstActivationAndUpdatesNeverDouble) {
    parent->SetActive(false);
    child->AddComponent<Probe>();
    Step();
    EXPECT_EQ(TakeTrace(), "");
    parent->SetActive(true);
    // Switching off and on again within one frame must not register the probe twice: "update" is
    // expected once, and "started" only after the second "enabled".
    child->SetActive(false);
    child->SetActive(true);
    // With time standing still no fixed step is due, so the trace has no "fixed" word, while
    // update and late update still run.
    Time::SetScale(0);
    Step();
    EXPECT_EQ(TakeTrace(), "created enabled disabled enabled started update late ");
}

TEST_F(SceneTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
    ExpectError("Faulty on Parent: fault");
    parent->AddComponent<Faulty>();
    child->AddComponent<Probe>();
    Step();
    // Only the end is compared: the probe must get through its update and late update although the
    // parent's component threw.
    EXPECT_THAT(TakeTrace(), testing::EndsWith("update late "));
}

TEST_F(SceneTest, WhatDiesInALevelStaysReadableUntilTheLevelIsDestroyed) {
    parent->OpenScope();
    parent->SetPosition({1, 2, 0});
    child->Destroy();
    EXPECT_TRUE(child);
    Step(10);
    // The reference now tests as false, yet reading through it works below, because the parent's
    // scope is still open.
    EXPECT_FALSE(child);
    EXPECT_EQ(parent->ChildCount(), 0);
    ExpectNear(child->Position(), {1, 2, 0});

    parent->Destroy(0.1f);
    // The two counts lie on either side of the delay: with steps of 1/60 second, five make 0.083
    // and seven make 0.117.
    Step(5);
    EXPECT_TRUE(parent);
    Step(2);
    EXPECT_THROW(child->Position(), NullRefError);
}

TEST_F(SceneTest, ANewLifeEndsTheOldOneBelowToo) {
    Life life = child->AddComponent<Probe>()->CurrentLife();
    EXPECT_TRUE(life);
    // The life was taken from a component on the child, so beginning anew on the parent has to
    // reach down the tree.
    parent->BeginNewLife();
    EXPECT_FALSE(life);
}

TEST_F(SceneTest, AMoveTellsTheWholeTreeAndBothParentsAlsoWhenAHookMovesAnotherObject) {
    Ref<SceneObject> grandchild = SceneObject::Create("Grandchild", child);
    // Inactive by itself, so it hears of a new parent but gets no "off" when the tree above it is
    // switched off.
    grandchild->SetActive(false);
    Ref<SceneObject> other = SceneObject::Create("Other");
    Ref<SceneObject> stray = SceneObject::Create("Stray");
    const auto watch = [](const Ref<SceneObject>& object, std::string name) {
        Ref<Watcher> watcher = object->AddComponent<Watcher>();
        watcher->name = std::move(name);
        return watcher;
    };
    watch(parent, "parent");
    const Ref<Watcher> moving = watch(child, "child");
    watch(grandchild, "grandchild");
    watch(other, "other");
    watch(stray, "stray");
    moving->moved = stray;
    moving->movedTo = other;
    // Drops the "on" words that adding the watchers wrote.
    TakeTrace();

    child->SetParent(other);
    // The child's hook moves the stray in the middle of the child's own move, so the first
    // "other:children" belongs to the stray, which had no old parent to tell. Then the outer move
    // goes on down to the grandchild and tells the new parent before the old one.
    EXPECT_EQ(TakeTrace(),
              "child:parent stray:parent other:children grandchild:parent other:children parent:children ");
    other->SetActive(false);
    EXPECT_EQ(TakeTrace(), "other:off child:off stray:off ");
    stray->SetParent(parent);
    // The stray leaves an inactive parent for an active one, and is enabled only after both
    // parents have been told.
    EXPECT_EQ(TakeTrace(), "stray:parent parent:children other:children stray:on ");
}

TEST_F(SceneTest, PosesComposeAndSurviveANewParent) {
    child->SetLocalPosition({1, 0, 0});
    ExpectNear(child->Position(), {1, 0, 0});
    parent->SetLocalEulerAngles({0, 0, -270});
    parent->SetLocalScale(Vector3(2));
    parent->SetPosition({5, 5, 0});
    // Turning by -270 is turning by 90: (1, 0, 0) doubles to (2, 0, 0), turns to (0, 2, 0) and
    // moves by (5, 5, 0).
    ExpectNear(child->Position(), {5, 7, 0});
    // Compared exactly: the angle reads back as written, not brought into another range as 90.
    EXPECT_EQ(parent->LocalEulerAngles().z, -270);
    // A move reaches the poses cached two levels below, and again after they were cached anew.
    const Ref<SceneObject> grandchild = SceneObject::Create("Grandchild", child);
    grandchild->SetLocalPosition({0, 1, 0});
    // In the parent's space this is (1, 1, 0), which doubles to (2, 2, 0), turns to (-2, 2, 0) and
    // moves to (3, 7, 0).
    ExpectNear(grandchild->Position(), {3, 7, 0});
    parent->SetPosition({0, 0, 0});
    ExpectNear(grandchild->Position(), {-2, 2, 0});
    parent->SetLocalScale(Vector3(1));
    ExpectNear(grandchild->Position(), {-1, 1, 0});
    parent->SetPosition({5, 5, 0});
    parent->SetLocalScale(Vector3(2));

    // Leaving the parent keeps the pose in the world, so the local values take over the parent's
    // scale and turn.
    child->SetParent({});
    ExpectNear(child->LocalPosition(), {5, 7, 0});
    ExpectNear(child->LocalScale(), Vector3(2));
    ExpectNear(child->Right(), {0, 1, 0});
    child->SetEulerAngles({20, 300, 45});
    ExpectNear(child->EulerAngles(), {20, 300, 45});
    EXPECT_THROW(parent->SetParent(parent), std::logic_error);
}

TEST_F(SceneTest, APoseWrittenAgainKeepsWhatIsBelowAndASignedZeroIsKept) {
    child->SetLocalPosition({1, 0, 0});
    parent->SetLocalScale(Vector3(2));
    ExpectNear(child->Position(), {2, 0, 0});
    // The same pose, written as an animation does in every frame, and then a new one.
    parent->SetLocalScale(Vector3(2));
    parent->SetLocalEulerAngles({0, 0, 0});
    ExpectNear(child->Position(), {2, 0, 0});
    parent->SetLocalScale(Vector3(3));
    ExpectNear(child->Position(), {3, 0, 0});

    // Equal but not the same: what is read back is what was written last.
    child->SetLocalPosition({0, 0, 0});
    // -0.0f equals 0 in a comparison, so skipping the write because the values are equal would
    // lose the sign checked below.
    child->SetLocalPosition({-0.0f, 0, 0});
    EXPECT_TRUE(std::signbit(child->LocalPosition().x));
    parent->SetLocalEulerAngles({0, 0, 360});
    EXPECT_EQ(parent->LocalEulerAngles().z, 360);
}

TEST_F(SceneTest, ATurnAboutZAloneGivesThePoseThatAllThreeAnglesGive) {
    // Each pair starts alike and is turned by the short way and the long one: every bit of the pose must agree, and
    // the child's cached pose must follow both.
    const std::function<void(SceneObject&)> starts[] = {
        [](SceneObject&) {},
        [](SceneObject& object) { object.SetLocalEulerAngles({0, 0, 30}); },
        [](SceneObject& object) { object.SetLocalEulerAngles({-0.0f, -0.0f, -0.0f}); },
        [](SceneObject& object) { object.SetLocalEulerAngles({10, 0, 5}); },
        [](SceneObject& object) { object.SetLocalEulerAngles({0, -40, 5}); },
        [](SceneObject& object) { object.SetLocalRotation(FromEuler({0, 0, 75}) * FromEuler({0, 0, 1e-3f})); },
        [](SceneObject& object) { object.SetLocalRotation(FromEuler({20, 30, 40})); },
    };
    std::mt19937 random(3);
    // Both zeros, whole turns, a tiny and a huge value are among them, and 12.5 comes twice in a
    // row to write the same pose again.
    std::vector<float> angles{0, -0.0f, 90, -90, 180, 360, 720, 1e-30f, -1e-42f, 1e20f, 12.5f, 12.5f};
    for (int i = 0; i < 400; ++i)
        angles.push_back(std::uniform_real_distribution(-720.0f, 720.0f)(random));
    angles.push_back(std::numeric_limits<float>::infinity());
    angles.push_back(std::numeric_limits<float>::quiet_NaN());

    // Compares bits because == holds 0 and -0 equal and a NaN unequal to itself.
    const auto bits = [](const auto& value) {
        std::array<std::uint32_t, sizeof(value) / 4> words{};
        std::memcpy(words.data(), &value, sizeof(value));
        return words;
    };
    for (size_t start = 0; start < std::size(starts); ++start) {
        const Ref<SceneObject> shortWay = SceneObject::Create("Short");
        const Ref<SceneObject> longWay = SceneObject::Create("Long");
        const Ref<SceneObject> belowShort = SceneObject::Create("Below", shortWay);
        const Ref<SceneObject> belowLong = SceneObject::Create("Below", longWay);
        // Away from the parent's origin, so that a turn of the parent moves it.
        belowShort->SetLocalPosition({1, 2, 0});
        belowLong->SetLocalPosition({1, 2, 0});
        starts[start](*shortWay);
        starts[start](*longWay);
        for (const float angle : angles) {
            SCOPED_TRACE(fmt::format("start {} angle {}", start, angle));
            // Besides comparing, this read has the children's poses worked out before the turn, so
            // a cached one that the turn fails to renew shows in the last check.
            ASSERT_EQ(bits(belowShort->Position()), bits(belowLong->Position()));
            shortWay->SetLocalAngleZ(angle);
            Vector3 turned = longWay->LocalEulerAngles();
            turned.z = angle;
            longWay->SetLocalEulerAngles(turned);
            ASSERT_EQ(bits(shortWay->LocalRotation()), bits(longWay->LocalRotation()));
            ASSERT_EQ(bits(shortWay->LocalEulerAngles()), bits(longWay->LocalEulerAngles()));
            ASSERT_EQ(bits(belowShort->Position()), bits(belowLong->Position()));
        }
    }
}

TEST_F(SceneTest, ComponentsOfAClassAreFoundInTheOrderOfAWalkFromTheRoots) {
    const Ref<SceneObject> second = SceneObject::Create("Second");
    const Ref<SceneObject> hidden = SceneObject::Create("Hidden", second);
    hidden->SetActive(false);
    const Ref<SceneObject> deep = SceneObject::Create("Deep", hidden);
    // Added in another order than the scene's.
    deep->AddComponent<MarkedProbe>();
    const Ref<MarkedProbe> onChild = child->AddComponent<MarkedProbe>();
    second->AddComponent<PlainProbe>();
    parent->AddComponent<PlainProbe>();
    parent->AddComponent<MarkedProbe>();

    // The components may come as `Marked`, which has no name, so each is cast to Component first.
    const auto found = [](const auto& components) {
        std::vector<std::string> names;
        for (const auto& component : components)
            names.push_back(std::string(FastCast<Component>(component.Get())->Name()) + ":" +
                            (FastCast<MarkedProbe>(component.Get()) ? "marked" : "plain"));
        return names;
    };
    const Scenes& scenes = Service<Scenes>();
    using testing::ElementsAre;
    // "Deep" is missing because its parent is inactive, though it was never switched off itself.
    EXPECT_THAT(found(scenes.FindComponents<Marked>()), ElementsAre("Parent:marked", "Child:marked"));
    EXPECT_THAT(found(scenes.FindComponents<Component>(Search::IncludeInactive)),
                ElementsAre("Parent:plain", "Parent:marked", "Child:marked", "Second:plain", "Deep:marked"));

    // A move, a change of activity and a destruction show in the next search.
    child->SetParent(second);
    hidden->SetActive(true);
    // The moved child becomes the last below "Second", so it now follows "Deep".
    EXPECT_THAT(found(scenes.FindComponents<MarkedProbe>()),
                ElementsAre("Parent:marked", "Deep:marked", "Child:marked"));
    child->Destroy();
    Step();
    EXPECT_FALSE(onChild);
    parent->SetActive(false);
    EXPECT_THAT(found(scenes.FindComponents<Marked>()), ElementsAre("Deep:marked"));
    EXPECT_THAT(found(scenes.FindComponents<PlainProbe>(Search::IncludeInactive)),
                ElementsAre("Parent:plain", "Second:plain"));
}

TEST_F(SceneTest, TemplatesAndDestroyedObjectsAreNotFoundAndTheirEntriesAreDropped) {
    const Ref<SceneObject> camera = Spawn(R"({"Camera": {}})");
    // Exactly one, even with inactive objects included: the template behind the spawned object
    // must not be counted.
    EXPECT_EQ(Service<Scenes>().FindComponents<Camera>(Search::IncludeInactive).size(), 1u);
    camera->Destroy();
    Step();
    EXPECT_TRUE(Service<Scenes>().FindComponents<Camera>(Search::IncludeInactive).empty());

    // Many short lives of one class leave a bounded index behind.
    for (int life = 0; life < 1000; ++life)
        SceneObject::Create("Brief")->AddComponent<PlainProbe>()->GetSceneObject().DestroyNow();
    const Ref<PlainProbe> last = child->AddComponent<PlainProbe>();
    EXPECT_THAT(Service<Scenes>().FindComponents<PlainProbe>(), testing::ElementsAre(last));
    // The bound is far below the 1000 lives above, so entries of destroyed components cannot pile
    // up with their number.
    EXPECT_LE(Service<Scenes>().IndexedCount(), 64u);
}

} // namespace
} // namespace engine
