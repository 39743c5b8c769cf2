/*
 * Declares the scroll types' registration without pulling in the registry's header.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterScrollTypes(engine::TypeRegistry& types);

} // namespace framework
