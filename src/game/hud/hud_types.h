/*
 * Declares the call that registers the HUD's types; the registry is only forward-declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterHudTypes(engine::TypeRegistry& types);

} // namespace game
