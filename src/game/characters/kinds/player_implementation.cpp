/*
 * Turns a hit on the armoured hero back on its owner, and reads the chain into the state that the
 * selection rules ask for. SetCurrentLine starts the colour and the count afresh and walks the
 * links in order, handing enemies to FollowColor, so it has to be called again whenever the chain
 * changes.
 */
#include "game/characters/kinds/player_implementation.h"

#include "framework/utils/math_utils.h"
#include "game/board/hero/level_player_controller.h"
#include "game/board/level/level.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"
#include "game/characters/kinds/enemy_implementation.h"

namespace game {

Task PlayerImplementation::TakeDamage(DamageInfo info) {
    if (!Level::Current()->PlayerController()->HasArmor())
        return CharacterImplementation::TakeDamage(std::move(info));
    // A hit may have no owner; then only the impact plays. Either way the base TakeDamage is not
    // reached.
    if (info.Owner)
        info.Owner->GetHealthController().TryDamage(_armorDamageInfo);
    if (_armorDamageImpact)
        _armorDamageImpact->Impact();
    return {};
}

void PlayerImplementation::SetCurrentLine(const Chain& line) {
    _currentColor.clear();
    _selectedCaractersCounter = 0;
    if (line.empty()) {
        _canChangeColor = false;
        return;
    }
    for (const ChainLink& link : line) {
        if (link.Cell->IsEmpty())
            continue;
        const Ref<Character> occupant = link.Cell->TileCharacter();
        if (occupant->Implementation().Is<EnemyImplementation>())
            FollowColor(*occupant->Implementation());
        const int size = MathUtils::RoundToInt(occupant->MinimalSize());
        // Two plain enemies, then one with armour 2, then a plain one give 1 + 1 - 2 + 1 = 1.
        _selectedCaractersCounter += size >= 1 ? -size : 1;
    }
    _isFinishLastTile = !line.back().Cell->IsEmpty() && line.back().Cell->IsFinalTile();
}

// Later links override earlier ones. After red, a colour changer sets the flag; a blue enemy next
// makes the colour blue and uses the flag up.
void PlayerImplementation::FollowColor(const CharacterImplementation& enemy) {
    if (enemy.HasColor()) {
        _currentColor = enemy.Color();
        _canChangeColor = false;
        return;
    }
    if (enemy.ShouldClearPrevColor())
        _currentColor.clear();
    if (enemy.IsColorChanger())
        _canChangeColor = true;
}

} // namespace game
