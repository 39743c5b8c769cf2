// Each kind pictured as it warns, as it attacks and after, and the checks that its warning reads at a glance.
#include "enemy_test.h"

#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

struct Kind {
    const char* picture;
    const char* name;
    std::vector<std::string> rows;
    Vector2Int at;
    bool flaresUp; ///< Shows the "!" burst while it warns.
};

void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.picture;
}

class KindLooksTest : public EnemyTest, public testing::WithParamInterface<Kind> {};

// clang-format off
const std::vector<std::string> HeroOnTheLeft = {
    ". . . . .",
    "H . E . .",
    ". . . . ."};
// clang-format on

TEST_P(KindLooksTest, WarnsAndAttacksInPlainSight) {
    const Kind& kind = GetParam();
    ASSERT_TRUE(BoardOf(kind.name, kind.rows));
    Warn(kind.at);
    Run(0.5f);
    const Ref<SceneObject> mark = At(kind.at)->GetSceneObject().Find("Visual/AngryMark");
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->IsActiveInHierarchy(), kind.flaresUp);
    SaveScreenshot(fmt::format("look_{}_warns", kind.picture));

    const Task attack = EnemyAt(kind.at).Attack();
    Run(0.15f);
    SaveScreenshot(fmt::format("look_{}_attacks", kind.picture));
    ASSERT_TRUE(Finish(attack));
    Run(0.3f);
    SaveScreenshot(fmt::format("look_{}_after", kind.picture));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KindLooksTest,
    testing::Values(Kind{"hunter", "Hunter", HeroOnTheLeft, {2, 1}, true},
                    Kind{"follower", "Follower", HeroOnTheLeft, {2, 1}, true},
                    Kind{"swapper", "Swapper", HeroOnTheLeft, {2, 1}, true},
                    Kind{"jumper", "Jumper", HeroOnTheLeft, {2, 1}, true},
                    Kind{"dasher", "Dasher", HeroOnTheLeft, {2, 1}, true},
                    Kind{"dash_boss_left", "DashBoss", {"H . . E"}, {3, 0}, true},
                    Kind{"dash_boss_down_left", "DashBoss", {"_ _ E", "_ . _", "H _ _"}, {2, 2}, true},
                    Kind{"shocker", "Radius", HeroOnTheLeft, {2, 1}, false},
                    Kind{"line_bomb", "LineBomb", HeroOnTheLeft, {2, 1}, false},
                    Kind{"barrel", "Barrel", HeroOnTheLeft, {2, 1}, false},
                    Kind{"box", "Box", {"k . . . .", "H . E . .", ". . . . ."}, {2, 1}, false}),
    [](const auto& info) { return std::string(info.param.picture); });

using BombLooksTest = EnemyTest;

// The box's bombs in flight, beside a bomb that the hero can pick up.
TEST_F(BombLooksTest, ABoxsBombsAreNotTakenForLoot) {
    ASSERT_TRUE(BoardOf("Box", {"k . r . .", "H . E . r", ". . . r ."}));
    const Task kill = At({2, 1})->Kill(DamageInfo::Default());
    Run(0.25f);
    SaveScreenshot("look_box_throws");
    ASSERT_TRUE(Finish(kill));
}

using AngerLooksTest = EnemyTest;

// Two angry specials side by side mark each other's cells. The burst behind each stays inside its cell as it fumes,
// so that the mark round it can be seen, as round any other robot.
TEST_F(AngerLooksTest, AMarkShowsRoundTheBurstOfAnAngryRobot) {
    ASSERT_TRUE(Board({". . . . .", "H . W! Q! .", ". . . . ."}));
    const Cells pair = {{2, 1}, {3, 1}};
    for (const Vector2Int& coords : pair)
        StateAt(coords).PreAttack();
    Run(0.5f);
    const Cells marked = Marked();
    for (const Vector2Int& coords : pair)
        ASSERT_THAT(marked, testing::Contains(coords));

    const float half = glm::distance(Cell({1, 0})->Root()->Position(), Cell({0, 0})->Root()->Position()) / 2;
    float reach = 0;
    for (int frame = 0; frame < 60; ++frame, Step())
        for (const Vector2Int& coords : pair) {
            const Ref<SceneObject> rage = At(coords)->GetSceneObject().Find("Visual/Rage");
            ASSERT_TRUE(rage && rage->IsActiveInHierarchy());
            const Bounds bounds = rage->GetComponent<SpriteRenderer>()->WorldBounds();
            const Vector3 centre = Cell(coords)->Root()->Position();
            reach = std::max({reach, bounds.Max().x - centre.x, centre.x - bounds.Min().x, bounds.Max().y - centre.y,
                              centre.y - bounds.Min().y});
        }
    EXPECT_LT(reach, half) << "a cell is " << 2 * half << " wide";
    SaveScreenshot("look_angry_neighbours_marked");
}

} // namespace
} // namespace game
