/*
 * Declares the function that registers the level types, with TypeRegistry forward declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterLevelsTypes(engine::TypeRegistry& types);

} // namespace framework
