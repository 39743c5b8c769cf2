/*
 * Fills one TypeRegistry by passing it through the registration function of each engine module in
 * turn.
 */
#include "engine/app/engine_types.h"

#include "engine/animation/animation_types.h"
#include "engine/assets/asset_types.h"
#include "engine/audio/audio_types.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "engine/timeline/timeline_types.h"
#include "engine/ui/ui_types.h"

namespace engine {

// The modules add to the same registry, so a further module needs its own call here.
void RegisterEngineTypes(TypeRegistry& types) {
    RegisterAnimationTypes(types);
    RegisterAssetTypes(types);
    RegisterAudioTypes(types);
    RegisterPhysicsTypes(types);
    RegisterRenderTypes(types);
    RegisterTimelineTypes(types);
    RegisterUiTypes(types);
}

} // namespace engine
