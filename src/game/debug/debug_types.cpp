/*
 * Adds LocalMarketingBuilder to the type registry that the caller passes in.
 */
#include "game/debug/debug_types.h"

#include "engine/assets/type_registry.h"
#include "game/debug/local_marketing_builder.h"

namespace game {

void RegisterDebugTypes(engine::TypeRegistry& types) {
    types.Add<LocalMarketingBuilder>();
}

} // namespace game
