/*
 * Declares the flow's registration; the forward declaration spares includers the registry's
 * header.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterFlowTypes(engine::TypeRegistry& types);

} // namespace game
