// Authored ranges, written as [min, max] or as one number.
#pragma once

#include "framework/utils/math_utils.h"

namespace framework {

/// What the ranges of all number types can do.
template <class T>
struct MinMax {
    T Min{};
    T Max{};

    bool IsInside(T value) const { return value >= Min && value <= Max; }
    bool IsOutside(T value) const { return value < Min || value > Max; }
    /// With Min above Max, a value below Min gives Min.
    T Clamp(T value) const { return engine::Clamp(value, Min, Max); }
    /// To the nearer end; 0 inside.
    T Distance(T value) const { return IsInside(value) ? 0 : std::min(std::abs(value - Min), std::abs(value - Max)); }
    /// Not clamped; `nanRatio` when the ends are equal.
    float RatioByValue(std::common_type_t<T, float> value, float nanRatio = 1) const {
        using Real = decltype(value);
        return MathUtils::IsEquals(Real(Min), Real(Max)) ? nanRatio : float((value - Min) / (Real(Max) - Min));
    }
    std::string ToString() const;

    bool operator==(const MinMax&) const = default;
};

struct MinMaxInt : MinMax<int> {
    static const MinMaxInt One;

    MinMaxInt(int min = 0, int max = 0) : MinMax{min, max} {}

    /// Includes Max.
    int RandomValue() const;
    int RandomValueExcludeLast() const;
    float FloatValueByRatio(float ratio) const { return LerpUnclamped<float>(Min, Max, ratio); }
    int ValueByRatio(float ratio, ValueRoundType roundType = ValueRoundType::Round) const;
};

struct MinMaxFloat : MinMax<float> {
    MinMaxFloat(float min = 0, float max = 0) : MinMax{min, max} {}

    float RandomValue() const;
    float ValueByRatio(float ratio) const { return LerpUnclamped(Min, Max, ratio); }
};

struct MinMaxDouble : MinMax<double> {
    MinMaxDouble(double min = 0, double max = 0) : MinMax{min, max} {}

    /// Excludes Max.
    double RandomValue() const;
    /// Throws std::invalid_argument when Min is above Max.
    double Clamp(double value) const;
    double ValueByRatio(double ratio) const { return Min + (Max - Min) * ratio; }
};

void Read(const Node& node, MinMaxInt& range);
void Read(const Node& node, MinMaxFloat& range);
void Read(const Node& node, MinMaxDouble& range);

struct MinMaxVector3 {
    MinMaxFloat X, Y, Z;

    Vector3 RandomValue() const { return {X.RandomValue(), Y.RandomValue(), Z.RandomValue()}; }
    Vector3 Clamp(Vector3 value) const { return {X.Clamp(value.x), Y.Clamp(value.y), Z.Clamp(value.z)}; }
    /// Where the one number lies in each axis's range; not an interpolation.
    Vector3 ValueByRatio(float ratio) const;
    /// The mean of the three axes' ratios.
    float RatioByValue(Vector3 value) const;

    BOOST_DESCRIBE_CLASS(MinMaxVector3, (), (X, Y, Z), (), ())
};

/// A clamped linear map from one range to another.
class Float2Float {
public:
    Float2Float() = default;
    Float2Float(MinMaxFloat entry, MinMaxFloat result) : _entryClamper(entry), _resultClamper(result) {}

    float Value(float entryValue) const;

private:
    MinMaxFloat _entryClamper;
    MinMaxFloat _resultClamper;

    BOOST_DESCRIBE_CLASS(Float2Float, (), (), (), (_entryClamper, _resultClamper))
};

} // namespace framework
