/*
 * Declares the registration of the settings types, with TypeRegistry forward-declared.
 */
#pragma once

#include "framework/framework.h"

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterSettingsPopupTypes(TypeRegistry& types);

} // namespace framework
