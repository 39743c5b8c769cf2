/*
 * Declares the registration of the screen types, needing only a forward-declared registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterScreenTypes(engine::TypeRegistry& types);

} // namespace framework
