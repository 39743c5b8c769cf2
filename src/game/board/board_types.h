#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// The level and the controllers that run its turns.
void RegisterBoardTypes(engine::TypeRegistry& types);

} // namespace game
