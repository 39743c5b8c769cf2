/*
 * Registers the handler and the concrete reward link; the abstract DeepLinkImplementation cannot
 * be created, so it is not listed.
 */
#include "framework/services/deep_links/deep_links_types.h"

#include "engine/assets/type_registry.h"
#include "framework/services/deep_links/deep_link_handler.h"

namespace framework {

void RegisterDeepLinksTypes(TypeRegistry& types) {
    types.Add<ResourceDeepLinkImplementation, DeepLinkHandler>();
}

} // namespace framework
