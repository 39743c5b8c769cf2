#include "engine/app/engine_types.h"

#include "engine/audio/audio_types.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterAudioTypes(types);
    RegisterPhysicsTypes(types);
    RegisterRenderTypes(types);
}

} // namespace engine
