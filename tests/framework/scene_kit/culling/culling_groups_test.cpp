/*
 * Checks that culling groups switch objects on and off by their distance from a marker. Row lays
 * out three posts; the tests then move the marker or a post, let a step pass and read what is
 * shown. The baked group collects the posts itself, while the dynamic one starts empty and gets
 * its entries through AddData. Distance counts from the surface of a post's sphere, so its radius
 * matters as much as its position.
 */
#include "framework/scene_kit/culling/culling_groups.h"

#include "support/framework_test.h"

namespace framework {
namespace {

class CullingGroupsTest : public FrameworkTest {
protected:
    /// A row of posts at x = 5, 15 and 25, each shown up to band 1 of the boundaries 10 and 20.
    Ref<SceneObject> Row(const char* group) {
        return Spawn(fmt::format(R"({{"{}": {{"distances": [10, 20]}}, "children": {{
            "A": {{"position": [5, 0, 0], "GoCullingEntity": {{"go": "@A/Post", "maxVisibleIndex": 1}},
                  "children": {{"Post": {{"SpriteRenderer": {{"size": [2, 2]}}}}}}}},
            "B": {{"position": [15, 0, 0], "GoCullingEntity": {{"go": "@B/Post", "maxVisibleIndex": 1, "radius": 0.5,
                                                               "tryGetRendererRadius": false}},
                  "children": {{"Post": {{}}}}}},
            "C": {{"position": [25, 0, 0], "RendererCullingEntity": {{"renderer": "@C", "maxVisibleIndex": 1}},
                  "SpriteRenderer": {{"size": [1, 1]}}}}}}}})",
                                 group));
    }

    // Builds a new info on each call, so Remove has to recognize an entry by what the info holds.
    // The true marks the entry as dynamic.
    static CullingDataInfo InfoOf(SceneObject& object) {
        const Ref<CullingEntity> entity = object.GetComponent<CullingEntity>();
        return {&object, entity, true, entity->Radius()};
    }

    Ref<SceneObject> _target = Spawn(R"({"name": "Marker"})");
};

TEST_F(CullingGroupsTest, ABakedGroupShowsWhatLiesWithinItsVisibleBands) {
    const Ref<SceneObject> row = Row("StaticCustomCullingGroup");
    const Ref<StaticCustomCullingGroup> group = row->GetComponent<StaticCustomCullingGroup>();
    // Bake fills the infos in the order of the row's children, which the indexes below rely on.
    group->Bake();
    ASSERT_EQ(group->Infos().size(), 3u);
    EXPECT_EQ(group->Infos()[0].Radius, 1) << "half the post's longest side";
    EXPECT_EQ(group->Infos()[1].Radius, 0.5f) << "without a renderer, its own radius";
    EXPECT_EQ(group->Infos()[2].Radius, 0.5f);
    EXPECT_TRUE(group->Infos()[1].IsDynamic);

    group->Initialize({}, _target);
    Step();
    // A and B are culled through the active state of a child, C through the enabled flag of its
    // own renderer, so they are read differently.
    auto shown = [&] {
        return std::string(row->Find("A/Post")->IsActiveSelf() ? "A" : "") +
               (row->Find("B/Post")->IsActiveSelf() ? "B" : "") +
               (row->Find("C")->GetComponent<Drawable>()->IsEnabled() ? "C" : "");
    };
    // From the surface: 4 in band 0, 14.5 in band 1, 24.5 beyond 20.
    EXPECT_EQ(shown(), "AB");
    // From 10, C is 15 - 0.5 = 14.5 away and shown. From -20 even A is 24 away. From -14.5, A is
    // 19.5 - 1 = 18.5 away, in band 1, but B is 29 away. The last case shows that posts come back
    // as well.
    struct Case {
        float x;
        const char* expected;
    } cases[] = {{10, "ABC"}, {-20, ""}, {-14.5f, "A"}, {0, "AB"}};
    for (const Case& c : cases) {
        _target->SetPosition({c.x, 0, 0});
        Step();
        EXPECT_EQ(shown(), c.expected) << c.x;
    }

    // A moved post is followed, since every baked entry counts as dynamic.
    row->Find("C")->SetPosition({3, 0, 0});
    Step();
    EXPECT_EQ(shown(), "ABC");
    group->Dispose();
    // A second Dispose must change nothing. The post at 100 then keeps its last state, because the
    // group no longer switches it.
    group->Dispose();
    row->Find("C")->SetPosition({100, 0, 0});
    Step();
    EXPECT_EQ(shown(), "ABC");
}

TEST_F(CullingGroupsTest, ADynamicGroupHandsNewEntriesOverAtTheNextUpdate) {
    const Ref<SceneObject> row = Row("DynamicCustomCullingGroup");
    const Ref<DynamicCustomCullingGroup> group = row->GetComponent<DynamicCustomCullingGroup>();
    group->Initialize({}, _target);
    SceneObject& far = *row->Find("C");
    // 40 - 0.5 = 39.5 lies beyond the last boundary, so the post is hidden; at 2 it is 1.5 away
    // and shown again.
    far.SetPosition({40, 0, 0});
    group->AddData(InfoOf(far));
    Step();
    EXPECT_FALSE(far.GetComponent<Drawable>()->IsEnabled());
    far.SetPosition({2, 0, 0});
    Step();
    EXPECT_TRUE(far.GetComponent<Drawable>()->IsEnabled());

    // What is not in the group is ignored, as is an event for an entry that it lacks.
    group->Remove(InfoOf(*row->Find("A")));
    group->CullingEvent({5, -1, 2});
    group->Remove(InfoOf(far));
    EXPECT_TRUE(group->CurrentInfos().empty());
    // At this distance the post would be hidden if it were still in the group.
    far.SetPosition({40, 0, 0});
    Step();
    EXPECT_TRUE(far.GetComponent<Drawable>()->IsEnabled());
}

TEST_F(CullingGroupsTest, AnEntryAddedToABakedGroupWaitsForItsSpheresToBeHandedOver) {
    const Ref<SceneObject> row = Row("StaticCustomCullingGroup");
    const Ref<StaticCustomCullingGroup> group = row->GetComponent<StaticCustomCullingGroup>();
    group->Initialize({}, _target);
    SceneObject& far = *row->Find("C");
    far.SetPosition({40, 0, 0});
    group->AddData(InfoOf(far));
    // Steps alone do not bring the new entry into effect, however far away it is; only
    // RefreshSpheres does.
    Step(2);
    EXPECT_TRUE(far.GetComponent<Drawable>()->IsEnabled());
    group->RefreshSpheres();
    Step();
    EXPECT_FALSE(far.GetComponent<Drawable>()->IsEnabled());
    // The group goes while still initialized, and the step after it has to get along without it.
    row->DestroyNow();
    Step();
}

} // namespace
} // namespace framework
