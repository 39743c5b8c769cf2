/*
 * Tests for value holders that announce changes, for keyed lists that merge their entries into one
 * result, and for number ranges. The event tests record what listeners hear and compare the record
 * with the calls made. The last test loads a component from JSON text to check the short forms
 * that content may use.
 */
#include <set>

#include "engine/assets/type_registry.h"
#include "framework/values/min_max.h"
#include "framework/values/multi_platform_info.h"
#include "framework/values/values_list.h"
#include "support/engine_test.h"

namespace framework {
namespace {

using testing::ElementsAre;
using ValuesTest = EngineTest;

TEST_F(ValuesTest, TheFirstSetAndRealChangesAreAnnounced) {
    ChangeableValue<int> value(5);
    EXPECT_EQ(value.ToString(), "Value:5 Default:5 Has:False");
    std::string heard;
    value.OnPreValueChangedEvent.Add([&](int from, int to) { heard += fmt::format("{}>{} ", from, to); });
    value.OnValueChangedEvent.Add([&] { heard += fmt::format("={} ", value.Value()); });
    // The first 5 is announced although it equals the default, since nothing had been set before.
    // The second 5 is silent, and 6 is a real change. The earlier event carries both values and
    // comes before the plain one.
    for (int next : {5, 5, 6})
        value.SetValue(next);
    EXPECT_EQ(heard, "5>5 =5 5>6 =6 ");
}

TEST_F(ValuesTest, NanIsNoChangeButNullAlwaysIs) {
    int changes = 0;
    ChangeableValue<double> number;
    number.OnValueChangedEvent.Add([&] { ++changes; });
    number.SetValue(NAN);
    // NaN is unequal to itself, so a plain comparison would count this as a second change.
    number.SetValue(NAN);
    EXPECT_EQ(std::exchange(changes, 0), 1);

    ChangeableValueObject<std::optional<std::string>> text("default");
    text.OnValueChangedEvent.Add([&] { ++changes; });
    // The first "a" counts and its repeat does not, but both nulls count, which makes three. A
    // null value then reads as the default.
    for (const auto& next : std::vector<std::optional<std::string>>{"a", "a", std::nullopt, std::nullopt})
        text.SetValue(next);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(text.Value(), "default");
}

TEST_F(ValuesTest, EveryVoteRefreshesTheResult) {
    AndBoolValuesList votes;
    // The first entry is the result with no votes, which is true. The four calls below bring three
    // refreshes, one of them repeating false, so a refresh does not mean that the result changed.
    std::vector<bool> results{votes.Result()};
    votes.OnValueRefreshed.Add([&] { results.push_back(votes.Result()); });
    votes.SetValue("a", false);
    votes.AddValue("a", true);
    votes.RemoveValue("absent");
    votes.SetValue("a", true);
    EXPECT_THAT(results, ElementsAre(true, false, false, true));
}

TEST_F(ValuesTest, NumbersMergeAndWrap) {
    IntValuesList numbers;
    EXPECT_EQ(numbers.Multiplication(), 0);
    // The second b is added to the first, giving 4. An empty list has a product of 0, not 1.
    for (auto [key, value] : {std::pair{"a", 7}, {"b", 2}, {"b", 2}, {"c", 3}})
        numbers.AddValue(key, value);
    numbers.RemoveValue("a");
    EXPECT_EQ(numbers.ToString(), "4,3");
    EXPECT_EQ(numbers.Multiplication(), 12);
    EXPECT_EQ(numbers.UniqueCount(), 3);
    numbers.SetValue("b", INT_MAX);
    // INT_MAX + 3 wraps round to INT_MIN + 2, so the sum must not rely on signed overflow, which
    // is undefined in C++.
    EXPECT_EQ(numbers.Sum(), INT_MIN + 2);
}

TEST_F(ValuesTest, TheHighestOrderWins) {
    PriorityValuesList<int> list;
    for (int order : {1, 5, 3})
        list.SetValue(order, order * 10);
    EXPECT_THAT(list.ResultPriorityValue(2), ElementsAre(50, 30));
    list.RemoveValue(5);
    EXPECT_EQ(list.MustPriorityValue(), 30);
    EXPECT_EQ(list.TryGetValue(3).value().ValueIndex, 1);
}

TEST_F(ValuesTest, RangesAtTheirEnds) {
    const MinMaxInt range{2, 5};
    std::set<int> inclusive, exclusive;
    // With four possible values, 200 draws make it practically certain that each one turns up.
    for (int i = 0; i < 200; ++i) {
        inclusive.insert(range.RandomValue());
        exclusive.insert(range.RandomValueExcludeLast());
    }
    EXPECT_THAT(inclusive, ElementsAre(2, 3, 4, 5));
    EXPECT_THAT(exclusive, ElementsAre(2, 3, 4));
    // Half way between 2 and 5 is 3.5, which becomes 4.
    EXPECT_EQ(range.ValueByRatio(0.5f), 4);
    // The range is almost empty, so the given fallback is returned instead of a division by
    // 0.0005.
    EXPECT_EQ(MinMaxFloat(1, 1.0005f).RatioByValue(7, 0.25f), 0.25f);
    // With reversed ends the float range answers with its minimum, while the double range throws.
    EXPECT_EQ(MinMaxFloat(5, 1).Clamp(3), 5);
    EXPECT_THROW(MinMaxDouble(5, 1).Clamp(3), std::invalid_argument);
    // Input outside 0 to 10 is held at the ends, and 5 is half way, giving 150.
    const Float2Float map({0, 10}, {100, 200});
    EXPECT_THAT((std::array{map.Value(-4), map.Value(5), map.Value(99)}), ElementsAre(100, 150, 200));
}

struct Tuned : Component {
    MinMaxInt count;
    MinMaxFloat time;
    MultiPlatformIntInfo both, each;

    BOOST_DESCRIBE_CLASS(Tuned, (Component), (count, time, both, each), (), ())
};

TEST_F(ValuesTest, ContentHasShortForms) {
    // The type has to be registered before the text below can name it.
    Service<TypeRegistry>().Add<Tuned>();
    Ref<Tuned> tuned =
        Spawn(R"({"Tuned": {"count": [2, 5], "time": 0.5, "both": 3, "each": {"android": 1, "ios": 2}}})")
            ->GetComponent<Tuned>();
    // Two numbers set both ends, and a single number sets both ends alike. The platform values
    // work the same way, and Value reads the Android number here.
    EXPECT_EQ(tuned->count, MinMaxInt(2, 5));
    EXPECT_EQ(tuned->time, MinMaxFloat(0.5f, 0.5f));
    EXPECT_THAT((std::array{tuned->both.Value(), tuned->both.IosValue(), tuned->each.Value(), tuned->each.IosValue()}),
                ElementsAre(3, 3, 1, 2));
}

} // namespace
} // namespace framework
