/*
 * Holds references to four services and the texts, filled by PostInitialize and handed out by the
 * getters. Before that call the getters return empty references, and nothing here refreshes them
 * later.
 */
#pragma once

#include "framework/runtime/singleton.h"

namespace framework {

class DelayManager;
class MulticallLockerManager;
class SfxAudioSystem;
class TapticManager;
class TextsSettings;

/// Keeps the texts and four much-used services at hand. It looks them up once.
class ConfigCacheManager : public Singleton<ConfigCacheManager> {
public:
    // The getters return a reference to the member itself, so copy the Ref to keep it longer than
    // this object.
    const Ref<DelayManager>& GetDelayManager() const { return _delayManager; }
    const Ref<TextsSettings>& GetTextsSettings() const { return _textsSettings; }
    const Ref<TapticManager>& GetTapticManager() const { return _tapticManager; }
    const Ref<MulticallLockerManager>& GetMulticallLockerManager() const { return _multicallLockerManager; }
    const Ref<SfxAudioSystem>& GetSfxAudioSystem() const { return _sfxAudioSystem; }

protected:
    void PostInitialize() override;

private:
    Ref<DelayManager> _delayManager;
    Ref<TextsSettings> _textsSettings;
    Ref<TapticManager> _tapticManager;
    Ref<MulticallLockerManager> _multicallLockerManager;
    Ref<SfxAudioSystem> _sfxAudioSystem;
};

} // namespace framework
