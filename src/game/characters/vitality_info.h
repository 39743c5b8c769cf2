#pragma once

#include "game/characters/damage_info.h"

namespace game {

/// Health or armour: a current value, and the one that it started from.
class VitalityInfo : public Object {
public:
    Event<float> OnValueChanged, OnStartValueChanged;
    /// Each time that a value of 0 or less is set.
    Event<Ref<VitalityInfo>> OnEmpty;

    game::VitalityType VitalityType;
    /// What the last Damage took.
    float LastDamage = 0;
    bool IsUpdateNotAnimated = false;
    bool IsImmortal = false;

    VitalityInfo(game::VitalityType type, float start, float current)
        : VitalityType(type), _currentValue(current), _startvalue(start) {}

    float CurrentValue() const { return _currentValue; }
    void SetCurrentValue(float value);
    float StartValue() const { return _startvalue; }
    void SetStartValue(float value);
    void Damage(float value);
    bool IsAlive() const { return _currentValue > 0; }
    bool IsFull() const;

private:
    float _currentValue, _startvalue;
};

} // namespace game
