/*
 * Declares the registration of the audio types, without including the registry.
 */
#pragma once

#include "framework/framework.h"

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterAudioSystemTypes(TypeRegistry& types);

} // namespace framework
