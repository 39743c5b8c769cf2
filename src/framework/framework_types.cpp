#include "framework/framework_types.h"

#include "framework/player/player_types.h"

namespace framework {

void RegisterFrameworkTypes(engine::TypeRegistry& types) {
    RegisterPlayerTypes(types);
}

} // namespace framework
