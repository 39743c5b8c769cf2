/*
 * Declares the single call that enters the condition types into a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterConditionTypes(engine::TypeRegistry& types);

} // namespace framework
