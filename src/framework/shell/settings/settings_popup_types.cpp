/*
 * Enters the settings types in the type registry, one call for each group: the popup with its list
 * and rows, the button, the built-in row extensions, and the consent and country settings.
 * CommonSettingsExtBase is not among them, as it is abstract and cannot be created.
 */
#include "framework/shell/settings/settings_popup_types.h"

#include "engine/assets/type_registry.h"
#include "framework/shell/settings/consent_settings.h"
#include "framework/shell/settings/settings_button.h"
#include "framework/ui/widgets/custom_layout.h"
#include "framework/ui/widgets/switchable_ui_element_base.h"

namespace framework {

void RegisterSettingsPopupTypes(TypeRegistry& types) {
    types.Add<CommonSettingsPopup, CommonSettingsContainer, CommonSettingsElementConfig, CommonSettingsUiElement,
              CommonSettingsUiController>();
    types.Add<CommonSettingsUiButton, CommonSettingsUiButtonAnimationImpl, CommonSettingsUiButtonPopupImpl>();
    types.Add<MusicCommonSettingsExt, SoundCommonSettingsExt, TapticCommonSettingsExt, RestoreCommonSettingsExt>();
    types.Add<CountriesSettings, KorrinGdprCommonSettingsExt, KorrinGdprSettingsButton, KorrinCMPCommonSettingsExt,
              KorrinCMPSettingsButton>();
}

} // namespace framework
