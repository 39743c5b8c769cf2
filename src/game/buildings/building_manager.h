#pragma once

#include "framework/runtime/singleton.h"
#include "framework/save/tolmira_save_data.h"
#include "game/game.h"

namespace game {

class BuildingManagerSaveData : public TolmiraSaveData {
public:
    /// What has been put into the current location's building. Its stage and state follow from this alone.
    static inline AppStatic<double> BuildingCollectedAmount;

    void LoadFinish() override { KeepWithin("BuildingCollectedAmount", *BuildingCollectedAmount, 0, LargestAmount); }

    BOOST_DESCRIBE_CLASS(BuildingManagerSaveData, (), (BuildingCollectedAmount), (), ())
};

class BuildingManager : public Singleton<BuildingManager> {};

} // namespace game
