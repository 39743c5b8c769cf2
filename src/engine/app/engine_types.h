/*
 * Declares the one call that fills a TypeRegistry for the engine.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterEngineTypes(TypeRegistry& types);

} // namespace engine
