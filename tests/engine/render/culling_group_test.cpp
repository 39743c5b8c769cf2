/*
 * Steps a culling group frame by frame and collects the events it sends when a sphere's distance
 * band changes.
 */
#include "engine/render/culling_group.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using CullingGroupTest = EngineTest;

TEST_F(CullingGroupTest, TellsOfSpheresThatCrossABandOnceAFrame) {
    std::vector<BoundingSphere> spheres{{{5, 0, 0}, 1}, {{0, 0, 0}, 1}, {{30, 0, 0}, 2}};
    CullingGroup group;
    std::vector<CullingGroupEvent> events;
    group.onStateChanged = [&](CullingGroupEvent event) { events.push_back(event); };
    group.SetBoundingDistances({4, 20});
    group.SetBoundingSpheres(spheres);
    Step();
    // From the surface: 4 lies on the first boundary and so beyond it; 0 inside; 28 beyond the last.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ((std::vector{group.GetDistance(0), group.GetDistance(1), group.GetDistance(2)}), (std::vector{1, 0, 2}));
    // A sphere that had no band before reports -1.
    EXPECT_EQ(events[0].previousDistance, -1);

    events.clear();
    Step();
    EXPECT_TRUE(events.empty());
    // The vector is changed in place and not set again, so the group must read the caller's own
    // spheres. From the new point the surface is 4 - 2 = 2 away, in band 0; the first sphere, at 6
    // - 1 = 5, stays in band 1.
    spheres[2].position = {3, 0, 0};
    group.SetDistanceReferencePoint({-1, 0, 0});
    Step();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].index, 2);
    EXPECT_EQ(events[0].previousDistance, 2);
    EXPECT_EQ(events[0].currentDistance, 0);

    events.clear();
    group.Dispose();
    // This would move the sphere into band 2 if the group were still watching.
    spheres[0].position = {100, 0, 0};
    Step();
    EXPECT_TRUE(events.empty());
}

} // namespace
} // namespace engine
