/*
 * Adds the location settings asset to the registry that the caller passes in.
 */
#include "framework/remote/remote_types.h"

#include "engine/assets/type_registry.h"
#include "engine/assets/value_readers.h"
#include "framework/remote/remote_settings.h"

namespace framework {

void RegisterRemoteTypes(TypeRegistry& types) {
    types.Add<LocationRemoteSettings>();
}

} // namespace framework
