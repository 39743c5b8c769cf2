/*
 * Declares the registration of the lives' types, with TypeRegistry forward-declared to spare an
 * include.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterLivesTypes(engine::TypeRegistry& types);

} // namespace game
