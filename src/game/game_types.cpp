#include "game/game_types.h"

#include "game/flow/flow_types.h"

namespace game {

void RegisterGameTypes(engine::TypeRegistry& types) {
    RegisterFlowTypes(types);
}

} // namespace game
