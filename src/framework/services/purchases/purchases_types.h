/*
 * Declares the purchases registration; a forward declaration suffices for the reference parameter.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterPurchasesTypes(engine::TypeRegistry& types);

} // namespace framework
