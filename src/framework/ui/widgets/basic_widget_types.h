/*
 * Declares the call that enters the basic widgets into a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterBasicWidgetTypes(engine::TypeRegistry& types);

} // namespace framework
