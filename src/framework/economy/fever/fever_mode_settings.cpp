/*
 * Loads and stores the number of fevers left under the settings' save key, and checks the tuning
 * once loaded. Without a key nothing is stored, and the count starts at the maximum.
 */
#include "framework/economy/fever/fever_mode_settings.h"

namespace framework {

int FeverModeSettings::InitializeActivationCount() const {
    if (!IsCorrectActivationKey())
        return MaxActivationCount;
    return FeverModeSettingsSaveData::ActivationCount->GetValueSave(SaveKey, MaxActivationCount);
}

void FeverModeSettings::TrySaveActivationCount(int count) const {
    if (IsCorrectActivationKey())
        (*FeverModeSettingsSaveData::ActivationCount)[SaveKey] = count;
}

// The negated comparison refuses NaN along with 0 and negative values.
void FeverModeSettings::WhenLoaded() {
    // The meter's fill is the value divided by it.
    if (!(MaxValue > 0))
        throw ContentError("\"maxValue\" must be above 0");
}

} // namespace framework
