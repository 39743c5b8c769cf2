/*
 * Declares the registration of the timeline types, with the registry only forward-declared.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterTimelineTypes(TypeRegistry& types);

} // namespace engine
