#include "engine/assets/copies_ahead.h"

#include "engine/assets/content.h"
#include "engine/assets/type_registry.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct Setting : Asset {
    int level = 0;

    BOOST_DESCRIBE_CLASS(Setting, (Asset), (level), (), ())
};

/// Tells every hook that runs on it, with its object's name, and how many of it are alive.
struct Bulb : Component {
    static inline std::vector<std::string> Hooks;
    static inline int Alive = 0;

    Bulb() { ++Alive; }
    ~Bulb() override { --Alive; }

    void WhenCreated() override { Hooks.push_back("created " + Label()); }
    void WhenEnabled() override { Hooks.push_back("enabled " + Label()); }
    void WhenParentChanged() override { Hooks.push_back("parent " + Label()); }
    void WhenStarted() override { Hooks.push_back("start " + Label()); }
    void WhenLoaded() override {
        if (FailsToRead)
            throw ContentError("the bulb is broken");
    }

    static inline bool FailsToRead = false;

    std::string Label() const { return GetSceneObject().Name() + "/" + tag; }

    std::string tag;
    float brightness = 1;
    Ref<Bulb> partner;
    Ref<Setting> setting;

    BOOST_DESCRIBE_CLASS(Bulb, (Component), (tag, brightness, partner, setting), (), ())
};

class CopiesAheadTest : public EngineTest {
protected:
    CopiesAheadTest() {
        Service<TypeRegistry>().Add<Setting, Bulb>();
        Bulb::Hooks.clear();
        Bulb::FailsToRead = false;
        AddContent("Dim.asset", R"({"class": "Setting", "level": 3})");
        AddContent("Lantern.prefab", R"({
            "position": [1, 2, 0],
            "Bulb": {"tag": "top", "brightness": 0.5, "partner": "@Wick", "setting": "Dim"},
            "children": {"Wick": {"Bulb": {"tag": "wick", "partner": "@", "setting": {"level": 7}}},
                         "Shade": {"active": false, "Bulb": {"tag": "shade"}}}})");
    }

    /// What a copy holds, as text: its objects, their poses and flags, and its bulbs' fields.
    static std::string Describe(const SceneObject& object) {
        std::string text = object.Name() + (object.IsActiveSelf() ? "" : " (off)");
        const Vector3 at = object.Offset();
        text += " at " + std::to_string(at.x) + "," + std::to_string(at.y);
        for (const Ref<Bulb>& bulb : object.GetComponents<Bulb>()) {
            text += " [" + bulb->tag + " " + std::to_string(bulb->brightness) + " partner " +
                    (bulb->partner ? bulb->partner->GetSceneObject().Name() : "none") + " setting " +
                    (bulb->setting ? std::to_string(bulb->setting->level) : "none") + "]";
            // A reference inside the copy leads to the copy's own object, never to the template's.
            if (bulb->partner)
                EXPECT_FALSE(bulb->partner->GetSceneObject().IsTemplate());
        }
        for (const auto& child : object.Children())
            text += " {" + Describe(*child) + "}";
        return text;
    }
};

TEST_F(CopiesAheadTest, ACopyMadeAheadIsAFreshCopyAndRunsTheSameHooksInTheSameOrder) {
    const Ref<SceneObject> lantern = Load<SceneObject>("Lantern");
    const Ref<SceneObject> holder = Spawn("{}");
    CopiesAhead& ahead = Service<CopiesAhead>();

    const Ref<SceneObject> fresh = Instantiate(lantern, holder);
    const std::vector<std::string> freshHooks = std::exchange(Bulb::Hooks, {});
    Step();
    const std::vector<std::string> freshStarts = std::exchange(Bulb::Hooks, {});

    ASSERT_TRUE(ahead.Make(*lantern));
    EXPECT_TRUE(Bulb::Hooks.empty()) << "no hook runs on a copy made ahead";
    EXPECT_EQ(ahead.CountOf(*lantern), 1);
    EXPECT_EQ(Service<Scenes>().FindComponents<Bulb>(Search::IncludeInactive).size(), 3u)
        << "a copy made ahead is in no scene";

    const Ref<SceneObject> taken = Instantiate(lantern, holder);
    EXPECT_EQ(ahead.Count(), 0);
    EXPECT_EQ(Bulb::Hooks, freshHooks);
    Bulb::Hooks.clear();
    Step();
    EXPECT_EQ(Bulb::Hooks, freshStarts);
    EXPECT_EQ(Describe(*taken), Describe(*fresh));
    EXPECT_EQ(taken->Parent(), holder);
    EXPECT_EQ(Service<Scenes>().FindComponents<Bulb>(Search::IncludeInactive).size(), 6u);

    // The root's name, place and active flag are the template's as it is when the copy is taken.
    ASSERT_TRUE(ahead.Make(*lantern));
    lantern->SetName("Renamed");
    lantern->SetActive(false);
    const Ref<SceneObject> later = Instantiate(lantern, Vector3(5, 0, 0), Quaternion());
    EXPECT_EQ(later->Name(), "Renamed");
    EXPECT_FALSE(later->IsActiveSelf());
    EXPECT_EQ(later->Position(), Vector3(5, 0, 0));
}

