// A level's intro.
#pragma once

#include "engine/animation/animator.h"
#include "game/board/level/level_controller.h"

namespace game {

class Character;
class LevelStartupController;

class LevelStartupContainerBase : public Component {
public:
    virtual void Initialize(Ref<LevelStartupController> controller);
    virtual void Dispose() {}
    /// `callback` runs once, when the intro ends.
    virtual Task Play(Action callback);

protected:
    void InvokeCallback();

    Ref<Level> _level;

private:
    Action _callback;

    BOOST_DESCRIBE_CLASS(LevelStartupContainerBase, (Component), (), (), ())
};

/// The enemies fall in.
class DefaultLevelStartupContainer : public LevelStartupContainerBase {
public:
    Task Play(Action callback) override;

private:
    float _startDelay = 0;

    BOOST_DESCRIBE_CLASS(DefaultLevelStartupContainer, (LevelStartupContainerBase), (), (), (_startDelay))
};

/// The hero walks in while the enemies fall. It ends when he reaches his cell.
class LevelStartupContainer : public LevelStartupContainerBase {
public:
    void Initialize(Ref<LevelStartupController> controller) override;
    Task Play(Action callback) override;

private:
    void PlayShake() const;
    void Finish();

    Required<SceneObject> _playerStartMovePoint;
    /// Scenery, which is given the trigger "Play".
    std::vector<Required<Animator>> _animators;
    float _startDelay = 0.5f, _shakeDelay = 0, _spawnEnemyDelay = 0, _moveSpeed = 1;
    Curve _cameraShakeCurve, _moveCurve;

    Ref<Character> _player;

    BOOST_DESCRIBE_CLASS(LevelStartupContainer, (LevelStartupContainerBase), (), (),
                         (_playerStartMovePoint, _animators, _startDelay, _shakeDelay, _spawnEnemyDelay, _moveSpeed,
                          _cameraShakeCurve, _moveCurve))
};

class LevelStartupController : public LevelController {
public:
    const Ref<SceneObject>& SpawnContainerPoint() const { return _spawnContainerPoint; }
    void Play(Action callback) const { _container->Play(std::move(callback)); }
    /// What it copies as it is set up.
    const Ref<LevelStartupContainerBase>& ContainerTemplate() const { return _containerPrefab; }

private:
    void InitializeImpl() override;
    void DisposeImpl() override { std::exchange(_container, {})->Dispose(); }

    Required<LevelStartupContainerBase> _containerPrefab;
    Required<SceneObject> _spawnContainerPoint;

    Ref<LevelStartupContainerBase> _container;

    BOOST_DESCRIBE_CLASS(LevelStartupController, (LevelController), (), (), (_containerPrefab, _spawnContainerPoint))
};

} // namespace game
