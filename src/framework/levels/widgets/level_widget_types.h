/*
 * Declares the function that registers the level widgets, with TypeRegistry forward declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterLevelWidgetTypes(engine::TypeRegistry& types);

} // namespace framework
