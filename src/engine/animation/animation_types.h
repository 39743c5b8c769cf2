/*
 * Declares the animation registration, with TypeRegistry only forward-declared to keep includes
 * light.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& types);

} // namespace engine
