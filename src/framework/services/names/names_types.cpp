/*
 * Hands both types of the names service, the settings asset and the widget, to the type registry
 * in one call.
 */
#include "framework/services/names/names_types.h"

#include "engine/assets/type_registry.h"
#include "framework/services/names/character_country_settings.h"

namespace framework {

void RegisterNamesTypes(TypeRegistry& types) {
    types.Add<CharacterCountrySettings, CharacterCoutryUi>();
}

} // namespace framework
