/*
 * Declares the function that registers the player types, with TypeRegistry forward declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterPlayerTypes(engine::TypeRegistry& types);

} // namespace framework
