// Experience and levels: a curve of the experience that each level asks for, turned into the running totals that map
// a value to its level and back.
#pragma once

#include "engine/core/curve.h"
#include "framework/values/min_max.h"

namespace framework {

class CommonProgressionSettings : public Asset {
public:
    /// Whether the value may fall once the highest level is reached.
    bool CanDecreaseOnMaxLevel = false;
    /// Level to the experience that leaves it. Its first value is the lowest value, its last time the highest level.
    Curve ExperienceToNextLevel;

    /// Computed by Refresh.
    float MinValue = 0;
    int MaxLevelCurve = 0;

    /// Builds the running totals from the experience curve; loading does it.
    virtual void Refresh();

    /// Where a level starts.
    float ValueForLevel(int level) const { return _experienceForLevel.Evaluate(float(level)); }
    int LevelForValue(float value) const;
    float ExpForLevelUp(int level) const { return ExperienceToNextLevel.Evaluate(float(level)); }
    /// The highest level in use: the one set, else the curve's.
    int MaxLevel();
    void SetMaxLevel(int level) { _maxLevel = level; }
    float MaxValue() { return ValueForLevel(MaxLevel()); }
    MinMaxFloat MinMaxForLevel(int level) const { return {ValueForLevel(level), ValueForLevel(level + 1)}; }
    /// How far into its level a value lies, from 0 to 1; 1 for a level that has no width.
    float RatioForValue(float value) const;
    /// The value that lies that far into the level; its end for a level that has no width.
    float ValueForRatio(float ratio, int level) const;

    /// The running totals, value to level and level to value.
    const Curve& LevelForExperience() const { return _levelForExperience; }
    const Curve& ExperienceForLevel() const { return _experienceForLevel; }

    void WhenLoaded() override { Refresh(); }

private:
    /// Value to level, and level to value. Straight between their keys, so that neither can overshoot a boundary.
    Curve _levelForExperience, _experienceForLevel;
    std::optional<int> _maxLevel;

    BOOST_DESCRIBE_CLASS(CommonProgressionSettings, (Asset), (CanDecreaseOnMaxLevel, ExperienceToNextLevel), (),
                         (_maxLevel))
};

} // namespace framework
