/*
 * Declares the call that registers the UI types with a type registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& types);

} // namespace engine
