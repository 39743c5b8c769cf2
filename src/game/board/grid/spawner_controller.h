#pragma once

#include "framework/scene_kit/feedback/game_impact_info.h"
#include "game/board/level/level_controller.h"
#include "game/characters/damage_info.h"
#include "game/characters/enemy_loot_controller.h"

namespace game {

class CharactersContainer;
class Tile;

/// A special character or a chest that joins the level later.
struct SpawnEntity {
    Required<Character> Prefab;
    /// The target progress at which it is due, from 0 to 1; in the after-exit lists, moves since the exit opened.
    float SpawnTime = 0;
    float FallingDelay = 0;
    /// Its armour.
    int SelectCounter = 0;
    /// Unless empty, replaces the template's table.
    RandomData<LootRandomDataInfo> LootData;

    BOOST_DESCRIBE_CLASS(SpawnEntity, (), (Prefab, SpawnTime, FallingDelay, SelectCounter, LootData), (), ())
};

enum class SpawnTargetType { None, Player };

struct SpawnInfo {
    Ref<Character> Prefab;
    Vector3 Position{0};
    Quaternion Rotation{1, 0, 0, 0};
    SpawnTargetType TargetType = SpawnTargetType::None;
    ColorTypes Color = ColorTypes::None;
};

struct SpawnColorInfo : RandomDataInfo {
    ColorTypes Color = ColorTypes::None;

    BOOST_DESCRIBE_CLASS(SpawnColorInfo, (RandomDataInfo), (Color), (), ())
};

/// Creates the level's characters and takes them away when they die. It refills the board and drops chests by the
/// level's schedules.
class SpawnerController : public LevelController {
public:
    /// Neither is raised for a character that was made by Spawn alone.
    Event<Ref<Character>> OnCharacterSpawned, OnCharacterKilled;

    /// A character that is ready to play, in a random colour. The caller puts it on a cell.
    Ref<Character> SpawnCharacterAtTile(const Ref<Character>& prefab, Vector3 position);
    Ref<Character> SpawnEnemy(const SpawnInfo& info);
    /// Only creates the object, as for the hero and the final character.
    Ref<Character> Spawn(const SpawnInfo& info);
    void InitCharacters(const Ref<Character>& character, const SpawnInfo& info);
    /// Takes it off its cell and out of play; the body stays.
    void DisposeCharacter(Ref<Character> character);
    /// Also takes the body away.
    void DestroyCharacter(Ref<Character> character);

    /// Refills every free cell: with the special characters that are due, and then at random.
    Task UpdateGrid();
    /// Drops the chests that are due onto basic enemies.
    Task SpawnChest();
    /// The exit has opened, which starts the after-exit schedules.
    void ReadyFinish();
    void UpdateProgress(float progress) { _progress = progress; }

    /// Where a character that lands at `landing`, on `tile`, comes in: at its spawn offset above, but never higher
    /// than just over the top of the tile's column, so that it falls onto the board from the board's own edge and
    /// never across what is drawn above the board. `highest` is the highest of the cells in the column that are being
    /// filled together, which keeps their characters one above another as they fall.
    Vector3 EntryPoint(const Ref<Character>& prefab, Vector3 landing, const Ref<Tile>& tile,
                       const Ref<Tile>& highest) const;

    void WhenLoaded() override;

private:
    void EnemyOnOnKilled(Ref<IDamageable> killed);
    float MovesSinceExitOpened() const;
    std::vector<SpawnEntity> TakeDueSpecials(size_t most);
    Ref<Character> SpawnAbove(const Ref<Character>& prefab, const Ref<Tile>& tile, const Ref<Tile>& highest);
    Ref<Character> SpawnScheduled(const SpawnEntity& entry, const Ref<Tile>& tile, const Ref<Tile>& highest);
    Task DropDueChests(std::vector<SpawnEntity>* schedule, float now);
    Task DropChest(SpawnEntity entry, Ref<Tile> target);

    std::vector<SpawnEntity> _specialSpawns;
    std::vector<SpawnEntity> _chestSpawns;
    std::vector<SpawnEntity> _postReadyFinishSpecialSpawns;
    std::vector<SpawnEntity> _postReadyFinishChestSpawns;
    /// What the refill draws from.
    Required<CharactersContainer> _randomCharactersConfigConfig;
    /// Between one refilled character's fall and the next.
    float _enemySpawnDelay = 0.15f;
    Required<SceneObject> _spawnRoot;
    GameImpactInfo _respawnImpactInfo;
    std::vector<ColorTypes> _specialColors;
    RandomData<SpawnColorInfo> _basicColorRandomInfos;

    float _progress = 0;
    /// The level's move count when the exit opened.
    std::optional<int> _readyFinishMovesCounter;

    BOOST_DESCRIBE_CLASS(SpawnerController, (LevelController), (), (),
                         (_specialSpawns, _chestSpawns, _postReadyFinishSpecialSpawns, _postReadyFinishChestSpawns,
                          _randomCharactersConfigConfig, _enemySpawnDelay, _spawnRoot, _respawnImpactInfo,
                          _specialColors, _basicColorRandomInfos))
};

} // namespace game
