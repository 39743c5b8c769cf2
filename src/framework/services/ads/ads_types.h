/*
 * Declares the registration of the advertising types, with TypeRegistry only forward-declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterAdsTypes(engine::TypeRegistry& types);

} // namespace framework
