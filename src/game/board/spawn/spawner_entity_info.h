// Waves driven by a travelled distance: while the distance runs through its range, an entry says at intervals that a
// batch of characters is due. Where a character goes and what warning comes first are described beside it. The board's
// own refill does not use these; a host that wants such waves feeds the distance and the time, and does the spawning.
#pragma once

#include "engine/core/curve.h"
#include "engine/render/sprite.h"
#include "framework/shell/audio/audio_system_unit.h"
#include "framework/values/min_max.h"
#include "game/game.h"

namespace game {

class Character;

enum class SpawnTargetType { None = 0, Player = 1 };
BOOST_DESCRIBE_ENUM(SpawnTargetType, None, Player)

enum class CameraSpawnSide { None = 0, Left = 1, Right = 2, Top = 3 };
BOOST_DESCRIBE_ENUM(CameraSpawnSide, None, Left, Right, Top)

enum class LockType { None = 0, LevelMoving = 1 };
BOOST_DESCRIBE_ENUM(LockType, None, LevelMoving)

/// The warning shown before a wave comes.
class SpawnerEntityNotificationInfo {
public:
    bool ShouldShow() const { return _shouldShow; }
    float DistanceToShow() const { return _distanceToShow; }
    const Ref<Sprite>& GetSprite() const { return _sprite; }
    const std::string& Text() const { return _text; }
    const Ref<AudioSystemUnit>& Audio() const { return _audio; }
    bool HasSaving() const { return _hasSaving; }
    bool ShouldSaveEnemies() const { return _shouldSaveEnemies; }

private:
    bool _shouldShow = false;
    float _distanceToShow = 5;
    Ref<Sprite> _sprite;
    std::string _text;
    Ref<AudioSystemUnit> _audio;
    bool _hasSaving = true;
    bool _shouldSaveEnemies = true;

    BOOST_DESCRIBE_CLASS(SpawnerEntityNotificationInfo, (), (), (),
                         (_shouldShow, _distanceToShow, _sprite, _text, _audio, _hasSaving, _shouldSaveEnemies))
};

/// Where a spawned character is placed.
class SpawnerEntityImplementation : public Object {
public:
    using PositionCallback = std::function<void(Vector3 position, Vector3 direction)>;

    const SpawnerEntityNotificationInfo& NotificationInfo() const { return _notificationInfo; }

    virtual SpawnTargetType TargetType() const { return SpawnTargetType::None; }
    virtual void GetSpawnPosition(Vector3 targetPosition, const PositionCallback& callback) = 0;

private:
    SpawnerEntityNotificationInfo _notificationInfo;

    BOOST_DESCRIBE_CLASS(SpawnerEntityImplementation, (), (), (), (_notificationInfo))
};

/// Drops the character from above its target.
class OnceSpawnerEntityImpl : public SpawnerEntityImplementation {
public:
    void GetSpawnPosition(Vector3 targetPosition, const PositionCallback& callback) override;

private:
    float _spawnDistance = 0;
    MinMaxFloat _spawnHeight;
    CameraSpawnSide _spawnSide = CameraSpawnSide::None;

    BOOST_DESCRIBE_CLASS(OnceSpawnerEntityImpl, (SpawnerEntityImplementation), (), (),
                         (_spawnDistance, _spawnHeight, _spawnSide))
};

class SpawnerEntityInfo : public Object {
public:
    /// Not raised by the entry itself.
    Event<const SpawnerEntityNotificationInfo&> OnShowNotification;
    /// A batch of that many characters is due.
    Event<Ref<SpawnerEntityInfo>, int> OnReadyToSpawn;
    /// Not raised by the entry itself.
    Event<LockType> OnReadyToUnlock;

    const Ref<Character>& Prefab() const { return _prefab; }
    bool IsFinished() const { return _isFinished; }
    float SpawnTime() const { return _spawnTime; }
    /// Through the distance range: 0 at its start, 1 at its end, and more past it.
    float SpawnProgress() const { return _spawnProgress; }

    void Initialize() {}
    /// Nothing is due after this.
    void Dispose() { _isFinished = true; }
    /// Called by the owner with the distance so far and its clock; the first call inside the range makes a batch due
    /// at once, and each later batch waits the pause that the progress chose at the one before. The entry finishes
    /// once the distance reaches the end of its range.
    void Update(float distance, float deltaTime, float currentTime);
    void Spawn();

private:
    /// A range that falls as it goes would never be left behind.
    void WhenLoaded() override;

    MinMaxFloat _spawnDistanceRange;
    Ref<Character> _prefab;
    MinMaxInt _count;
    Curve _countDispersion = Curve::Linear();
    MinMaxFloat _delay;
    Curve _delayDispersion = Curve::Linear();
    bool _isFinished = false;
    float _spawnTime = std::numeric_limits<float>::lowest();
    float _spawnProgress = 0;

    BOOST_DESCRIBE_CLASS(SpawnerEntityInfo, (), (), (),
                         (_spawnDistanceRange, _prefab, _count, _countDispersion, _delay, _delayDispersion, _isFinished,
                          _spawnTime, _spawnProgress))
};

} // namespace game
