// The movements that leave the ground.
#pragma once

#include "game/characters/character_movement.h"

namespace framework {
class AudioSystemUnit;
class EffectSpawner;
} // namespace framework

namespace game {

/// Jumps in an arc, and can squash before it does.
class LootMoveImplementation : public MovementImplementation {
public:
    void Initialize() override;
    void Dispose() override;
    Task JumpToTarget(Vector3 target) override;
    /// Finishes when the jump may start, which can be before the squash has ended.
    Task DoScale() override;

protected:
    virtual void RefreshJumpProgress(float /*progress*/) {}

private:
    Tween Squash(int axis, float time, const Curve& curve);

    float _flyTime = 1;
    /// Over the higher end of the jump.
    float _flyHeight = 10;
    /// Scales time and height by the number of jumps made in this life.
    Curve _flyDecreaseOverBounce = Curve::Constant(1);
    Curve _downCurve, _upCurve;
    Ref<EffectSpawner> _landingEffect;
    Ref<AudioSystemUnit> _moveAudio;
    float _scaleXTime = 1, _scaleYTime = 1;
    Curve _scaleXCurve = Curve::Constant(1), _scaleYCurve = Curve::Constant(1);
    /// The share of the squash that DoScale waits for.
    float _waitForScaleBeforeJump = 1;

    int _bounceCount = 0;
    Tween _jumpTween, _scaleXTween, _scaleYTween;

    BOOST_DESCRIBE_CLASS(LootMoveImplementation, (MovementImplementation), (), (),
                         (_flyTime, _flyHeight, _flyDecreaseOverBounce, _downCurve, _upCurve, _landingEffect,
                          _moveAudio, _scaleXTime, _scaleYTime, _scaleXCurve, _scaleYCurve, _waitForScaleBeforeJump))
};

/// The same jump, with a shadow that stays on the ground.
class JumperMovementImplementation : public LootMoveImplementation {
public:
    void Initialize() override;
    Task JumpToTarget(Vector3 target) override;

private:
    void RefreshJumpProgress(float progress) override;

    Ref<SceneObject> _shadowImage;
    Curve _shadowPositionCurve = Curve::Linear(), _shadowScaleCurve = Curve::Constant(1);

    bool _isJump = false;
    Vector3 _startJumpPosition{0}, _endJumpPosition{0};

    BOOST_DESCRIBE_CLASS(JumperMovementImplementation, (LootMoveImplementation), (), (),
                         (_shadowImage, _shadowPositionCurve, _shadowScaleCurve))
};

class SniperShotMovementImplementation : public MovementImplementation {
public:
    using MovementImplementation::MoveTo;
    Task MoveTo(Vector3 targetPosition) override { return MoveTo(_shotTime, targetPosition, _shotCurve); }

private:
    float _shotTime = 1;
    Curve _shotCurve;

    BOOST_DESCRIBE_CLASS(SniperShotMovementImplementation, (MovementImplementation), (), (), (_shotTime, _shotCurve))
};

} // namespace game
