/*
 * Adds SocialConfig to the type registry; SocialManager itself is not in the list.
 */
#include "framework/services/social/social_types.h"

#include "engine/assets/type_registry.h"
#include "framework/services/social/social_manager.h"

namespace framework {

void RegisterSocialTypes(TypeRegistry& types) {
    types.Add<SocialConfig>();
}

} // namespace framework
