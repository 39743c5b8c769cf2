/*
 * Lists each listener on its creation, and answers from that list whether sources are heard.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>

#include "engine/core/context.h"

namespace engine {
namespace {

AppStatic<std::vector<Ref<AudioListener>>> Listeners;

} // namespace

bool AudioListener::IsSoundHeard() {
    // Dead references go first: any_of dereferences the rest, and an emptied list counts as heard.
    std::erase_if(*Listeners, [](const auto& listener) { return !listener; });
    return Listeners->empty() ||
           std::ranges::any_of(*Listeners, [](const auto& listener) { return listener->IsActiveAndEnabled(); });
}

void AudioListener::WhenCreated() {
    Listeners->push_back(this);
}

} // namespace engine
