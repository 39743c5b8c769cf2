/*
 * Declares the manager that owns the level extensions and runs the end of a level. The overrides
 * extend the common manager's steps, while FinishRoutine and ShowResult are its own.
 */
#pragma once

#include "framework/levels/common_levels_manager.h"
#include "game/flow/levels_manager_config.h"
#include "game/level_extensions/level_extension_base.h"

namespace game {

/// Drives the level extensions, and leads from a level's end to what follows it.
class LevelsManager : public CommonLevelsManager, public ILevelExtensionsOwner {
public:
    void Initialize() override;

    const std::vector<Owned<LevelExtensionBase>>& Extensions() const override { return _extensions; }

private:
    static constexpr int StarsForAWin = 3;

    void Update() override;
    void PostInitializeLevel() override;
    void CurrentLevelOnOnLevelFinished(CommonLevelFinishInfo finishInfo) override;

    Routine FinishRoutine(bool isWin);
    void ShowResult(const Ref<game::Level>& level, bool isWin) const;

    // Owned here; Extensions lends them out as a read-only list.
    std::vector<Owned<LevelExtensionBase>> _extensions;

    // Fetched from the config registry in Initialize, so it is not among the described fields and
    // is unset before that.
    Ref<LevelsManagerConfig> _config;

    BOOST_DESCRIBE_CLASS(LevelsManager, (CommonLevelsManager), (), (), (_extensions))
};

} // namespace game
