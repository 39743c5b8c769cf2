/*
 * Keeps the player's vibration switch, which starts as on.
 */
#pragma once

#include "framework/save/tolmira_save_data.h"

namespace framework {

/// The player's vibration switch.
class TapticManagerSaveData : public TolmiraSaveData {
public:
    static inline AppStatic<bool> IsEnabled{true};

    // An older save's value is taken over, with true as the fallback.
    void SaveMigrate() override { *IsEnabled = Legacy("is_taptic_enabled", true); }

    BOOST_DESCRIBE_CLASS(TapticManagerSaveData, (), (IsEnabled), (), ())
};

} // namespace framework
