/*
 * Declares the call that enters the tutorial's types into a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterTutorialTypes(engine::TypeRegistry& types);

} // namespace framework
