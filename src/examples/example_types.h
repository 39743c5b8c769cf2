#pragma once

namespace engine {
class TypeRegistry;
}

namespace examples {

/// Makes the example scene's classes known; each topic's folder registers its own.
void RegisterExampleTypes(engine::TypeRegistry& types);

} // namespace examples
