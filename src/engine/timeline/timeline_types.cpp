/*
 * Adds the timeline's track, asset and player classes to a type registry in one call.
 */
#include "engine/timeline/timeline_types.h"

#include "engine/assets/type_registry.h"
#include "engine/timeline/timeline_player.h"

namespace engine {

void RegisterTimelineTypes(TypeRegistry& types) {
    types.Add<TrackAsset, AudioTrack, TimelineAsset, TimelinePlayer>();
}

} // namespace engine
