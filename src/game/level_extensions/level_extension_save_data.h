/*
 * Keeps the HUD unlock flags and the balances noted at a level's start as app-wide statics, so
 * that the level extensions reach them without an instance. LoadFinish bounds the loaded balances,
 * and Create turns a change of any flag into one common condition event.
 */
#pragma once

#include "framework/runtime/game_state_manager.h"
#include "framework/save/tolmira_save_data.h"
#include "framework/values/changeable_value.h"
#include "game/game.h"

namespace game {

/// Which parts of the HUD are unlocked, and the balances to go back to unless the running level is won.
class LevelExtensionSaveData : public TolmiraSaveData, public IConditionController {
public:
    static inline AppStatic<ChangeableValue<bool>> CanShowTopUi, CanShowInventoryUi, CanShowForceFinishButton;
    // Tells whether the two values below hold balances to restore, since zero is also a real
    // balance.
    static inline AppStatic<bool> ShouldResetCurrency;
    static inline AppStatic<double> LevelMainCurrencyValue, LevelBuildCurrencyValue;

    void LoadFinish() override {
        KeepWithin("LevelMainCurrencyValue", *LevelMainCurrencyValue, 0, LargestAmount);
        KeepWithin("LevelBuildCurrencyValue", *LevelBuildCurrencyValue, 0, LargestAmount);
    }
    void Create() override {
        for (ChangeableValue<bool>* flag : {&*CanShowTopUi, &*CanShowInventoryUi, &*CanShowForceFinishButton})
            flag->OnValueChangedEvent.Add(this, [this] { OnConditionRefresh.Raise(); });
    }

    BOOST_DESCRIBE_CLASS(LevelExtensionSaveData, (),
                         (CanShowTopUi, CanShowInventoryUi, CanShowForceFinishButton, ShouldResetCurrency,
                          LevelMainCurrencyValue, LevelBuildCurrencyValue),
                         (), ())
};

} // namespace game
