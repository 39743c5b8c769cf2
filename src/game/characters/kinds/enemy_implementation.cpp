/*
 * Connects an enemy to its current attack, which answers most queries and runs steps before,
 * during and after a hit or a death, and to its loot, which drops once it is dead. The order of
 * the awaited steps in TakeDamage and Kill is the order in which they play out. The boss adds a
 * list of states: each time its counter is used up it loses one health and enters the next state,
 * and it can be killed only in the last.
 */
#include "game/characters/kinds/enemy_implementation.h"

#include "game/board/grid/grid_controller.h"
#include "game/board/hero/level_player_controller.h"
#include "game/board/level/level.h"
#include "game/characters/character.h"
#include "game/characters/character_color_settings.h"
#include "game/enemies/basic_enemy.h"

namespace game {

Ref<AttackImplementation> EnemyImplementation::State() const {
    return _attackController.CurrentAttack();
}

bool EnemyImplementation::HasAttackAddon() const {
    return static_cast<bool>(State()->SpawnOnAttackTileAddon());
}

bool EnemyImplementation::IsBasic() const {
    return State().Is<BasicEnemy>();
}

int EnemyImplementation::GetTimeToAttack() const {
    return State()->GetTimeToAttack();
}

int EnemyImplementation::GetFullTimeToAttack() const {
    return State()->GetFullTimeToAttack();
}

bool EnemyImplementation::HasAttack() const {
    return State()->HasAttack();
}

void EnemyImplementation::Initialize() {
    _attackController.Initialize(this);
    _attackController.OnTimeToAttackChanged.Add(this, [this](int time) { OnTimeToAttackChanged.Raise(time); });
    _lootController.Initialize(GetCharacter());
    const auto& colors = GetCharacter()->DefaultColorSettings();
    // A default colour is picked at random only if none was set before, so a chosen colour
    // survives initialization.
    if (!GetCharacter()->ColorSettings() && !colors.empty())
        GetCharacter()->SetColorSettings(colors[Random::Range(0, static_cast<int>(colors.size()))]);
}

void EnemyImplementation::Dispose() {
    _attackController.Dispose();
    _attackController.OnTimeToAttackChanged.RemoveAll(this);
    _lootController.Dispose();
    // Cleared directly and not through SetAngry, so that disposal neither touches the animator nor
    // raises OnAngryImpact.
    _isAngry = false;
}

void EnemyImplementation::SetAngry(bool isAngry, bool isEditor) {
    // The exchange stands first so that the flag is stored even in the editor, where the animation
    // and the event are left out.
    if (std::exchange(_isAngry, isAngry) == isAngry || isEditor)
        return;
    GetCharacter()->GetAnimatorController().SetAngry(isAngry);
    if (isAngry && _useAngryImpact)
        OnAngryImpact.Raise();
}

void EnemyImplementation::SetSelected(bool isSelected) {
    _attackController.SetSelected(isSelected);
}

Task EnemyImplementation::Attack() {
    return State()->Attack();
}

bool EnemyImplementation::CanBeSelected(const Ref<Level>& level) const {
    if (!Selectable())
        return false;
    // Colour does not matter for the first tile of a chain, for a colour changer or for an enemy
    // without a colour. Otherwise the hero must have no colour yet, have the same one, or be able
    // to change it.
    if (IsColorChanger() || !level->GetGridController()->LastTile() || !_hasColor)
        return true;
    const auto& hero = *level->PlayerController();
    return hero.CurrentColor().empty() || hero.CurrentColor() == _id || hero.CanChangeColor();
}

Task EnemyImplementation::TakeDamage(DamageInfo info) {
    // A chest that cannot be selected ignores the hit entirely, including the attack's reactions
    // to it.
    if (IsChest() && !Selectable())
        co_return;
    co_await State()->AttackOnCharacterMovement(info);
    co_await CharacterImplementation::TakeDamage(info);
    // Runs before the check for death, so the attack reacts to a hit whether or not the enemy
    // survived it.
    co_await State()->AttackAfterTakeDamage(info);
    if (GetCharacter()->IsAlive())
        co_return;
    // Loot lands before the attack's death steps here, whereas Kill drops it after them.
    co_await _lootController.TrySpawnLoot();
    co_await State()->AttackOnDeath(info.Owner);
    co_await State()->Kill(info);
    co_await State()->AttackAfterDeath(info.Owner);
}

Task EnemyImplementation::Kill(DamageInfo info) {
    // A special kill is used only when the player or an obstacle is the owner; other owners take
    // the ordinary path even if the attack has one.
    if (State()->HasSpecialKill() &&
        (info.IsOwnedBy(CharacterType::Player) || info.IsOwnedBy(CharacterType::Obstacle))) {
        co_await State()->Kill(info);
        // A special kill may leave the enemy alive, and then neither the steps after death nor the
        // loot may follow.
        if (GetCharacter()->IsAlive())
            co_return;
    } else {
        co_await State()->AttackOnCharacterMovement(info);
        co_await State()->AttackOnDeath(info.Owner);
        co_await CharacterImplementation::Kill(info);
    }
    co_await State()->AttackAfterDeath(info.Owner);
    co_await _lootController.TrySpawnLoot();
}

std::vector<Vector2Int> EnemyImplementation::GetAttackTiles() const {
    return State()->GetAttackTilesCoords();
}

void EnemyImplementation::SetColor(const Ref<CharacterColorSettings>& settings) {
    _hasColor = settings && settings->ColorType != ColorTypes::None;
    // Depends on the flag set just above: without settings, or with the type None, the name is
    // empty and CanBeSelected skips the colour check.
    _id = _hasColor ? settings->SkinName : "";
}

Task EnemyImplementation::AttackTarget(Ref<Tile> target) {
    return State()->AttackTarget(std::move(target));
}

Task EnemyImplementation::ForceAttack() {
    return State()->ForceAttack();
}

bool EnemyImplementation::CanKill(const DamageInfo& info) const {
    return State()->CanKill(info);
}

void BossImplementation::SetState(int index) const {
    // An index outside the list throws, since at() checks the range.
    const BossStateInfo& state = _states.at(index);
    GetCharacter()->SetMinimalSize(state.SelectCounter);
    if (_counterRoot)
        _counterRoot->SetPosition(state.Point->Position());
}

void BossImplementation::Initialize() {
    EnemyImplementation::Initialize();
    // One health for each state: with three states the boss starts at 3, goes to 2 and 1 as it
    // advances, and is in its last state with 1 left. The base call comes first.
    if (IsBossStates())
        GetCharacter()->GetHealthController().HealthVitality()->SetCurrentValue(static_cast<float>(_states.size()));
}

void BossImplementation::FinishInitialize() {
    if (!IsBossStates())
        return;
    SetState(_currentState = 0);
    GetCharacter()->GetHealthController().OnDamagedNotKilled.Add(this, &BossImplementation::AdvanceOnArmorBreak);
}

void BossImplementation::Dispose() {
    EnemyImplementation::Dispose();
    GetCharacter()->GetHealthController().OnDamagedNotKilled.RemoveAll(this);
}

void BossImplementation::AdvanceOnArmorBreak() {
    // The event comes with each hit survived, so this waits until the counter is down to zero. The
    // last state has no next one, and its end is left to CanKill.
    if (GetCharacter()->MinimalSize() > 0 || IsLastState())
        return;
    ++_currentState;
    // Taken straight from the vitality: going through TryDamage would hit the armour rules and
    // could raise OnDamagedNotKilled again from within its own listener.
    GetCharacter()->GetHealthController().HealthVitality()->Damage(1);
    SetState(_currentState);
}

Task BossImplementation::TakeDamage(DamageInfo info) {
    // Changes only this copy of the hit, so that the health controller plays its ordinary impacts
    // and not the final one.
    info.IsFinalDamage = false;
    return IsBossStates() && CanKill(info) ? Kill(info) : EnemyImplementation::TakeDamage(info);
}

bool BossImplementation::CanKill(const DamageInfo& info) const {
    if (!IsBossStates())
        return EnemyImplementation::CanKill(info);
    // In the last state with a minimal size of 4, damage of 4 kills and 3 does not. In earlier
    // states no damage is enough, however large.
    return IsLastState() && info.Damage >= GetCharacter()->MinimalSize();
}

} // namespace game
