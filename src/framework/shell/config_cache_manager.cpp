/*
 * Fills the cached references once, when the singleton is initialized.
 */
#include "framework/shell/config_cache_manager.h"

#include "framework/runtime/delay_manager.h"
#include "framework/runtime/multicall_locker.h"
#include "framework/shell/audio/audio_system.h"
#include "framework/shell/haptics/taptic_manager.h"
#include "framework/state/game_container.h"

namespace framework {

void ConfigCacheManager::PostInitialize() {
    _delayManager = DelayManager::Instance();
    // The container's instance is dereferenced here, so it must exist by now; the other lines only
    // store what Instance returns.
    _textsSettings = GameContainer::Instance()->GetTextsSettings();
    _tapticManager = TapticManager::Instance();
    _multicallLockerManager = MulticallLockerManager::Instance();
    _sfxAudioSystem = SfxAudioSystem::Instance();
}

} // namespace framework
