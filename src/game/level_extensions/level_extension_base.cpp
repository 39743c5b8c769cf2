/*
 * Wraps an extension's own start, refresh and finish steps in a fixed order around the stored
 * level.
 */
#include "game/level_extensions/level_extension_base.h"

namespace game {

void LevelExtensionBase::Initialize(Ref<CommonLevel> level) {
    _main = std::move(level);
    InitializeImpl();
    _isInitialized = true;
}

void LevelExtensionBase::Refresh(float deltaTime) {
    if (CanRefresh())
        RefreshImpl(deltaTime);
}

void LevelExtensionBase::FinishLevel(bool isWin) {
    // Runs before _main is cleared, so FinishImpl can still reach the level.
    FinishImpl(isWin);
    _main = nullptr;
    _isInitialized = false;
}

} // namespace game
