/*
 * Adds four settings assets to the type registry; DeviceSpecificInfo, a plain struct within one,
 * is not listed.
 */
#include "framework/settings/settings_types.h"

#include "engine/assets/type_registry.h"
#include "engine/assets/value_readers.h"
#include "framework/settings/settings_assets.h"

namespace framework {

void RegisterSettingsTypes(TypeRegistry& types) {
    types.Add<TextsSettings, UrlConfig, CurvesStorage, DeviceSpecificSettingsStorage>();
}

} // namespace framework
