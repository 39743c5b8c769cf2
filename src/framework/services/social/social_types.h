/*
 * Declares the social registration, with the registry class only forward-declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterSocialTypes(engine::TypeRegistry& types);

} // namespace framework
