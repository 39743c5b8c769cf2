/*
 * Registers the audio assets and components: the two concrete systems are listed, but not their
 * base template or the abstract external implementation.
 */
#include "framework/shell/audio/audio_system_types.h"

#include "engine/assets/type_registry.h"
#include "framework/shell/audio/audio_system.h"
#include "framework/shell/audio/sound_3d_sfx_source.h"

namespace framework {

void RegisterAudioSystemTypes(TypeRegistry& types) {
    types.Add<AudioSystemUnit, AudioSystemConfig, AudioSystemAudioSource, AudioSystemPool,
              DummyAudioSystemExternalImplementation, MusicAudioSystem, SfxAudioSystem, Sound3dSfxSource>();
}

} // namespace framework
