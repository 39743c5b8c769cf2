/*
 * Unit tests for small engine helpers: text and number formatting, rounding, random picks, list
 * upkeep, debug lines and controllers. Most tests feed fixed input to static functions and compare
 * the exact result, so they share nothing. The gizmo test is different, as it switches a shared
 * line list on, empties it after each drawing and switches it off at the end. The last test
 * follows a controller from its owner's creation to the owner's destruction.
 */
#include "framework/utils/controller_base.h"
#include "framework/utils/curve_utils.h"
#include "framework/utils/debug_utils.h"
#include "framework/utils/list_utills.h"
#include "framework/utils/math_utils.h"
#include "framework/utils/random_utils.h"
#include "framework/utils/small_collections.h"
#include "framework/utils/string_utils.h"
#include "support/engine_test.h"

namespace framework {
namespace {

using testing::ElementsAre;
using UtilsTest = EngineTest;

// Surplus digits are cut downwards, so 1999999 stays at 1.99M and never shows as 2M. For a
// negative number down means away from zero, which is why -1234 gives -1.24K.
TEST_F(UtilsTest, BigNumbersAreCutAndNeverRounded) {
    const std::map<int, std::string> whole{{0, "0"},          {999, "999"},       {1000, "1K"},
                                           {1234, "1.23K"},   {12345, "12.3K"},   {999999, "999K"},
                                           {-1234, "-1.24K"}, {1999999, "1.99M"}, {INT_MAX, "2.14B"}};
    for (const auto& [number, text] : whole)
        EXPECT_EQ(StringUtils::BigNumberToString(number), text);
    // Letter pairs begin at 1e15 and advance once per factor of 1000. From 1e15 to 1e93 there are
    // 78 / 3 = 26 steps, which uses up aa to az and arrives at ba.
    for (auto [number, text] : {std::pair{999.9, "999"}, {1e15, "1aa"}, {1.234e16, "12.3aa"}, {1e93, "1ba"}})
        EXPECT_EQ(StringUtils::BigNumberToString(number), text);
    EXPECT_EQ(StringUtils::BigNumberToString(12.3456, 3, false), "12.345");
    EXPECT_EQ(StringUtils::BigNumberToString(12345, 0), "12.34K");
    EXPECT_EQ(StringUtils::BigNumberToString(12345, 1), "12.345K");
}

TEST_F(UtilsTest, Spelling) {
    // A run of capitals at the start stays one word, but later capitals are split one by one, as
    // MyURL shows. A leading underscore does not get a second one.
    const std::map<std::string, std::string> snakes{
        {"", ""}, {"HUDPanel", "hud_panel"}, {"Level2Popup", "level2_popup"}, {"MyURL", "my_u_r_l"}, {"_Foo", "_foo"}};
    for (const auto& [name, snake] : snakes)
        EXPECT_EQ(StringUtils::ToSnakeCase(name), snake);
    // The combining stroke has to follow each whole character. The euro sign takes three bytes in
    // UTF-8, so working byte by byte would tear it apart.
    EXPECT_EQ(StringUtils::StrikeThrough("5€"), "5\u0336€\u0336");
}

TEST_F(UtilsTest, RoundingDependsOnTheNumbersType) {
    // A float half goes to the even neighbour, 2.5 to 2 and 3.5 to 4, while the double 3.9 below
    // is simply cut to 3.
    EXPECT_EQ(MathUtils::RoundToInt(2.5f), 2);
    EXPECT_EQ(MathUtils::RoundToInt(3.5f), 4);
    EXPECT_EQ(MathUtils::RoundToInt(3.9), 3);
    // Despite the name, both calls go up to the next multiple: -47 to -40 and 41 to 50.
    EXPECT_EQ(MathUtils::RoundToNearestDigit(-47, 10), -40);
    EXPECT_EQ(MathUtils::RoundToNearestDigit(41.0f, 10), 50);
    EXPECT_EQ(VectorUtills::Hash(Vector2(0.5f, -0.5f)), "1_0");
    // The four channels of 255 are written side by side as decimal digits, a number too large for
    // 32 bits.
    EXPECT_EQ(ColorUtils::HashInt({1, 1, 1, 1}), 255255255255u);
}

TEST_F(UtilsTest, ARandomPointAvoidsTheExcludedBox) {
    // Bounds take a centre and a full size, so the outer box spans -2 to 2 and the inner one -1.5
    // to 1.5 on each axis. With the roles swapped no point is left, and the result is empty.
    const Bounds outer{{}, Vector3(4)}, inner{{}, Vector3(3)};
    EXPECT_FALSE(MathUtils::GetRandomPoint(inner, outer));
    for (int i = 0; i < 100; ++i) {
        const Vector3 point = MathUtils::GetRandomPoint(outer, inner).value();
        EXPECT_TRUE(outer.Contains(point) && !inner.Contains(point));
    }
}

TEST_F(UtilsTest, AnInverseCurveUndoesItsSource) {
    Curve source;
    // The keys climb through 0, 0.75 and 2, so no two times share a key value, which an inverse
    // needs.
    for (float time : {0.0f, 0.5f, 1.0f})
        source.AddKey(time, time + time * time);
    const Curve inverse = CurveUtils::Inverse(source);
    for (float time : {0.205f, 0.5f, 0.873f})
        EXPECT_NEAR(inverse.Evaluate(source.Evaluate(time)), time, 0.001f);
}

TEST_F(UtilsTest, PicksFollowWeightsAndExclusions) {
    const RandomData<RandomDataInfo> table({{1}, {0}, {3}});
    std::array<int, 3> picks{};
    // RandomInfo returns a pointer into the table's own storage, so subtracting the start of that
    // storage gives the index picked.
    for (int i = 0; i < 2000; ++i)
        ++picks.at(table.RandomInfo() - table.Infos().data());
    // Weight 1 out of 4 expects 2000 / 4 = 500 picks. The standard deviation is about 19, so a
    // margin of 80 rarely fails by chance.
    EXPECT_NEAR(picks[0], 500, 80);
    EXPECT_EQ(picks[1], 0);

    const std::vector list{1, 2, 3};
    EXPECT_EQ(ListUtills::GetRandomElement(list, std::vector{1, 3}), 2);
    // When every element is excluded the result is a default value, here 0, and not an error.
    EXPECT_EQ(ListUtills::GetRandomElement(list, list), 0);
    EXPECT_THAT(ListUtills::GetRandomElements(list, 3), testing::UnorderedElementsAreArray(list));
}

TEST_F(UtilsTest, UnorderedElementsKeepTheirIndexes) {
    IUnorderedListElement a, b, c, d;
    std::vector<IUnorderedListElement*> list;
    for (IUnorderedListElement* element : {&a, &b, &c, &d})
        ListUtills::AddUnorderedElement(list, element);
    // The last element fills the gap, so a, b, c, d becomes d, b, c. The moved element's stored
    // index must change with it, or a later removal would hit the wrong slot.
    ListUtills::RemoveUnorderedElement(list, &a);
    EXPECT_THAT(list, ElementsAre(&d, &b, &c));
    ListUtills::RemoveUnorderedElementDefault(list, &b);
    EXPECT_THAT((std::array{d.ListIndex(), c.ListIndex()}), ElementsAre(0, 1));
}

TEST_F(UtilsTest, SmallListsGrowByTheirOwnRules) {
    CustomList<int> custom(0, 8);
    for (int i = 0; i < 9; ++i)
        custom.Add(i);
    // The ninth item does not fit in 8 places, and the capacity grows by half to 12. Index 9 still
    // throws, because access is checked against the nine items held and not against the capacity.
    EXPECT_EQ(custom.Capacity(), 12);
    EXPECT_THROW(custom[9], std::out_of_range);

    FlexList<int> flex(3, 0);
    // An index outside the list is taken to the nearer end: -1 puts 9 first, and 10 appends 5 and
    // then 4.
    for (auto [item, index] : {std::pair{7, 1}, {8, 1}, {9, -1}, {5, 10}, {4, 10}})
        flex.AddItemAtIndex(item, index);
    EXPECT_THAT(flex, ElementsAre(9, 8, 7, 5, 4));
}

// Gear names Machine as its owner type, and Machine holds a Gear by value, so the name has to be
// declared first.
struct Machine;

struct Gear : ControllerBase<Machine> {
    int teeth = 0;

