/*
 * Declares the one call that registers the widget examples' types.
 */
#pragma once

#include "examples/examples.h"

namespace engine {
class TypeRegistry;
}

namespace examples {

void RegisterWidgetsExampleTypes(TypeRegistry& types);

} // namespace examples