TEST_F(CopiesAheadTest, EachTakeHandsOverTheOldestCopyOfItsTemplateWhateverWasTakenBefore) {
    AddContent("Candle.prefab", R"({"Bulb": {"tag": "flame"}})");
    const Ref<SceneObject> lantern = Load<SceneObject>("Lantern");
    const Ref<SceneObject> candle = Load<SceneObject>("Candle");
    CopiesAhead& ahead = Service<CopiesAhead>();

    // The lantern's copies are told apart by the layer that the template had as each was made: one made before the
    // template's layer changed is not handed over.
    ASSERT_TRUE(ahead.Make(*lantern));
    ASSERT_TRUE(ahead.Make(*candle));
    lantern->SetLayer(Layer::UI);
    ASSERT_TRUE(ahead.Make(*lantern));
    ASSERT_TRUE(ahead.Make(*candle));
    EXPECT_EQ(ahead.Count(), 4);

    EXPECT_TRUE(ahead.Take(*candle));
    EXPECT_EQ(ahead.Count(), 3);
    EXPECT_EQ(ahead.CountOf(*candle), 1);
    EXPECT_EQ(ahead.CountOf(*lantern), 2);
    EXPECT_FALSE(ahead.Take(*lantern)) << "the oldest lantern was made on the old layer";
    EXPECT_TRUE(ahead.Take(*lantern));
    EXPECT_FALSE(ahead.Take(*lantern)) << "none is left";
    EXPECT_EQ(ahead.CountOf(*lantern), 0);
    EXPECT_EQ(ahead.Count(), 1);

    // What is made after some were taken is found as well.
    ASSERT_TRUE(ahead.Make(*lantern));
    EXPECT_EQ(ahead.Count(), 2);
    EXPECT_TRUE(ahead.Take(*candle));
    EXPECT_TRUE(ahead.Take(*lantern));
    EXPECT_EQ(ahead.Count(), 0);
    EXPECT_FALSE(ahead.Take(*candle));

    ahead.Clear();
    ASSERT_TRUE(ahead.Make(*candle));
    EXPECT_EQ(ahead.Count(), 1);
    EXPECT_EQ(ahead.CountOf(*candle), 1);
    EXPECT_TRUE(ahead.Take(*candle));
    EXPECT_EQ(ahead.Count(), 0);
}

TEST_F(CopiesAheadTest, CopiesThatAreNotTakenGoWithNoHookAndTheMakingStopsWhenCleared) {
    const Ref<SceneObject> lantern = Load<SceneObject>("Lantern");
    const Ref<SceneObject> owner = Spawn("{}");
    const int aliveBefore = Bulb::Alive;
    CopiesAhead& ahead = Service<CopiesAhead>();

    // With no time to spare, one copy a frame, from the next frame on.
    const Task making = CopyAhead(owner, std::vector<Ref<SceneObject>>(4, lantern), std::chrono::microseconds(0));
    EXPECT_EQ(ahead.Count(), 0);
    Step();
    EXPECT_EQ(ahead.Count(), 1);
    Step();
    EXPECT_EQ(ahead.Count(), 2);
    EXPECT_EQ(Bulb::Alive, aliveBefore + 6);

    ahead.Clear();
    EXPECT_EQ(ahead.Count(), 0);
    EXPECT_EQ(Bulb::Alive, aliveBefore);
    Step(4);
    EXPECT_TRUE(making.IsDone());
    EXPECT_EQ(ahead.Count(), 0) << "what was asked before the clearing is no longer made";
    EXPECT_TRUE(Bulb::Hooks.empty());

    // With time to spare, all in one frame; the end of the application takes what is left, with no hook either.
    const Task all = CopyAhead(owner, std::vector<Ref<SceneObject>>(3, lantern), std::chrono::seconds(1));
    Step();
    EXPECT_TRUE(all.IsDone());
    EXPECT_EQ(ahead.Count(), 3);
    Restart();
    EXPECT_EQ(Bulb::Alive, 0);
    EXPECT_TRUE(Bulb::Hooks.empty());
}

TEST_F(CopiesAheadTest, WhatCannotBeCopiedAheadIsLeftToTheCopyThatNeedsIt) {
    CopiesAhead& ahead = Service<CopiesAhead>();
    const Ref<SceneObject> lantern = Load<SceneObject>("Lantern");

    // A read that fails ahead is neither thrown nor kept; the copy that needs the template meets the failure again.
    Bulb::FailsToRead = true;
    EXPECT_FALSE(ahead.Make(*lantern));
    EXPECT_EQ(ahead.Count(), 0);
    EXPECT_THAT([&] { Instantiate(lantern); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("the bulb is broken")));
    Bulb::FailsToRead = false;

    // Only a template's root is copied ahead: an object in a scene may change before it is copied.
    EXPECT_FALSE(ahead.Make(*lantern->Find("Wick")));
    const Ref<SceneObject> placed = Instantiate(lantern);
    EXPECT_FALSE(ahead.Make(*placed));
    EXPECT_EQ(ahead.Count(), 0);
}

} // namespace
} // namespace engine