    BOOST_DESCRIBE_CLASS(Gear, (ControllerBase<Machine>), (teeth), (), ())
};

struct Machine : Component {
    Gear gear;
};

TEST_F(UtilsTest, GizmosOutlineABoxAndACurvesFrame) {
    // This must run before collecting is switched on, as it checks that lines drawn until then are
    // not kept.
    DebugUtils::DrawGizmos(Bounds{{0, 0, 0}, {1, 1, 1}}, {1, 1, 1, 1});
    EXPECT_TRUE(GizmoLines::Pending().empty()) << "with no view to draw them, lines are dropped";
    GizmoLines::SetCollecting(true);
    DebugUtils::DrawGizmos(Bounds{{0, 0, 0}, {2, 4, 6}}, {1, 1, 0, 1});
    const std::vector<GizmoLine> box = GizmoLines::Take();
    ASSERT_EQ(box.size(), 12u);
    for (const GizmoLine& edge : box) {
        const Vector3 along = glm::abs(edge.to - edge.from);
        // Every edge runs along one axis, with its whole length, between two corners.
        EXPECT_EQ((along.x > 0) + (along.y > 0) + (along.z > 0), 1);
        EXPECT_TRUE(along == Vector3(2, 0, 0) || along == Vector3(0, 4, 0) || along == Vector3(0, 0, 6));
        // Half of the size 2, 4, 6 is 1, 2, 3, so each start point is a corner of the box.
        EXPECT_EQ(glm::abs(edge.from), Vector3(1, 2, 3));
    }
    EXPECT_TRUE(GizmoLines::Pending().empty());

    // Each frame has two side lines plus one rung per unit of amount, and an amount of 0 leaves
    // just the sides.
    const std::pair<int, int> rungs[] = {{0, 0}, {1, 1}, {4, 4}};
    for (const auto& [amount, red] : rungs) {
        BezierUtils::DrawDebugLines({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, amount, 3);
        const std::vector<GizmoLine> frame = GizmoLines::Take();
        ASSERT_EQ(frame.size(), 2u + red) << amount;
        EXPECT_EQ(frame[0], (GizmoLine{{0, 0, 0}, {1, 2, 0}, {0, 1, 0, 1}, 3}));
        EXPECT_EQ(frame[1], (GizmoLine{{1, 2, 0}, {2, 0, 0}, {0, 1, 1, 1}, 3}));
        if (amount == 4) {
            // The rungs sit at 1/8, 3/8, 5/8 and 7/8 of each side.
            EXPECT_EQ(frame[2].from, Vector3(0.125f, 0.25f, 0));
            EXPECT_EQ(frame[5].to, Vector3(1.875f, 0.25f, 0));
        }
    }
    BezierUtils::DrawGizmos(BezierDataInfo{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, 2});
    EXPECT_EQ(GizmoLines::Take().back().duration, 0);
    // These lines are left untaken so that closing the list has something to discard.
    BezierUtils::DrawGizmos({0, 0, 0}, {1, 1, 0}, {2, 0, 0}, 2);
    GizmoLines::SetCollecting(false);
    EXPECT_TRUE(GizmoLines::Pending().empty()) << "closing the list lets its lines go";
}

TEST_F(UtilsTest, AControllerSharesItsOwnersScopeAndEnd) {
    Ref<SceneObject> object = SceneObject::Create("Machine");
    const Scope scope = object->OpenScope();
    Ref<Machine> machine = object->AddComponent<Machine>();
    // The gear lives inside the machine, so this reference points at a member and must turn false
    // when the machine is destroyed.
    Ref<Gear> gear = &machine->gear;
    gear->Initialize(machine);
    EXPECT_TRUE(gear->Main() == machine);
    EXPECT_TRUE(gear->GetScope() == scope);
    object->Destroy();
    Step();
    EXPECT_FALSE(gear);
}

} // namespace
} // namespace framework
