/*
 * Declares the call that registers the building types, with TypeRegistry forward declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterBuildingTypes(engine::TypeRegistry& types);

} // namespace game
