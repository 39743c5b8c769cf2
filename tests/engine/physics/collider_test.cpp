/*
 * Casts rays at box and sphere colliders and checks where they land, or that they miss. Spawn
 * builds each scene from JSON, then Raycast gives either a hit or nothing, so the tests look at
 * both the value and its absence. Shapes must follow the position, rotation and scale of their
 * object, and its layer and enabled state decide whether a ray sees them.
 */
#include "engine/physics/collider.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using ColliderTest = EngineTest;

const Ray alongZ{{0, 0, -10}, {0, 0, 1}};

TEST_F(ColliderTest, RaysEnterShapesThatFollowTheirObjectsPose) {
    const Ref<SceneObject> box = Spawn(R"({"position": [10, 0, 0], "rotation": [0, 0, 90], "scale": 2,
        "BoxCollider": {"size": [2, 1, 1], "center": [0, 0, 1]}})");
    // Turned and doubled, the box spans x 9..11, y -2..2 and z 1..3.
    struct Case {
        // A ray that starts inside the box hits at distance 0, while one that starts behind it at
        // z 5 finds nothing. The first case runs from z -10 to the near face at z 1, hence 11.
        Ray ray;
        std::optional<float> distance;
    } cases[] = {
        {{{10.9f, 1.9f, -10}, {0, 0, 1}}, 11}, {{{11.1f, 0, -10}, {0, 0, 1}}, std::nullopt},
        {{{10, 0, 2}, {0, 0, 1}}, 0},          {{{10, 0, 5}, {0, 0, 1}}, std::nullopt},
        {{{0, 0, 2}, {1, 0, 0}}, 9},
    };
    for (const Case& c : cases) {
        const std::optional<RaycastHit> hit = Raycast(c.ray);
        ASSERT_EQ(hit.has_value(), c.distance.has_value()) << c.ray.origin.x << " " << c.ray.origin.z;
        if (hit) {
            EXPECT_NEAR(hit->distance, *c.distance, 1e-4f);
            EXPECT_EQ(hit->collider, box->GetComponent<Collider>());
        }
    }

    const Ref<SceneObject> ball = Spawn(R"({"position": [0, 0, 4], "SphereCollider": {"radius": 2}})");
    EXPECT_NEAR(Raycast(alongZ)->distance, 12, 1e-4f);
    EXPECT_NEAR(Raycast(alongZ)->point.z, 2, 1e-4f);
    EXPECT_FALSE(Raycast(alongZ, 11.9f));
    EXPECT_FALSE(Raycast({{2.1f, 0, -10}, {0, 0, 1}}));
    // With no width along x the ball has no volume left to hit, and the ray must miss instead of
    // giving a distance worked out from a zero scale.
    ball->SetLocalScale({0, 1, 1});
    EXPECT_FALSE(Raycast(alongZ));
}

TEST_F(ColliderTest, TheNearestEnabledShapeOnTheLayersIsHit) {
    const Ref<SceneObject> back = Spawn(R"({"name": "Back", "position": [0, 0, 5], "BoxCollider": {}})");
    const Ref<SceneObject> front = Spawn(R"({"name": "Front", "layer": "UI", "SphereCollider": {}})");
    EXPECT_EQ(Raycast(alongZ)->collider->Name(), "Front");
    // Front is nearer but lies on the UI layer, so a ray limited to Default has to pass through
    // it.
    EXPECT_EQ(Raycast(alongZ, 100, Layer::Default)->collider->Name(), "Back");

    front->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(Raycast(alongZ)->collider->Name(), "Back");
    front->GetComponent<Collider>()->SetEnabled(true);
    back->SetActive(false);
    EXPECT_EQ(Raycast(alongZ)->collider->Name(), "Front");
    front->DestroyNow();
    EXPECT_FALSE(Raycast(alongZ));
}

TEST_F(ColliderTest, ACameraRayThroughAPointOnScreenHitsWhatIsDrawnThere) {
    const Ref<Camera> camera =
        Spawn(R"({"position": [0, 0, -10], "Camera": {"isOrthographic": false}})")->GetComponent<Camera>();
    const Ref<SceneObject> box = Spawn(R"({"position": [1, 2, 0], "BoxCollider": {"size": [0.2, 0.2, 0.2]}})");
    const Vector3 onScreen = camera->WorldToScreenPoint(box->Position());
    const std::optional<RaycastHit> hit = Raycast(camera->ScreenPointToRay(Vector2(onScreen)));
    ASSERT_TRUE(hit);
    // The box is 0.2 deep around z 0, so its near face is at -0.1.
    EXPECT_NEAR(hit->point.z, -0.1f, 1e-3f);
    EXPECT_FALSE(Raycast(camera->ScreenPointToRay(Vector2(onScreen) + Vector2(40, 0))));
}

} // namespace
} // namespace engine
