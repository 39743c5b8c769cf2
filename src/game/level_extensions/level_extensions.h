// The level extensions that teach nothing: they take back a lost level's earnings, and unlock the HUD.
#pragma once

#include "game/level_extensions/level_extension_base.h"
#include "game/level_extensions/level_extension_save_data.h"

namespace game {

/// Unless a level is won, puts coins and bricks back to what they were at its start. Closing the game loses it.
class CurrenciesLevelExtension : public LevelExtensionBase {
public:
    void Create() override;

private:
    void InitializeImpl() override;
    void FinishImpl(bool isWin) override;

    BOOST_DESCRIBE_CLASS(CurrenciesLevelExtension, (LevelExtensionBase), (), (), ())
};

/// Unlocks a part of the HUD for good in the first level that is not a lesson.
class HudUnlockExtension : public LevelExtensionBase {
    virtual ChangeableValue<bool>& Flag() const = 0;
    void InitializeImpl() override;

    BOOST_DESCRIBE_CLASS(HudUnlockExtension, (LevelExtensionBase), (), (), ())
};

class TopUiLevelExtension : public HudUnlockExtension {
    ChangeableValue<bool>& Flag() const override { return *LevelExtensionSaveData::CanShowTopUi; }

    BOOST_DESCRIBE_CLASS(TopUiLevelExtension, (HudUnlockExtension), (), (), ())
};

class InventoryUiLevelExtension : public HudUnlockExtension {
    ChangeableValue<bool>& Flag() const override { return *LevelExtensionSaveData::CanShowInventoryUi; }

    BOOST_DESCRIBE_CLASS(InventoryUiLevelExtension, (HudUnlockExtension), (), (), ())
};

class ForceFinishUiLevelExt : public HudUnlockExtension {
    ChangeableValue<bool>& Flag() const override { return *LevelExtensionSaveData::CanShowForceFinishButton; }

    BOOST_DESCRIBE_CLASS(ForceFinishUiLevelExt, (HudUnlockExtension), (), (), ())
};

} // namespace game
