/*
 * Adds the character-related types to the registry in one call: the character with its colours,
 * shield and animation, then extentions, movements, occupant kinds and info widgets. Shared bases
 * such as MovementImplementation and CharacterExtention are not listed themselves.
 */
#include "game/characters/characters_types.h"

#include "engine/animation/skeleton.h"
#include "engine/assets/type_registry.h"
#include "engine/assets/value_readers.h"
#include "engine/render/line_renderer.h"
#include "framework/scene_kit/feedback/effects.h"
#include "framework/ui/widgets/animated_number_info_ui_element.h"
#include "game/characters/character.h"
#include "game/characters/character_color_settings.h"
#include "game/characters/jump_movements.h"
#include "game/characters/kinds/player_implementation.h"
#include "game/characters/kinds/special_implementations.h"
#include "game/characters/widgets/health_ui_element.h"
#include "game/characters/widgets/info_widgets.h"
#include "game/characters/widgets/player_combo_attack_controller.h"

namespace game {

// A new kind needs a place in one of these lists and its header among the includes, since Add
// takes the type itself as a template argument.
void RegisterCharactersTypes(TypeRegistry& types) {
    types.Add<Character, CharacterColorSettings, ShieldComponent, CharacterAnimation, DummyAnimation>();
    types.Add<SpawnEffectCharacterExtention, VisualStatesCharacterExtention>();
    // DummyMovementImplementation is listed too, although CharacterMovement also creates one
    // directly as its default.
    types.Add<DummyMovementImplementation, PlayerPathMovement, MoveToTargetEnemyMovementImplementation,
              EnemyMovementImplementation, LootMoveImplementation, JumperMovementImplementation,
              SniperShotMovementImplementation>();
    types.Add<EnemyImplementation, BossImplementation, PlayerImplementation, ChestImplementation, KeyImplementation,
              LootImplementation, ColorChangerImplementation, FinalImplementation, StaticImplementation,
              BulletSniperImplementation>();
    types.Add<HealthCharacterInfoController, MinimalSizeController, TimeToAttackInfoController,
              PlayerComboAttackController, HealthUiElement>();
}

} // namespace game
