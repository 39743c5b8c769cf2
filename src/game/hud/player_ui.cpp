/*
 * Mirrors the hero's state in the HUD through events subscribed to in Follow. The health part
 * draws its hearts at once and again on each health change, while animator flags follow the armour
 * and the energy attack. The attack part plays the victim's own screen effect when a special or
 * boss character dies.
 */
#include "game/hud/player_ui.h"

#include "engine/assets/content.h"
#include "framework/utils/math_utils.h"
#include "game/board/grid/spawner_controller.h"
#include "game/board/hero/level_player_controller.h"
#include "game/board/level/level.h"
#include "game/characters/character.h"

namespace game {

void PlayerHealthUIController::Follow(const Ref<Level>& level) {
    SetActive(true);
    LevelPlayerController& hero = *level->PlayerController();
    HealthController& health = hero.Player()->GetHealthController();
    _baseHealthCount = health.StartHealth();
    // The row is built on the first call only, and later levels reuse its hearts.
    if (_healthElements.empty())
        while (std::ssize(_healthElements) < health.MaxHealth())
            AddNewElement();
    RefreshHealth(MathUtils::RoundToInt(health.HealthVitality()->CurrentValue()));

    _animator->SetBool("Armor", hero.HasArmor());
    hero.OnArmorChanged.Add(this, [this](bool hasArmor) { _animator->SetBool("Armor", hasArmor); });
    hero.OnColorChangerAttack.Add(this, [this] { _animator->SetBool("Energy", true); });
    hero.OnMoveFinished.Add(this, [this] { _animator->SetBool("Energy", false); });
    health.OnCurrentHealthChanged.Add(this, [this](float current) {
        // _lastHealth still holds the value before this change, so the comparison must come before
        // RefreshHealth overwrites it. Going from 3 to 2 triggers the animation, going from 2 to 3
        // doesn't.
        if (current < static_cast<float>(_lastHealth))
            _animator->SetTrigger("Damage");
        RefreshHealth(MathUtils::RoundToInt(current));
    });
}

void PlayerHealthUIController::Hide() {
    HudComponent::Hide();
    SetActive(false);
}

void PlayerHealthUIController::AddNewElement() {
    _healthElements.push_back(Instantiate<Image>(_elementPrefab, _hpSpawnRoot));
}

void PlayerHealthUIController::RefreshHealth(int currentHealth) {
    _lastHealth = currentHealth;
    _animator->SetFloat("Health", static_cast<float>(currentHealth));
    // With a starting health of 3, a current one of 4 and five hearts, indices 0 to 2 get the base
    // sprite, 3 the extra one and 4 the disabled extra one.
    for (int index = 0; const Ref<Image>& heart : _healthElements) {
        const bool isBase = index < _baseHealthCount;
        if (index++ < currentHealth)
            heart->SetSprite(isBase ? _baseHealthSprite : _extraHealthSprite);
        else
            heart->SetSprite(isBase ? _disableBaseHealthSprite : _disableExtraHealthSprite);
        heart->SetActive(static_cast<bool>(heart->GetSprite()));
    }
}

void PlayerAttackUiController::Follow(const Ref<Level>& level) {
    level->GetSpawnerController()->OnCharacterKilled.Add(this, [this](const Ref<Character>& victim) {
        const CharacterType type = victim->GetCharacterType();
        // A victim without colour settings gets no flourish, whatever its type.
        if ((type != CharacterType::Special && type != CharacterType::Boss) || !victim->ColorSettings())
            return;
        _specialAttackEffect->Info.SourceEffect = victim->KillScreenEffect();
        _specialAttackEffect->Spawn();
    });
}

} // namespace game
