// The conditions under which the parts of the HUD that the tutorial unlocks are shown.
#pragma once

#include "framework/save/tolmira_save.h"
#include "framework/ui/conditions/conditions.h"
#include "game/level_extensions/level_extension_save_data.h"

namespace game {

// Gives its subclasses their common controller, so that each has only to name the saved flag that
// decides it.
class HudUnlockCondition : public CommonConditionBase {
public:
    // The save data itself acts as the controller, so it has to implement IConditionController. It
    // is dereferenced unchecked, so the save must exist before a condition is asked for it.
    IConditionController& ConditionController() const override {
        return *TolmiraSave::Instance()->GetData<LevelExtensionSaveData>();
    }

    BOOST_DESCRIBE_CLASS(HudUnlockCondition, (CommonConditionBase), (), (), ())
};

class ForceFinishLevelEnabledCondition : public HudUnlockCondition {
    // The flag is read at each call and nothing is cached here, so a changed value counts from the
    // next check. The two conditions below work alike.
    bool IsSuccessImpl() const override { return LevelExtensionSaveData::CanShowForceFinishButton->Value(); }

    BOOST_DESCRIBE_CLASS(ForceFinishLevelEnabledCondition, (HudUnlockCondition), (), (), ())
};

class InventoryEnabledCondition : public HudUnlockCondition {
    bool IsSuccessImpl() const override { return LevelExtensionSaveData::CanShowInventoryUi->Value(); }

    BOOST_DESCRIBE_CLASS(InventoryEnabledCondition, (HudUnlockCondition), (), (), ())
};

class TopEnabledCondition : public HudUnlockCondition {
    bool IsSuccessImpl() const override { return LevelExtensionSaveData::CanShowTopUi->Value(); }

    BOOST_DESCRIBE_CLASS(TopEnabledCondition, (HudUnlockCondition), (), (), ())
};

} // namespace game
