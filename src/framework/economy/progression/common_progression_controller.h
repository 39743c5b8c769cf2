// One player's experience, and the level that it makes, with events for every change.
#pragma once

#include "framework/economy/progression/common_progression_settings.h"

namespace framework {

struct CommonProgressionInitInfo {
    Ref<CommonProgressionSettings> Settings;
    /// Above 0, it caps the levels in use.
    int MaxLevel = 0;
};

class CommonProgressionController : public Object {
public:
    Event<float> OnProgressChanged;
    Event<int, int> OnLevelChanged;
    /// When the value comes back down to the lowest, but not for the first value.
    Event<> OnProgressEmptied;

    /// Starts at the lowest value.
    explicit CommonProgressionController(CommonProgressionInitInfo initInfo);

    const Ref<CommonProgressionSettings>& Settings() const { return _settings; }
    int MaxLevel() const { return _settings->MaxLevel(); }
    float MaxValue() const { return _settings->MaxValue(); }
    bool IsMax() const { return _currentValue >= MaxValue(); }
    bool IsMaxValue(float value) const { return value >= MaxValue(); }

    float CurrentValue() const { return _currentValue; }
    /// Clamped to the levels' range; a fall at the highest level is ignored when the settings forbid it.
    void SetCurrentValue(float value);
    int CurrentLevel() const { return _currentLevel; }
    /// Without touching the value.
    void SetCurrentLevel(int level);

    float ExpForNextLevel() const { return ExpForLevelUp(_currentLevel + 1); }
    float ExpForLevelUp(int level) const { return _settings->ExpForLevelUp(level); }
    float ValueForLevel(int level) const { return _settings->ValueForLevel(level); }
    int LevelForValue(float value) const { return _settings->LevelForValue(value); }
    float RatioForValue(float value) const { return _settings->RatioForValue(value); }
    float ValueForRatio(float ratio, int level) const { return _settings->ValueForRatio(ratio, level); }
    MinMaxFloat MinMaxForLevel(int level) const { return _settings->MinMaxForLevel(level); }

private:
    bool _isInitialized = false;
    float _currentValue = 0;
    int _currentLevel = -1;
    Ref<CommonProgressionSettings> _settings;
};

/// What a screen's show info offers for the progression on it.
class IProgressionScreenShowInfo {
public:
    virtual ~IProgressionScreenShowInfo() = default;
    virtual Ref<CommonProgressionController> GetProgressionController() const = 0;
    virtual void SetProgressionController(Ref<CommonProgressionController> controller) = 0;
};

} // namespace framework
