// Each kind pictured as it warns, as it attacks and after, and the checks that its warning reads at a glance.
#include "enemy_test.h"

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

} // namespace
} // namespace game
