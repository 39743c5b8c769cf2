/*
 * Declares the reward registration; TypeRegistry needs only a forward declaration here.
 */
#pragma once

#include "framework/framework.h"

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterRewardTypes(TypeRegistry& types);

} // namespace framework
