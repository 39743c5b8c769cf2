/*
 * Declares the registration call for the offer types, with the registry only forward-declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterOffersTypes(engine::TypeRegistry& types);

} // namespace framework
