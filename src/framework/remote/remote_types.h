/*
 * Declares the registration of the remote types, with TypeRegistry only forward-declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterRemoteTypes(engine::TypeRegistry& types);

} // namespace framework
