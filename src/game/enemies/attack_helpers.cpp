/*
 * Gives enemy attacks their common parts: lists of cells, random choices of targets and
 * directions, and small actions on tiles, indicators, effects and sounds. The shape functions work
 * on bare coordinates and do not ask whether a cell exists; RayToFirstUnkillable builds on
 * LineFrom and checks its cells against the grid. The functions keep no state of their own, but
 * some change what they are given: RandomCalmBasics reorders the level's enemies, and
 * NeighbourNearestToPlayer updates the grid's surrounding tiles.
 */
#include "game/enemies/attack_helpers.h"

#include "engine/core/random.h"
#include "framework/scene_kit/feedback/effects.h"
#include "framework/shell/audio/audio_system.h"
#include "framework/shell/audio/audio_system_unit.h"
#include "framework/utils/list_utills.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/level/level.h"
#include "game/board/level/level_enemies_controller.h"
#include "game/board/level/level_target_controller.h"
#include "game/board/tiles/tile.h"
#include "game/board/tiles/tile_addon.h"
#include "game/characters/character.h"
#include "game/characters/kinds/enemy_implementation.h"

namespace game {

// Notes the character's life as well as the character, since a pooled body may come back alive as
// someone else. For a null character nothing is dereferenced, and `_wasAlive` is false.
Mortal::Mortal(Ref<Character> character)
    : _character(std::move(character)),
      _life(_character ? _character->CurrentLife() : Life()),
      _wasAlive(_character && _character->IsAlive()) {}

Mortal Mortal::On(const Ref<Tile>& tile) {
    return Mortal(tile->TileCharacter());
}

bool Mortal::IsAlive() const {
    // The order matters: `_wasAlive` guards against a null character, and the noted life is
    // checked before the body is asked.
    return _wasAlive && _life && _character->IsAlive();
}

void Mortal::RegisterIfKilled(const Level& level) const {
    // Without `_wasAlive`, a character that was already dead when noted would be counted as a
    // fresh kill.
    if (_wasAlive && !IsAlive() && _character.IsReadable())
        level.GetLevelTargetController()->RegisterKill(_character);
}

std::vector<Vector2Int> NeighboursOf(Vector2Int centre) {
    std::vector<Vector2Int> cells{{-1, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    for (Vector2Int& cell : cells)
        cell += centre;
    return cells;
}

// Gives (2 * radius + 1) squared cells: 9 for a radius of 1, the centre alone for 0, none for a
// negative one.
std::vector<Vector2Int> SquareAround(Vector2Int centre, int radius) {
    std::vector<Vector2Int> cells;
    for (int x = -radius; x <= radius; ++x)
        for (int y = -radius; y <= radius; ++y)
            cells.push_back(centre + Vector2Int(x, y));
    return cells;
}

std::vector<Vector2Int> LineFrom(Vector2Int start, Vector2Int direction, int length) {
    std::vector<Vector2Int> cells;
    // Starts at 1 to leave out `start`: from (2, 3) along (1, 0) with length 3 come (3, 3), (4, 3)
    // and (5, 3).
    for (int step = 1; step <= length; ++step)
        cells.push_back(start + direction * step);
    return cells;
}

std::vector<Vector2Int> BlockFrom(Vector2Int anchor) {
    return {anchor, anchor + Vector2Int(1, 0), anchor + Vector2Int(0, 1), anchor + Vector2Int(1, 1)};
}

std::vector<Vector2Int> RayToFirstUnkillable(const GridController& grid, Vector2Int start, Vector2Int direction,
                                             int length, const std::function<bool(const Tile&)>& passes) {
    std::vector<Vector2Int> ray;
    for (const Vector2Int& coords : LineFrom(start, direction, length)) {
        const Ref<Tile> tile = grid.GetTileAtPosition(coords);
        if (!tile || tile->IsFinalTile() || !tile->CanBeSelected())
            break;
        // Added before `passes` is asked, so a refused cell still belongs to the ray: if the
        // second of four is refused, the ray is the first two.
        ray.push_back(coords);
        if (!passes(*tile))
            break;
    }
    return ray;
}

CalmBasics RandomCalmBasics(const Level& level, int countMin, int countMax) {
    LevelEnemiesController& enemies = *level.EnemiesLevelController();
    enemies.ShuffleEnemies();
    // The + 1 lets `countMax` itself be drawn.
    CalmBasics chosen{.DrawnCount = Random::Range(countMin, countMax + 1)};
    // Walks a copy in the shuffled order, which is what makes the choice random. With too few calm
    // basics the result is shorter than DrawnCount.
    for (const Ref<EnemyImplementation>& enemy : std::vector(enemies.Enemies()))
        if (std::ssize(chosen.Enemies) < chosen.DrawnCount && enemy->IsBasic() && !enemy->IsLoot() && !enemy->IsAngry())
            chosen.Enemies.push_back(enemy);
    return chosen;
}

// `excluded` is taken by value, so the directions added here do not reach the caller's list.
Vector2Int DrawDirection(const std::vector<Vector2Int>& candidates, std::vector<Vector2Int> excluded, int redraws,
                         const std::function<bool(Vector2Int)>& isBlocked) {
    Vector2Int direction = ListUtills::GetRandomElement(candidates, excluded);
    // `isBlocked` stands before the count, so it is asked about the last draw too. With one
    // redraw, a blocked first draw is replaced by a second, which is returned even if it is
    // blocked as well.
    while (isBlocked(direction) && redraws-- > 0) {
        excluded.push_back(direction);
        direction = ListUtills::GetRandomElement(candidates, excluded);
    }
    return direction;
}

bool HoldsKeyOrColorChanger(const Ref<Tile>& tile) {
    return tile->Holds(CharacterType::Key) || tile->Holds(CharacterType::ColorChanger);
}

void RemoveDeathDelayOn(const Ref<Tile>& tile) {
    const Ref<Character> occupant = tile->TileCharacter();
    // IsEmpty is asked before `occupant` is used, as an empty tile has nobody to ask.
    if (!tile->IsEmpty() && occupant->MinimalSize() <= 0 && occupant->Implementation().Is<EnemyImplementation>())
        occupant->RemoveDeathDelay();
}

void PointIndicator(const Ref<SceneObject>& indicator, Vector2Int direction) {
    if (!indicator)
        return;
    indicator->SetActive(direction != Vector2Int(0));
    const Vector2 way(direction);
    // The angle runs counter-clockwise from +x: (0, 1) gives 90 degrees and (-1, 0) gives 180.
    indicator->SetEulerAngles({0, 0, glm::degrees(std::atan2(way.y, way.x))});
}

IndicatorRotations EightWayRotations() {
    IndicatorRotations rotations;
    // Must stay in counter-clockwise order from +x, since the place in the list sets the angle:
    // (-1, 1) at index 3 gets 3 * 45 = 135 degrees.
    const Vector2Int ways[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    for (int turn = 0; turn < std::ssize(ways); ++turn)
        rotations.emplace(ways[turn], FromEuler({0, 0, 45.f * turn}));
    return rotations;
}

void TrySpawnEffect(const Ref<EffectSpawner>& effect) {
    if (effect)
        effect->Spawn();
}

void TrySpawnEffect(const Ref<EffectSpawner>& effect, Vector3 position) {
    if (!effect)
        return;
    // Spawning may yield no copy, or one without an effect; then there is nothing to move.
    if (const std::shared_ptr<SpawnedEffect> spawned = effect->Spawn(); spawned && spawned->Effect)
        spawned->Effect->GetSceneObject().SetPosition(position);
}

void TryPlay(const Ref<AudioSystemUnit>& sound) {
    if (sound)
        SfxAudioSystem::Instance()->Play(sound);
}

Ref<Tile> NeighbourNearestToPlayer(GridController& grid, Vector2Int coords, bool (*accepts)(const Tile&)) {
    // Has to come before TilesAround is read, which would otherwise still describe an earlier
    // centre.
    grid.UpdateTilesAround(coords);
    Ref<Tile> nearest;
    int best = std::numeric_limits<int>::max();
    for (const auto& [at, tile] : grid.TilesAround()) {
        const Vector2Int gap = at - grid.StartPlayerTile()->TileCoords();
        // Squared distance is enough for comparing: a gap of (2, -1) gives 5 and loses to (2, 0)
        // with 4.
        const int distance = gap.x * gap.x + gap.y * gap.y;
        if (distance < best && tile->CanBeSelected() && accepts(*tile)) {
            best = distance;
            nearest = tile;
        }
    }
    return nearest;
}

void FaceAndAttack(Character& character, Vector3 direction) {
    // Only the x part decides the side; a purely vertical direction faces right.
    character.GetAnimatorController().SetLeftDirection(direction.x < 0);
    character.GetAnimatorController().Attack(direction, 0);
}

void LayTrail(const Ref<Tile>& tile, const std::vector<std::shared_ptr<TileAddonData>>& trail,
              const Ref<Character>& owner) {
    for (const auto& data : trail)
        data->SpawnAddon(tile, owner);
}

void ClearTrail(const Ref<Tile>& tile, const Ref<Character>& owner) {
    // Goes through a copy from the back, because RemoveAddon changes the tile's own list during
    // the loop. Add-ons of other owners stay.
    for (const auto& addon : std::vector(tile->Addons().rbegin(), tile->Addons().rend()))
        if (addon->Owner() == owner)
            tile->RemoveAddon(addon, true);
}

} // namespace game
