/*
 * Changes a vitality's values and tells listeners, with damage going through SetCurrentValue.
 */
#include "game/characters/vitality_info.h"

#include "framework/utils/math_utils.h"

namespace game {

void VitalityInfo::SetCurrentValue(float value) {
    _currentValue = value;
    OnValueChanged.Raise(value);
    if (_currentValue <= 0)
        OnEmpty.Raise(this);
}

void VitalityInfo::SetStartValue(float value) {
    _startvalue = value;
    OnStartValueChanged.Raise(value);
}

void VitalityInfo::Damage(float value) {
    // Damage of 5 to a value of 3 records 3 and leaves 0. An immortal vitality records it too, but
    // loses nothing.
    LastDamage = std::min(value, _currentValue);
    if (!IsImmortal)
        SetCurrentValue(_currentValue - LastDamage);
}

bool VitalityInfo::IsFull() const {
    return MathUtils::IsEquals(_startvalue, _currentValue);
}

} // namespace game
