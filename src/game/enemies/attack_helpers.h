// Shapes, choices and small actions that several kinds of enemy share.
#pragma once

#include <functional>
#include <map>

#include "engine/core/curve.h"
#include "game/characters/damage_info.h"

namespace framework {
class AudioSystemUnit;
class EffectSpawner;
} // namespace framework

namespace game {

class EnemyImplementation;
class GridController;
class Level;
class Tile;
class TileAddonData;

/// A move during which a hit lands.
struct TimedStep {
    Curve Easing;
    float Time = 1;
    /// The share of the time after which the hit starts.
    float DamageTimeCoef = 0;
};

/// A character as it is now. It stays dead when the pool gives its body another life.
class Mortal {
public:
    /// Nobody is never alive.
    explicit Mortal(Ref<Character> character);
    static Mortal On(const Ref<Tile>& tile);

    bool IsAlive() const;
    /// Counts it for the level's targets, if it was alive when noted and has died since.
    void RegisterIfKilled(const Level& level) const;

private:
    Ref<Character> _character;
    Life _life;
    bool _wasAlive;
};

/// The sides first, then the corners.
std::vector<Vector2Int> NeighboursOf(Vector2Int centre);
/// Column by column, with the centre.
std::vector<Vector2Int> SquareAround(Vector2Int centre, int radius);
/// The `length` cells beyond `start`.
std::vector<Vector2Int> LineFrom(Vector2Int start, Vector2Int direction, int length);
/// The block of two by two cells whose lower-left cell is `anchor`: its own row first.
std::vector<Vector2Int> BlockFrom(Vector2Int anchor);
/// Up to `length` cells beyond `start`. The ray ends before a cell that is missing, the finish cell or one that cannot
/// be entered, and at the first cell that `passes` refuses, which it keeps.
std::vector<Vector2Int> RayToFirstUnkillable(const GridController& grid, Vector2Int start, Vector2Int direction,
                                             int length, const std::function<bool(const Tile&)>& passes);
/// Up to a number drawn from the range, of the basic enemies that are calm, after shuffling the level's own list.
struct CalmBasics {
    int DrawnCount = 0;
    std::vector<Ref<EnemyImplementation>> Enemies;
};
CalmBasics RandomCalmBasics(const Level& level, int countMin, int countMax);

/// Draws a direction that is not excluded. While `isBlocked` refuses it, it is excluded too and another is drawn, at
/// most `redraws` times. Zero once nothing is left to draw; `isBlocked` has always just been asked about the result.
Vector2Int DrawDirection(const std::vector<Vector2Int>& candidates, std::vector<Vector2Int> excluded, int redraws,
                         const std::function<bool(Vector2Int)>& isBlocked);

bool HoldsKeyOrColorChanger(const Ref<Tile>& tile);
/// Makes an enemy without armour vanish as soon as it dies, so that its killer can stand there.
void RemoveDeathDelayOn(const Ref<Tile>& tile);
/// Both do nothing without the object. An indicator for no direction is hidden.
void PointIndicator(const Ref<SceneObject>& indicator, Vector2Int direction);
/// The turns about the axis out of the screen that point an arrow drawn towards +x at each of the eight cells around.
using IndicatorRotations = std::map<Vector2Int, Quaternion, Vector2IntLess>;
IndicatorRotations EightWayRotations();
void TrySpawnEffect(const Ref<EffectSpawner>& effect);
/// With the copy moved to a point of the world.
void TrySpawnEffect(const Ref<EffectSpawner>& effect, Vector3 position);
void TryPlay(const Ref<AudioSystemUnit>& sound);

/// Of the cells around `coords` that can be entered and that `accepts`, the one nearest to the hero; of equally near
/// ones, the first in the grid's order.
Ref<Tile> NeighbourNearestToPlayer(GridController& grid, Vector2Int coords, bool (*accepts)(const Tile&));
/// Turns the character to face the direction, and plays its attack there.
void FaceAndAttack(Character& character, Vector3 direction);
/// A trail is add-ons that a character leaves on cells, and takes up again where it stands.
void LayTrail(const Ref<Tile>& tile, const std::vector<std::shared_ptr<TileAddonData>>& trail,
              const Ref<Character>& owner);
void ClearTrail(const Ref<Tile>& tile, const Ref<Character>& owner);

} // namespace game
