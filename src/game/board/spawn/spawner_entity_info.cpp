/*
 * Times a wave's batches by travelled distance, and places a dropped character 10 above its
 * target. Update checks the range and the clock; Spawn sets the next pause and raises the event.
 */
#include "game/board/spawn/spawner_entity_info.h"

#include "game/characters/character.h"

namespace game {

void OnceSpawnerEntityImpl::GetSpawnPosition(Vector3 targetPosition, const PositionCallback& callback) {
    if (callback)
        callback(targetPosition + Vector3(0, 10, 0), Vector3(0, 0, -1));
}

void SpawnerEntityInfo::Update(float distance, float /*deltaTime*/, float currentTime) {
    if (_isFinished || distance < _spawnDistanceRange.Min)
        return;
    _spawnProgress = _spawnDistanceRange.RatioByValue(distance, 1);
    // This call can still raise a last batch below.
    if (_spawnProgress >= 1)
        _isFinished = true;
    if (_spawnTime <= currentTime) {
        // Spawn adds the pause to this: at 10 with a pause of 2, the next batch is due at 12.
        // Added to the initial lowest() instead, the pause would be lost.
        _spawnTime = currentTime;
        Spawn();
    }
}

void SpawnerEntityInfo::Spawn() {
    _spawnTime += _delay.ValueByRatio(_delayDispersion.Evaluate(_spawnProgress));
    const int count = _count.ValueByRatio(_countDispersion.Evaluate(_spawnProgress), ValueRoundType::Round);
    OnReadyToSpawn.Raise(this, count);
}

void SpawnerEntityInfo::WhenLoaded() {
    if (_spawnDistanceRange.Min > _spawnDistanceRange.Max)
        throw ContentError("the distance range must not end below its start");
}

} // namespace game
