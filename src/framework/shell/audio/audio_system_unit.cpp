/*
 * Plays a unit through the effects system and drops the returned source.
 */
#include "framework/shell/audio/audio_system_unit.h"

#include "framework/shell/audio/audio_system.h"

namespace framework {

void AudioSystemUnit::PlayAsEffect() {
    SfxAudioSystem::Instance()->Play(this);
}

} // namespace framework
