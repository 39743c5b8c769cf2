/*
 * Keeps track of the enemies on the board and decides how many turn angry. Spawner events feed
 * Register and Unregister, which keep two lists in step: _enemies, which several methods shuffle
 * in place, and _characters, which keeps its spawn order. SetAngryEnemies reads the level's move
 * count through one of two curves, and ReadyFinish switches it to the second.
 */
#include "game/board/level/level_enemies_controller.h"

#include "framework/shell/audio/audio_system.h"
#include "framework/utils/list_utills.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/grid/spawner_controller.h"
#include "game/board/level/level.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"
#include "game/characters/kinds/enemy_implementation.h"

namespace game {

void LevelEnemiesController::InitializeImpl() {
    Main()->GetSpawnerController()->OnCharacterSpawned.Add(this, &LevelEnemiesController::Register);
    Main()->GetSpawnerController()->OnCharacterKilled.Add(this, &LevelEnemiesController::Unregister);
    _finishMovesOffset.reset();
}

void LevelEnemiesController::DisposeImpl() {
    UnsubscribeAll();
    _enemies.clear();
    _characters.clear();
}

void LevelEnemiesController::Register(Ref<Character> character) {
    const auto enemy = character->Implementation().As<EnemyImplementation>();
    if (!enemy || enemy->IsLoot())
        return;
    enemy->OnAngryImpact.Add(this, &LevelEnemiesController::PlayAngrySound);
    _enemies.push_back(enemy);
    _characters.push_back(character);
}

// Loot gets past the cast here although Register refused it; the erases then find nothing and
// change nothing.
void LevelEnemiesController::Unregister(Ref<Character> character) {
    const auto enemy = character->Implementation().As<EnemyImplementation>();
    if (enemy.IsEmpty())
        return;
    enemy->OnAngryImpact.RemoveAll(this);
    std::erase(_enemies, enemy);
    std::erase(_characters, character);
}

void LevelEnemiesController::PlayAngrySound() {
    if (_angrySounds.empty())
        return;
    // With several sounds, one does not play twice running: if 0 was last and 0 is drawn again, 1
    // plays. The index starts at -1, so the first draw stands.
    const int drawn = Random::Range(0, static_cast<int>(_angrySounds.size()));
    _lastAngryImpactIndex =
        drawn == _lastAngryImpactIndex ? ListUtills::ClampIndexCircle(_angrySounds, drawn + 1) : drawn;
    SfxAudioSystem::Instance()->Play(_angrySounds[_lastAngryImpactIndex]);
}

std::vector<Ref<Character>> LevelEnemiesController::GetAllCharactersByType(CharacterType type) const {
    auto characters = _characters;
    std::erase_if(characters, [type](const auto& character) { return character->GetCharacterType() != type; });
    return characters;
}

Ref<Tile> LevelEnemiesController::TileOf(const EnemyImplementation& enemy) const {
    return Main()->GetGridController()->GetTileAtPosition(enemy.GetCharacter()->Coords());
}

Ref<Tile> LevelEnemiesController::GetRandomBasicEnemy() const {
    // A copy is filtered, so the shared list keeps its members and order.
    auto plain = _enemies;
    std::erase_if(plain,
                  [](const auto& enemy) { return !enemy->IsBasic() || enemy->GetCharacter()->MinimalSize() != 0; });
    return plain.empty() ? Ref<Tile>() : TileOf(*ListUtills::GetRandomElement(plain));
}

Ref<Tile> LevelEnemiesController::GetRandomEnemy() {
    ListUtills::Shuffle(_enemies);
    return _enemies.empty() ? Ref<Tile>() : TileOf(*_enemies.front());
}

Task LevelEnemiesController::SetAngryEnemies() {
    const Curve& curve = _finishMovesOffset ? _angryOverMovesByUnlockFinish : _angryOverMoves;
    // Once ReadyFinish has stored an offset of, say, 12, move 15 reads the second curve at 3;
    // before that the first curve is read at 15 itself.
    const float count = curve.Evaluate(static_cast<float>(Main()->Moves() - _finishMovesOffset.value_or(0)));
    if (count == 0)
        co_return;
    ListUtills::Shuffle(_enemies);
    // A fractional count rounds up: 2.5 gives passes at 0, 1 and 2.
    for (float made = 0; made < count; ++made) {
        // The search starts afresh on every pass, because the list can change during the delay and
        // an iterator kept across it could dangle. A pass that finds nobody calm still waits.
        auto calm = std::ranges::find_if(_enemies, [](const auto& enemy) {
            return enemy->IsBasic() && enemy->GetCharacter()->IsAlive() && !enemy->IsAngry();
        });
        if (calm != _enemies.end())
            (*calm)->SetAngry(true);
        co_await Delay(_delayBetweenMakingAngryUnits);
    }
}

void LevelEnemiesController::ShuffleEnemies() {
    ListUtills::Shuffle(_enemies);
}

void LevelEnemiesController::ReadyFinish() {
    _finishMovesOffset = Main()->Moves();
}

} // namespace game
