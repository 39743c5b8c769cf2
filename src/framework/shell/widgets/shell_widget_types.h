/*
 * Declares the registration of the shell widgets, with TypeRegistry forward-declared.
 */
#pragma once

#include "framework/framework.h"

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterShellWidgetTypes(TypeRegistry& types);

} // namespace framework
