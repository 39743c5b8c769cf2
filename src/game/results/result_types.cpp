/*
 * Adds the two result screens and the three components that fill them to the type registry in one
 * call.
 */
#include "game/results/result_types.h"

#include "engine/assets/type_registry.h"
#include "game/results/result_screens.h"
#include "game/results/result_widgets.h"

namespace game {

void RegisterResultTypes(TypeRegistry& types) {
    types.Add<WinScreen, LoseScreen>();
    types.Add<ResultKillsUiController, ResultRewardUiController, LocalCurrencyRewardUiElement>();
}

} // namespace game
