/*
 * Declares the offer example's type registration, with TypeRegistry only forward declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace examples {

void RegisterOffersExampleTypes(engine::TypeRegistry& types);

} // namespace examples
