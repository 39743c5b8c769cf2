/*
 * Keeps one cell's occupant, add-ons and threat marks in step. A character enters through
 * SetCharacter, which stores it, updates its coordinates and then lets armed add-ons strike, or
 * removes them if it is loot. The rule queries combine the answers of the add-ons. Attack and
 * PerformAction let add-ons change the list while they run, and dispose the spent ones at the end.
 */
#include "game/board/tiles/tile.h"

#include <ranges>

#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/board/tiles/tile_addon.h"
#include "game/board/tiles/tile_highlight.h"
#include "game/characters/character.h"
#include "game/characters/kinds/enemy_implementation.h"

namespace game {

using std::ranges::all_of;
using std::ranges::any_of;

void Tile::WhenLoaded() {
    if (!_root)
        _root = &GetSceneObject();
}

void Tile::Initialize() {
    // Cell (1,2) sums to 3 and gets the alternate floor; (1,1) does not. Testing against 0 rather
    // than 1 also covers negative odd sums, whose remainder is -1.
    if (_floor && _alternateFloor && (_tileCoords.x + _tileCoords.y) % 2 != 0)
        _floor->SetSprite(_alternateFloor);
    for (const auto& addon : _tileAddons)
        addon->Initialize(this);
}

void Tile::Dispose() {
    _highlightTween.Kill();
    if (_character)
        _character->Dispose();
    SetTileCharacter(nullptr);
}

Vector2Int Tile::GetTileCoords(const Ref<Collider2D>& collider) const {
    Vector2 offset = collider->Offset();
    // Turns the offset into whole cells: with a cell size of 2, an offset of (4,-2) lands two
    // cells right and one down.
    return _tileCoords + Vector2Int(RoundToInt(offset.x), RoundToInt(offset.y)) / _cellSize;
}

bool Tile::IsEmpty() const {
    return !_character || !_character->IsAlive();
}

bool Tile::Holds(CharacterType type) const {
    return !IsEmpty() && _character->GetCharacterType() == type;
}

bool Tile::HoldsPlayer() const {
    return Holds(CharacterType::Player);
}

// Moves the kill listener along with the occupant, so a character that has left can no longer
// clear this cell when it dies.
void Tile::SetTileCharacter(Ref<Character> character) {
    if (_character)
        _character->OnKilled.Remove(this, &Tile::CharacterOnKilled);
    _character = std::move(character);
    if (_character)
        _character->OnKilled.Add(this, &Tile::CharacterOnKilled);
}

void Tile::CharacterOnKilled(Ref<IDamageable> killed) {
    // An earlier listener may already have put another character here.
    if (killed == _character)
        SetTileCharacter(nullptr);
}

Task Tile::SetCharacter(Ref<Character> character) {
    SetTileCharacter(character);
    if (!character)
        return {};
    character->SetCoords(_tileCoords);
    if (character->Implementation()->IsLoot())
        RemoveAttackAddons();
    else if (HasAttack())
        return Attack(character);
    return {};
}

void Tile::SetSelected() const {
    if (!IsEmpty())
        _character->SetSelected(true);
}

void Tile::ResetTile() const {
    if (!IsEmpty())
        _character->SetSelected(false);
}

// One add-on that cancels the ban outweighs every add-on that forbids selection. A cell without
// add-ons can be selected. CanSpawnEnemy follows the same pattern.
bool Tile::CanBeSelected() const {
    return any_of(_tileAddons, &TileAddon::CancelNoSelect) || all_of(_tileAddons, &TileAddon::CanBeSelected);
}

bool Tile::CanSpawnEnemy() const {
    return any_of(_tileAddons, &TileAddon::CancelNoRespawn) || all_of(_tileAddons, &TileAddon::CanSpawnEnemy);
}

// Here a single cancelling add-on silences every trap on the cell, as a platform with
// IsCancelAttack does.
bool Tile::HasAttack() const {
    return !any_of(_tileAddons, &TileAddon::CancelAttack) && any_of(_tileAddons, &TileAddon::HasAttack);
}

bool Tile::HasAction() const {
    return any_of(_tileAddons, &TileAddon::HasAction);
}

Task Tile::Attack(Ref<Character> target) {
    if (Ref enemy = target->Implementation().As<EnemyImplementation>(); enemy && enemy->HasAttackAddon())
        co_return;
    _disposeAddonsList.clear();
    // The loot of one trap's victim can land here and disarm the next.
    for (const auto& addon : std::vector(_tileAddons))
        if (addon->HasAttack() && std::ranges::count(_tileAddons, addon) > 0)
            co_await addon->Attack(target);
    DisposeMarkedAddons();
}

Task Tile::PerformAction() {
    // Iterates over a copy because an action may take its add-on off this cell, as a moving
    // platform does.
    for (const auto& addon : std::vector(_tileAddons))
        if (addon->HasAction())
            co_await addon->Action();
    DisposeMarkedAddons();
}

void Tile::ReloadActions() const {
    for (const auto& addon : _tileAddons)
        addon->ReloadAction();
}

void Tile::SetAddons(const std::vector<std::shared_ptr<TileAddon>>& addons) {
    _tileAddons.insert(_tileAddons.end(), addons.begin(), addons.end());
}

void Tile::SetAddon(std::shared_ptr<TileAddon> addon, bool tryPlayerAttack) {
    addon->AdoptBy(*this);
    _tileAddons.push_back(addon);
    if (tryPlayerAttack && addon->HasAttack() && HoldsPlayer())
        addon->Attack(_character);
}

// When the cell already attacks, the given add-on is dropped and the armed ones start their count
// afresh, so traps do not stack up.
void Tile::AddNewAddon(std::shared_ptr<TileAddon> addon) {
    if (!HasAttack()) {
        SetAddon(addon, false);
        addon->Initialize(this);
        return;
    }
    for (const auto& present : _tileAddons)
        if (present->HasAttack())
            present->ReloadAttack();
}

void Tile::RemoveAddon(std::shared_ptr<TileAddon> addon, bool isDisposed) {
    if (isDisposed)
        addon->Dispose();
    // After a disposal the add-on has usually erased itself through TileAddon::DisposeImpl, and
    // this finds nothing more to erase.
    std::erase(_tileAddons, addon);
}

void Tile::ClearAllAddons() {
    // Works on a copy, newest first, since each disposal erases its add-on from _tileAddons.
    for (auto addons = _tileAddons; const auto& addon : addons | std::views::reverse)
        addon->Dispose();
}

void Tile::RemoveAttackAddons() {
    // Asks each add-on by itself, so a trap silenced by CancelAttack is removed as well.
    for (const auto& addon : std::vector(_tileAddons))
        if (addon->HasAttack())
            addon->Dispose();
}

void Tile::AddToDisposeList(std::shared_ptr<TileAddon> addon) {
    _disposeAddonsList.push_back(std::move(addon));
}

void Tile::DisposeMarkedAddons() {
    // The list is emptied first, so an add-on marked during these disposals waits for a later call
    // and does not disturb the loop.
    for (auto marked = std::exchange(_disposeAddonsList, {}); const auto& addon : marked | std::views::reverse)
        addon->Dispose();
}

void Tile::ActivateTileHighlights(std::shared_ptr<TileHighlight> highlight) {
    if (highlight) {
        _tileHighlights.push_back(highlight);
        highlight->Initialize(this);
    }
    RefreshActiveHighLights();
}

void Tile::DeactivateTileHighlights(std::shared_ptr<TileHighlight> highlight) {
    if (highlight) {
        highlight->Dispose();
        std::erase(_tileHighlights, highlight);
    }
    RefreshActiveHighLights();
}

// Showing only the last mark means that removing it uncovers the one beneath. With no marks the
// loop body never runs, so back() is not reached on an empty list.
void Tile::RefreshActiveHighLights() const {
    for (const auto& highlight : _tileHighlights)
        highlight->SetActive(highlight == _tileHighlights.back());
}

void Tile::ClearTileHighlights() {
    for (const auto& highlight : std::exchange(_tileHighlights, {}))
        highlight->Dispose();
}

} // namespace game
