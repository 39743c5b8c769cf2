/*
 * Declares the rate registration; the registry is only named here, not included.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterRateTypes(engine::TypeRegistry& types);

} // namespace framework
