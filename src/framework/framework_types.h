/*
 * Declares the framework's registration entry point without including any engine header, hence the
 * qualified engine::TypeRegistry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterFrameworkTypes(engine::TypeRegistry& types);

} // namespace framework
