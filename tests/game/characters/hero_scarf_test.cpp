/*
 * Runs the hero along a dragged path and samples his scarf on the way, checking that its bounds
 * follow the last bone and that the bone moves relative to him. Screenshots are saved at each
 * sample.
 */
#include "engine/render/mesh_renderer.h"
#include "support/board_test.h"

namespace game {
namespace {

class HeroScarfTest : public BoardTest {};

TEST_F(HeroScarfTest, TheScarfBendsWithTheHerosBonesAndItsBoundsGoWithHimAsHeRuns) {
    ASSERT_TRUE(Board({"F _ _ _ _", "r r r r r", "H . . . ."}));
    const Ref<SkinnedMeshRenderer> scarf = Hero().GetComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_TRUE(scarf);
    EXPECT_TRUE(scarf->IsBound());
    ASSERT_EQ(scarf->Bones().size(), 3u);
    const SceneObject& tip = *scarf->Bones()[2];
    // The offset is taken from the hero, so his own running does not count as bending.
    const Vector3 tipAtRest = tip.Position() - Hero().Position();

    Drag({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
    Lift();
    Vector3 lastCenter = scarf->WorldBounds().center;
    float farthestBend = 0;
    for (int shot = 0; shot < 6; ++shot) {
        Run(0.12f);
        // The bounds keep around the tip of the scarf wherever he is.
        const Bounds bounds = scarf->WorldBounds();
        // Only x and y are compared, as depth does not matter here.
        EXPECT_LT(glm::distance(Vector2(bounds.center), Vector2(tip.Position())), 0.5f);
        EXPECT_NE(bounds.center, lastCenter);
        lastCenter = bounds.center;
        farthestBend = std::max(farthestBend, glm::distance(tip.Position() - Hero().Position(), tipAtRest));
        SaveScreenshot(fmt::format("hero_running_{}", shot));
    }
    EXPECT_GT(farthestBend, 0.03f) << "the clips swing the scarf";
    ASSERT_TRUE(WaitForTurn());
}

} // namespace
} // namespace game
