/*
 * Registers the audio types and the loader that makes an AudioClip for a ".sound" path.
 */
#include "engine/audio/audio_types.h"

#include "engine/assets/type_registry.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/context.h"
#include "engine/platform/installation.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioListener, AudioMixer, AudioMixerSnapshot, AudioSource>();
    // The streaming folder is asked for at each load, not at registration.
    types.AddLoader(".sound", [](const std::string& path, const std::string& /*recipe*/) {
        return std::make_shared<AudioClip>(Service<Folders>().streaming / (path + ".wav"));
    });
}

} // namespace engine
