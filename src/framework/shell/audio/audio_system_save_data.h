// The saved switches of the two audio systems.
#pragma once

#include "framework/save/tolmira_save_data.h"

namespace framework {

// Starts as a first launch, for which AudioSystemBase::Initialize replaces IsEnabled with the
// configured default.
class AudioSystemSaveData : public TolmiraSaveData {
public:
    bool IsFirstLaunch = true;
    bool IsEnabled = false;

protected:
    void MigrateFrom(std::string_view legacyKey) {
        const std::optional<bool> wasEnabled = LegacyIfAny<bool>(legacyKey);
        // A value found under the old key counts as an earlier launch, so a stored false stays off
        // instead of taking the default.
        IsFirstLaunch = !wasEnabled.has_value();
        IsEnabled = wasEnabled.value_or(IsEnabled);
    }

private:
    BOOST_DESCRIBE_CLASS(AudioSystemSaveData, (), (IsFirstLaunch, IsEnabled), (), ())
};

class MusicAudioSaveData : public AudioSystemSaveData {
public:
    // The key must stay as it is, or an old switch is not found.
    void SaveMigrate() override { MigrateFrom("is_audio_enabled"); }

private:
    BOOST_DESCRIBE_CLASS(MusicAudioSaveData, (AudioSystemSaveData), (), (), ())
};

class SfxAudioSaveData : public AudioSystemSaveData {
public:
    void SaveMigrate() override { MigrateFrom("is_sfx_enabled"); }

private:
    BOOST_DESCRIBE_CLASS(SfxAudioSaveData, (AudioSystemSaveData), (), (), ())
};

} // namespace framework
