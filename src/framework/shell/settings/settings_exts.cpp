/*
 * Connects the music, sound, vibration and restore rows to the singletons that do the work. The
 * three toggles hold no state of their own: Action() flips the setting first and then raises the
 * event, which reads State() again, so the opposite order would report the old value.
 */
#include "framework/shell/settings/settings_exts.h"

#include "framework/services/purchases/in_app_manager.h"
#include "framework/shell/audio/audio_system.h"
#include "framework/shell/haptics/taptic_manager.h"
#include "framework/shell/haptics/taptic_manager_save_data.h"

namespace framework {

// An asset without an ext fails while loading, which lets Ext() dereference without a check.
void CommonSettingsElementConfig::WhenLoaded() {
    if (!_ext)
        throw ContentError("a settings row needs an ext");
}

bool MusicCommonSettingsExt::State() const {
    return MusicAudioSystem::Instance()->IsAudioEnabled();
}

void MusicCommonSettingsExt::Action() {
    MusicAudioSystem::Instance()->SwitchAudioAvailability();
    InvokeStateChange();
}

bool SoundCommonSettingsExt::State() const {
    return SfxAudioSystem::Instance()->IsAudioEnabled();
}

void SoundCommonSettingsExt::Action() {
    SfxAudioSystem::Instance()->SwitchAudioAvailability();
    InvokeStateChange();
}

bool TapticCommonSettingsExt::State() const {
    return *TapticManagerSaveData::IsEnabled;
}

void TapticCommonSettingsExt::Action() {
    TapticManager::Instance()->SwitchTapticAvailability();
    InvokeStateChange();
}

// Raises no state change, since State() is constant here.
void RestoreCommonSettingsExt::Action() {
    InAppManager::Instance()->RestorePurchase();
}

} // namespace framework
