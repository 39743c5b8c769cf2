/*
 * Tests the small value types of the engine's core: easings, rotations, curves, gradients, random
 * numbers, times and text formatting. Expected values are either worked out by hand or come from a
 * slower reference, such as glm or a curve built afresh from the same keys. Where a faster path
 * must give the very same result, the comparison is made on the bits of the floats and not within
 * a tolerance.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/curve.h"
#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "engine/core/text_format.h"

namespace engine {
namespace {

TEST(EaseTest, MatchesKnownValues) {
    // The values follow from the formulas: InOutCubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375, and
    // InExpo at 0.9 is 2^-1 = 0.5. Unset behaves as a quadratic ease-out, 1 - 0.5^2 = 0.75, and
    // Zero is already at 1 at time 0.
    const struct {
        Ease ease;
        float time, progress;
    } cases[] = {
        {Ease::Unset, 0.5f, 0.75f},         {Ease::Linear, 0.3f, 0.3f},          {Ease::InSine, 0.5f, 0.29289f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::OutQuint, 0.5f, 0.96875f},    {Ease::InExpo, 0.9f, 0.5f},
        {Ease::OutCirc, 0.2f, 0.6f},        {Ease::OutElastic, 0.15f, 1.35355f}, {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutBounce, 0.5f, 0.5f},     {Ease::Zero, 0, 1}};
    for (const auto& c : cases)
        EXPECT_NEAR(EvaluateEase(c.ease, c.time), c.progress, 1e-4) << static_cast<int>(c.ease);
}

TEST(EaseTest, NoneJumpsAtItsEnds) {
    static_assert(static_cast<int>(Ease::Custom) == 37);
    // Goes through the easings by number and stops before Zero, which starts at 1 and would fail.
    // The tolerance of 0.01 leaves room for steep starts: OutCirc has already reached about 0.0014
    // after a millionth of the time.
    for (int id = 0; id < static_cast<int>(Ease::Zero); ++id) {
        EXPECT_NEAR(EvaluateEase(static_cast<Ease>(id), 1e-6f), 0, 0.01) << id;
        EXPECT_NEAR(EvaluateEase(static_cast<Ease>(id), 1 - 1e-6f), 1, 0.01) << id;
    }
}

TEST(TurnTest, AxisTurnsAndEulerAnglesAreTheOnesThatGlmMakes) {
    // Comparing bits tells 0 from -0 and lets a NaN match itself, neither of which == on floats
    // can do.
    const auto bits = [](Quaternion turn) {
        std::array<std::uint32_t, 4> words{};
        std::memcpy(words.data(), &turn, sizeof(turn));
        return words;
    };
    const auto glmEuler = [](Vector3 degrees) {
        const Vector3 angles = glm::radians(degrees);
        const Quaternion roll = glm::angleAxis(angles.z, Vector3(0, 0, 1));
        // Holds for -0 as well. A turn about z alone is returned as it is, since multiplying it by
        // two turns of zero could flip the sign of a zero component.
        if (angles.x == 0 && angles.y == 0)
            return roll;
        return glm::angleAxis(angles.y, Vector3(0, 1, 0)) * glm::angleAxis(angles.x, Vector3(1, 0, 0)) * roll;
    };
    std::mt19937 random(5);
    // Picked for the edges of float arithmetic: both zeros, numbers too small to be normal, whole
    // and half turns in radians and degrees, and magnitudes where neighbouring floats lie far
    // apart.
    std::vector<float> angles{0,          -0.0f,      1e-45f, -1e-38f, 1e-7f, 0.5f, 1,     -1,
                              3.1415927f, 6.2831855f, 90,     -180,    360,   1e5f, -3e9f, 1e38f};
    angles.push_back(std::numeric_limits<float>::infinity());
    angles.push_back(-std::numeric_limits<float>::infinity());
    angles.push_back(std::numeric_limits<float>::quiet_NaN());
    for (int i = 0; i < 20000; ++i)
        angles.push_back(std::uniform_real_distribution(-1000.0f, 1000.0f)(random));
    // Random bit patterns reach every magnitude evenly, which a uniform range of values does not.
    for (int i = 0; i < 2000; ++i)
        angles.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(random())));
    const Vector3 axes[] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, Normalized(Vector3(1, -2, 3))};
    for (size_t i = 0; i < angles.size(); ++i) {
        // The list holds 22019 angles, which 7 does not divide, so steps of 7 make every angle the
        // partner of exactly one other index.
        const float angle = angles[i], other = angles[i * 7 % angles.size()];
        SCOPED_TRACE(angle);
        for (const Vector3& axis : axes)
            ASSERT_EQ(bits(AxisTurn(angle, axis)), bits(glm::angleAxis(angle, axis)));
        for (const Vector3& degrees : {Vector3(0, 0, angle), Vector3(angle, 0, other), Vector3(-0.0f, other, angle),
                                       Vector3(other, angle, angle)})
            ASSERT_EQ(bits(FromEuler(degrees)), bits(glmEuler(degrees)));
    }
}

TEST(CurveTest, ClampsAndFollowsItsTangents) {
    EXPECT_EQ(Curve().Evaluate(3), 0);
    // The keys are given out of order on purpose. At time 2, halfway through a segment 2 long, the
    // value is 10 / 2 + 20 / 2 plus 0.125 * 2 * 20 for the slope leaving the first key, which
    // makes 20.
    const Curve curve({{3, 20, 0, 0}, {1, 10, 0, 20}});
    EXPECT_EQ(curve.Evaluate(-5), 10);
    EXPECT_EQ(curve.Evaluate(2), 20);
    EXPECT_EQ(curve.Evaluate(9), 20);
    // A NaN compares false with every key time, yet must give a definite answer: the value of the
    // earliest key.
    EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 10);

    // An infinite outgoing tangent holds the key's value until the next key is reached.
    const Curve steps({{0, 1, 0, std::numeric_limits<float>::infinity()}, {1, 2}});
    EXPECT_EQ(steps.Evaluate(0.99f), 1);
}

TEST(CurveTest, AddedKeysStayExactAndMonotone) {
    // The value climbs by 87 between 100 and 101 with almost flat stretches on both sides, where
    // smoothing that overshoots would break the rising order checked below.
    const std::vector<Vector2> points{{0, 0}, {100, 3}, {1, 1}, {101, 90}, {200, 90}};
    Curve curve;
    for (const Vector2& point : points)
        EXPECT_TRUE(curve.AddKey(point.x, point.y));
    // A key at a time that is already taken is refused and must leave the curve as it was, which
    // the comparison after it confirms.
    EXPECT_FALSE(curve.AddKey(1, 7));
    EXPECT_EQ(curve, Curve::Smooth(points));

    for (const Vector2& point : points)
        EXPECT_EQ(curve.Evaluate(point.x), point.y);
    // Steps of 0.125 are exact in binary, so x gathers no rounding error on the way to 200.
    for (float x = 0; x < 200; x += 0.125f)
        ASSERT_LE(curve.Evaluate(x), curve.Evaluate(x + 0.125f)) << x;
}

// Every key added changes the segments beside it, and smoothing changes those of its neighbours too: between the keys
// as well as at them, the curve must give what one made of the same keys at once gives, bit for bit.
TEST(CurveTest, AddedKeysChangeTheSegmentsBesideThem) {
    const float step = std::numeric_limits<float>::infinity();
    Curve curve;
    const auto check = [&](const std::string& after) {
        // Built from the finished keys, tangents included, so a difference can only come from what
        // the curve keeps besides its keys.
        const Curve made(std::vector<Keyframe>(curve.Keys().begin(), curve.Keys().end()));
        for (float time = -0.5f; time < 4.5f; time += 1.0f / 64)
            ASSERT_EQ(std::bit_cast<std::uint32_t>(curve.Evaluate(time)),
                      std::bit_cast<std::uint32_t>(made.Evaluate(time)))
                << "at " << time << " after " << after;
    };
    // After the first two, each point lands between existing keys, so segments have to be split
    // and not just appended.
    for (const Vector2& point : {Vector2(0, 0), Vector2(4, 2), Vector2(2, 5), Vector2(1, -1)}) {
        EXPECT_TRUE(curve.AddKey(point.x, point.y));
        check("a smooth key at " + std::to_string(point.x));
    }
    // The held key stays at 7 up to the key at 4. The smooth key added next, at 2.5, must adjust
    // to it without disturbing that.
    EXPECT_TRUE(curve.AddKey(Keyframe{3, 7, 0, step}));
    check("a held key");
    EXPECT_EQ(curve.Evaluate(3.5f), 7);
    EXPECT_TRUE(curve.AddKey(2.5f, 1));
    check("a smooth key beside the held one");
}

// A value between two keys depends on those two alone, so each must match the curve of its segment's two keys, on
// short curves that are walked and on long ones that are searched, with keys that share a time.
TEST(CurveTest, FindsTheSegmentOfEveryTime) {
    const float step = std::numeric_limits<float>::infinity();
    std::vector<Curve> curves{
        Curve::Linear(0, 1, 2, 5), Curve::FromEase(Ease::InOutSine), Curve::FromEase(Ease::OutBack),
        Curve({{0, 0, 0, 3}, {0.5f, 1, 2, step}, {0.5f, 4, 0, 0}, {0.75f, -2, 1, 1}, {1, 0, 0, 0}})};
    for (const int count : {5, 8, 9, 40}) {
        std::vector<Vector2> points;
        // The values run 0, 2, 4, 1, 3 and repeat. Neighbouring segments therefore differ, and
        // picking the wrong one shows.
        for (int i = 0; i < count; ++i)
            points.emplace_back(static_cast<float>(i) / static_cast<float>(count - 1), static_cast<float>((i * 7) % 5));
        curves.push_back(Curve::Smooth(points));
    }
    for (const Curve& curve : curves) {
        const auto keys = curve.Keys();
        std::vector<float> times;
        for (const Keyframe& key : keys) {
            times.push_back(key.time);
            // The floats right before and after a key catch a search that is off by one at the
            // boundary.
            times.push_back(std::nextafter(key.time, -step));
            times.push_back(std::nextafter(key.time, step));
        }
        for (float time = -0.1f; time < 2.2f; time += 0.01f)
            times.push_back(time);
        for (const float time : times) {
            // Finds the first key later than the time, so of keys that share a time the last one
            // begins the segment: at 0.5 the value is 4, not 1. Before the first key and from the
            // last one on, the end values hold.
            const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
            const float expected = next == keys.begin() ? keys.front().value
                                   : next == keys.end() ? keys.back().value
                                                        : Curve({next[-1], *next}).Evaluate(time);
            ASSERT_EQ(std::bit_cast<std::uint32_t>(curve.Evaluate(time)), std::bit_cast<std::uint32_t>(expected))
                << keys.size() << " keys at " << time;
        }
    }
}

TEST(GradientTest, BlendsAndClamps) {
    const Gradient gradient({{0.5f, Color::Black()}, {1, Color::White()}});
    EXPECT_EQ(gradient.Evaluate(0), Color::Black());
    // Halfway from 0.5 to 1, hence the middle grey.
    EXPECT_EQ(gradient.Evaluate(0.75f), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(gradient.Evaluate(2), Color::White());
}

TEST(RandomStreamTest, GivesThePublishedSequenceOfItsGenerator) {
    RandomStream stream(99);
    // Seeding must replace all the state that the constructor's 99 set up, or the sequence would
    // differ.
    stream.Seed(1234567);
    EXPECT_EQ(stream.NextBits(), 6457827717110365317u);
    EXPECT_EQ(stream.NextBits(), 3203168211198807973u);
}

TEST(RandomStreamTest, RangesKeepTheirBounds) {
    RandomStream stream(1);
    std::set<int> upwards;
    std::set<int> downwards;
    for (int i = 0; i < 200; ++i) {
        // The second bound is left out in either direction: -1 to 2 gives -1, 0 and 1, while 2 to
        // -1 gives 2, 1 and 0. With 200 draws, missing one of three values is practically
        // impossible.
        upwards.insert(stream.Range(-1, 2));
        downwards.insert(stream.Range(2, -1));
        ASSERT_NEAR(stream.Range(2.0f, 3.0f), 2.5f, 0.5f);
        ASSERT_LE(glm::length(stream.InsideUnitCircle()), 1);
        // The distance between these bounds does not fit in an int, so computing it as one would
        // overflow.
        ASSERT_LT(stream.Range(INT_MIN, INT_MAX), INT_MAX);
    }
    EXPECT_EQ(upwards, (std::set{-1, 0, 1}));
    EXPECT_EQ(downwards, (std::set{0, 1, 2}));
    EXPECT_EQ(stream.Range(4, 4), 4);
}

TEST(TimeSpanTest, TextGoesBothWays) {
    // Surplus minutes carry over into hours. 93784.5 seconds are one day of 86400 plus 2 h, 3 min
    // and 4.5 s, and a single tick is 100 ns, the seventh decimal. A fraction is written with all
    // seven digits or not at all.
    const std::pair<TimeSpan, std::string> cases[] = {{TimeSpan(0, 0, 90, 0), "01:30:00"},
                                                      {TimeSpan::FromSeconds(93'784.5), "1.02:03:04.5000000"},
                                                      {TimeSpan(-1), "-00:00:00.0000001"}};
    for (const auto& [span, text] : cases) {
        EXPECT_EQ(span.ToString(), text);
        EXPECT_EQ(TimeSpan::Parse(text), span);
    }
    // Hours must stay below 24 and minutes below 60, a point needs digits after it, nothing may
    // follow the end, and the last entry has more days than 64-bit ticks can hold.
    for (const char* text : {"", "5", "24:00:00", "00:60:00", "00:00:00.", "00:00:00x", "99999999.00:00:00"})
        EXPECT_FALSE(TimeSpan::Parse(text)) << text;
}

TEST(DateTimeTest, KnowsTheCalendarAndStopsAtItsEnds) {
    // 2024 is a leap year, so 25 hours pass over the whole of February 29 and end on Friday, March
    // 1.
    const DateTime date = DateTime(2024, 2, 28, 23, 30).AddHours(25);
    EXPECT_EQ(date.ToString(), "2024-03-01T00:30:00");
    EXPECT_EQ(date.DayOfWeek(), 5);
    EXPECT_EQ(date - date.Date(), TimeSpan::FromMinutes(30));
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    // Shifts far out of range stop at the first or last representable tick, whereas the
    // constructor below throws for a day that does not exist.
    EXPECT_EQ(date.AddDays(1e30).ToString(), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(date.AddDays(-1e30), DateTime::MinValue());
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    for (const char* text : {"", "2023-02-29T00:00:00", "2024-03-01T10:15", "2024-03-01T10:15:30+2", "0000-01-01"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(DateTimeTest, TextKeepsTheKindAndMovesIntoTheLocalZone) {
    const char* zone = std::getenv("TZ");
    // Copied, because setenv may invalidate the text that getenv returned. If TZ was unset, the
    // system's zone file takes its place, so the end of the test can set a value either way.
    const std::string previousZone = zone ? zone : ":/etc/localtime";
    // POSIX counts hours west of Greenwich as positive, so this zone is at -03:30. The half hour
    // shows whether minutes of an offset are handled.
    setenv("TZ", "WST3:30", 1);
    tzset();

    for (const char* text : {"2024-03-01T10:15:30", "2024-03-01T10:15:30.25Z", "0001-01-01T00:00:00-03:30"})
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
    const DateTime abroad = DateTime::Parse("2024-03-01T02:00:00+02:00").value();
    // 02:00 at +02:00 is midnight UTC, and 3:30 earlier is 20:30 on the leap day before.
    EXPECT_EQ(abroad.ToString(), "2024-02-29T20:30:00-03:30");
    EXPECT_EQ(abroad.ToUniversalTime().ToString(), "2024-03-01T00:00:00Z");

    setenv("TZ", previousZone.c_str(), 1);
    tzset();
}

TEST(TextFormatTest, WritesValues) {
    // Rounding works on the shortest decimal digits and takes halves away from zero: the float
    // 2.675 lies slightly below that number, yet gives 2.68, and 0.5 gives 1. A result that rounds
    // to zero loses its minus sign. In patterns, 0 always writes a digit and # only a needed one,
    // so 0.5 becomes ".50". Text ignores its format.
    const struct {
        FormatArg value;
        const char* format;
        const char* text;
    } cases[] = {{3.0f, "", "3"},
                 {0.1f, "", "0.1"},
                 {1e-5, "", "1E-05"},
                 {0.0001, "", "0.0001"},
                 {-2.5e20, "", "-2.5E+20"},
                 {1200, "", "1200"},
                 {0, "", "0"},
                 {true, "", "True"},
                 {-HUGE_VAL, "F1", "-Infinity"},
                 {2.675f, "F2", "2.68"},
                 {9.995, "F2", "10.00"},
                 {-0.001, "F2", "0.00"},
                 {0.5, "F0", "1"},
                 {0.006, "F2", "0.01"},
                 {1234567, "N0", "1,234,567"},
                 {-7, "D3", "-007"},
                 {255, "X4", "00FF"},
                 {0.256, "P1", "25.6 %"},
                 {5, "00", "05"},
                 {1.5f, "0.##", "1.5"},
                 {2, "0.##", "2"},
                 {0.5, "#.00", ".50"},
                 {1234.56, "#,0.0", "1,234.6"},
                 {0.25, "0%", "25%"},
                 {1.26, "x0.0", "x1.3"},
                 {12345.0, "G2", "1.2E+04"},
                 {"text", "F2", "text"}};
    for (const auto& c : cases)
        EXPECT_EQ(ToText(c.value, c.format), c.text) << c.format;
}

TEST(TextFormatTest, FillsFieldsAndRefusesBrokenOnes) {
    // A positive width aligns right and a negative one left. Width counts characters, not bytes,
    // so é gets two spaces to fill three places. Doubled braces stand for one, and surplus
    // arguments are ignored.
    EXPECT_EQ(FormatText("{1,6:F2}|{0,-3}|{{{0}}}", "é", 1.5f, "surplus"), "  1.50|é  |{é}");
    EXPECT_EQ(FormatText("{0} in {1}", FormatArgs{2, TimeSpan::FromMinutes(5)}), "2 in 00:05:00");
    // Only argument 0 exists here, so {1} fails as surely as an unclosed field, an absurd width or
    // an unknown format letter.
    for (const char* format : {"{1}", "{0", "}", "{}", "{-1}", "{0,x}", "{0,99999999}", "{0:Q}"})
        EXPECT_THROW(FormatText(format, 1), FormatError) << format;
}

TEST(TextFormatTest, ParsesWholeNumbersOnly) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseDouble("1E-05"), 1e-5);
    EXPECT_EQ(ParseFloat("-Infinity"), -HUGE_VALF);
    EXPECT_EQ(ParseBool("FALSE"), false);
    // The last entry is one more than the largest int and must be refused, not wrapped around.
    for (const char* text : {"", "2b", "1.0", "+-1", "2147483648"})
        EXPECT_FALSE(ParseInt(text)) << text;
    // Infinity is accepted by its full name, but a number too large for a float does not turn into
    // it.
    for (const char* text : {"1,5", "1e99", "inf"})
        EXPECT_FALSE(ParseFloat(text)) << text;
}

} // namespace
} // namespace engine
