/*
 * Places colliders in a scene and asks which one lies at a point, just inside and just outside the
 * expected edges.
 */
#include "engine/physics/collider_2d.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using Collider2DTest = EngineTest;

TEST_F(Collider2DTest, ShapesFollowTheirObjectsPose) {
    const Ref<SceneObject> object = Spawn(R"({
        "position": [10, 0], "rotation": [0, 0, 90], "scale": 2,
        "BoxCollider2D": {"size": [2, 1]},
        "CircleCollider2D": {"offset": [3, 0]}
    })");
    // Scaled to 4 by 2 and turned upright, the box covers x 9 to 11 and y -2 to 2.
    EXPECT_TRUE(ColliderAtPoint({10.9f, 1.9f}).Is<BoxCollider2D>());
    EXPECT_FALSE(ColliderAtPoint({11.1f, 0}));
    // The offset of 3 doubles and turns upwards, so the centre is (10, 6).
    EXPECT_TRUE(ColliderAtPoint({10.9f, 6}).Is<CircleCollider2D>());
    EXPECT_FALSE(ColliderAtPoint({10.9f, 6.9f}));

    // Flattened to no width, the shapes cannot be hit.
    object->SetLocalScale({0, 1, 1});
    EXPECT_FALSE(ColliderAtPoint({10, 0}));
}

TEST_F(Collider2DTest, FindsTheNearestThatIsActiveAndOnTheLayer) {
    const Ref<SceneObject> back = Spawn(R"({"name": "Back", "BoxCollider2D": {}})");
    // The smaller z is the nearer one.
    const Ref<SceneObject> front =
        Spawn(R"({"name": "Front", "layer": "UI", "position": [0, 0, -1], "BoxCollider2D": {}})");
    EXPECT_EQ(ColliderAtPoint({})->Name(), "Front");
    EXPECT_EQ(ColliderAtPoint({}, Layer::Default)->Name(), "Back");

    front->SetActive(false);
    EXPECT_EQ(ColliderAtPoint({})->Name(), "Back");
    back->DestroyNow();
    EXPECT_FALSE(ColliderAtPoint({}));
}

} // namespace
} // namespace engine
