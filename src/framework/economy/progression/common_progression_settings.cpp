/*
 * Turns the cost of each level into running totals, then answers level and ratio questions from
 * two curves that mirror each other. Refresh has to run before the lookups mean anything.
 */
#include "framework/economy/progression/common_progression_settings.h"

namespace framework {
namespace {

/// Joins the points with straight lines: each key's slopes are those of the segments beside it.
Curve LinearCurve(const std::vector<Vector2>& points) {
    // Keeps only points whose x grows, so the slope below never divides by zero. In the
    // value-to-level curve, a level that adds no experience is therefore dropped and the lower
    // level stays.
    std::vector<Keyframe> keys;
    for (const Vector2& point : points)
        if (keys.empty() || point.x > keys.back().time)
            keys.push_back({point.x, point.y});
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const float slope = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
        keys[i].outTangent = slope;
        keys[i + 1].inTangent = slope;
    }
    if (!keys.empty()) {
        keys.front().inTangent = keys.front().outTangent;
        keys.back().outTangent = keys.back().inTangent;
    }
    return Curve(std::move(keys));
}

} // namespace

void CommonProgressionSettings::Refresh() {
    MinValue = ExperienceToNextLevel.FirstKey().value;
    MaxLevelCurve = MathUtils::RoundToInt(ExperienceToNextLevel.LastKey().time, ValueRoundType::Round);
    std::vector<Vector2> levelToValue, valueToLevel;
    // Costs of 10, 20 and 30 for levels 0 to 2 give totals of 10, 30 and 60, which are where those
    // levels start. A value of 45 then evaluates to 1.5, which is level 1.
    float total = 0;
    for (int level = 0; level <= MaxLevelCurve; ++level) {
        total += ExperienceToNextLevel.Evaluate(float(level));
        levelToValue.emplace_back(float(level), total);
        valueToLevel.emplace_back(total, float(level));
    }
    _experienceForLevel = LinearCurve(levelToValue);
    _levelForExperience = LinearCurve(valueToLevel);
}

int CommonProgressionSettings::LevelForValue(float value) const {
    return MathUtils::RoundToInt(_levelForExperience.Evaluate(value), ValueRoundType::RoundDown);
}

int CommonProgressionSettings::MaxLevel() {
    // The curve's level is kept on first use, so a later Refresh does not change it.
    if (!_maxLevel)
        _maxLevel = MaxLevelCurve;
    return *_maxLevel;
}

float CommonProgressionSettings::RatioForValue(float value) const {
    const MinMaxFloat bounds = MinMaxForLevel(LevelForValue(value));
    return MathUtils::IsEquals(bounds.Min, bounds.Max) ? 1 : (value - bounds.Min) / (bounds.Max - bounds.Min);
}

float CommonProgressionSettings::ValueForRatio(float ratio, int level) const {
    const MinMaxFloat bounds = MinMaxForLevel(level);
    return MathUtils::IsEquals(bounds.Min, bounds.Max) ? bounds.Max : bounds.ValueByRatio(ratio);
}

} // namespace framework
