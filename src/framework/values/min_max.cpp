/*
 * Reads authored ranges, draws random values from them and converts between values and ratios.
 * Float2Float chains these steps through two ranges to map one onto the other.
 */
#include "framework/values/min_max.h"

#include "engine/assets/read.h"
#include "engine/core/random.h"
#include "engine/core/text_format.h"
#include "framework/utils/random_utils.h"

namespace framework {

namespace {

template <class T>
void ReadRange(const Node& node, MinMax<T>& range) {
    // A lone number makes a one-element list, so front and back are the same node and both ends
    // get its value.
    std::vector<Node> ends = node.IsNumber() ? std::vector{node} : node.Items(2, 2);
    engine::Read(ends.front(), range.Min);
    engine::Read(ends.back(), range.Max);
}

} // namespace

template <class T>
std::string MinMax<T>::ToString() const {
    return FormatText("MIN:{0}/MAX:{1}", Min, Max);
}

// The body of ToString is visible only here, so these instantiations are what other sources link
// against; another number type needs its own line.
template struct MinMax<int>;
template struct MinMax<float>;
template struct MinMax<double>;

const MinMaxInt MinMaxInt::One{1, 1};

int MinMaxInt::RandomValue() const {
    // The upper bound is exclusive, so {1, 3} asks for 1 up to but not including 4. Adding 1.0
    // computes in double, where the largest int does not overflow.
    return Random::Range(Min, TruncateToInt(Max + 1.0));
}

int MinMaxInt::RandomValueExcludeLast() const {
    return Random::Range(Min, Max);
}

int MinMaxInt::ValueByRatio(float ratio, ValueRoundType roundType) const {
    return MathUtils::RoundToInt(FloatValueByRatio(ratio), roundType);
}

float MinMaxFloat::RandomValue() const {
    return Random::Range(Min, Max);
}

double MinMaxDouble::RandomValue() const {
    return RandomUtils::Range(Min, Max);
}

double MinMaxDouble::Clamp(double value) const {
    if (Min > Max)
        throw std::invalid_argument("cannot clamp into " + ToString());
    return MinMax::Clamp(value);
}

void Read(const Node& node, MinMaxInt& range) {
    ReadRange(node, range);
}

void Read(const Node& node, MinMaxFloat& range) {
    ReadRange(node, range);
}

void Read(const Node& node, MinMaxDouble& range) {
    ReadRange(node, range);
}

Vector3 MinMaxVector3::ValueByRatio(float ratio) const {
    return {X.RatioByValue(ratio), Y.RatioByValue(ratio), Z.RatioByValue(ratio)};
}

float MinMaxVector3::RatioByValue(Vector3 value) const {
    // An axis whose ends are equal counts as 1 in the mean.
    return (X.RatioByValue(value.x) + Y.RatioByValue(value.y) + Z.RatioByValue(value.z)) / 3;
}

float Float2Float::Value(float entryValue) const {
    // With entry [0, 10] and result [100, 200], 15 is clamped to 10, has ratio 1 and gives 200.
    return _resultClamper.ValueByRatio(_entryClamper.RatioByValue(_entryClamper.Clamp(entryValue)));
}

} // namespace framework
