#pragma once

#include "framework/shell/audio/audio_system_unit.h"
#include "game/board/level/level_controller.h"
#include "game/characters/damage_info.h"

namespace game {

class EnemyImplementation;
class Tile;

/// Knows the living enemies, and makes more of the basic ones angry as the moves go by. Loot, keys and colour changers
/// do not count as enemies here.
class LevelEnemiesController : public LevelController {
public:
    /// Shuffled and changed by play: walk a copy.
    const std::vector<Ref<EnemyImplementation>>& Enemies() const { return _enemies; }
    void ShuffleEnemies();
    /// In the order of their spawning.
    std::vector<Ref<Character>> GetAllCharactersByType(CharacterType type) const;
    /// The cell of a basic enemy without armour; empty when there is none.
    Ref<Tile> GetRandomBasicEnemy() const;
    Ref<Tile> GetRandomEnemy();
    Task SetAngryEnemies();
    /// The exit has opened; from now on anger follows its second curve.
    void ReadyFinish();

private:
    void InitializeImpl() override;
    void DisposeImpl() override;
    void Register(Ref<Character> character);
    void Unregister(Ref<Character> character);
    void PlayAngrySound();
    Ref<Tile> TileOf(const EnemyImplementation& enemy) const;

    /// How many turn angry in a turn: by the moves so far, and by the moves since the exit opened.
    Curve _angryOverMoves, _angryOverMovesByUnlockFinish;
    float _delayBetweenMakingAngryUnits = 1;
    std::vector<Required<AudioSystemUnit>> _angrySounds;

    std::vector<Ref<EnemyImplementation>> _enemies;
    std::vector<Ref<Character>> _characters;
    int _lastAngryImpactIndex = -1;
    std::optional<int> _finishMovesOffset;

    BOOST_DESCRIBE_CLASS(LevelEnemiesController, (LevelController), (), (),
                         (_angryOverMoves, _angryOverMovesByUnlockFinish, _delayBetweenMakingAngryUnits, _angrySounds))
};

} // namespace game
