/*
 * Holds a value and the level worked out from it. SetCurrentValue clamps and stores the value
 * first, then updates the level, then reports progress, so OnLevelChanged listeners already read
 * the new value.
 */
#include "framework/economy/progression/common_progression_controller.h"

namespace framework {

CommonProgressionController::CommonProgressionController(CommonProgressionInitInfo initInfo)
    : _settings(std::move(initInfo.Settings)) {
    if (initInfo.MaxLevel > 0)
        _settings->SetMaxLevel(initInfo.MaxLevel);
    SetCurrentValue(_settings->MinValue);
    _isInitialized = true;
}

void CommonProgressionController::SetCurrentValue(float value) {
    if (!_settings->CanDecreaseOnMaxLevel && _currentLevel == MaxLevel() && value < _currentValue)
        return;
    // The upper bound is never below MinValue, because std::clamp is undefined for reversed
    // bounds.
    value = std::clamp(value, _settings->MinValue, std::max(_settings->MinValue, MaxValue()));
    _currentValue = value;
    if (const int level = LevelForValue(value); level != _currentLevel)
        SetCurrentLevel(level);
    OnProgressChanged.Raise(value);
    if (_isInitialized && MathUtils::Approximately(value, _settings->MinValue))
        OnProgressEmptied.Raise();
}

void CommonProgressionController::SetCurrentLevel(int level) {
    const int old = std::exchange(_currentLevel, level);
    OnLevelChanged.Raise(old, level);
}

} // namespace framework
