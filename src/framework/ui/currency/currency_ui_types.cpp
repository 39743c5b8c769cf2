/*
 * Hands the components, settings and extensions of the currency UI to a type registry in a single
 * call. Shared bases such as CurrencyUiExt and CurrencyAnimationControllerBase are not in the
 * list.
 */
#include "framework/ui/currency/currency_ui_types.h"

#include "engine/assets/type_registry.h"
#include "framework/ui/currency/common_universal_screen.h"
#include "framework/ui/currency/currency_custom_fly_animation_controller.h"
#include "framework/ui/currency/currency_particle_animation_controller.h"
#include "framework/ui/currency/currency_reward_ui_ext.h"
#include "framework/ui/currency/currency_ui_controller.h"
#include "framework/ui/currency/dynamic_currency_animation_controller.h"

namespace framework {

void RegisterCurrencyUiTypes(TypeRegistry& types) {
    // The list is written out by hand, so a new type in one of these headers is registered here
    // once it is named, and its header has to be included above.
    types.Add<CommonUniversalScreen, CurrencyUiController, CurrencyTextualUiController, CurrencyKeysUiController,
              ZeroSwitchCurrencyUiExt, CurrencyRewardUiExt, CurrencyUiObject, CurrencyCustomFlyAnimationSettings,
              CurrencyCustomFlyAnimationController, DynamicCurrencyUiObject, DynamicCurrencyAnimationSettings,
              DynamicCurrencyAnimationController, ParticleHoming, CurrencyParticle, CurrencyParticleAnimationSettings,
              CurrencyParticleAnimationController>();
}

} // namespace framework
