// The camera while a level is played.
#pragma once

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "framework/camera/camera_controller.h"
#include "game/board/level/level_controller.h"

namespace game {

/// Drifts and zooms with the hero's run, shakes with his blows, and returns to rest. Its curves are read by the
/// number of the run's step. Sizes and positions are relative to the view of the whole board, which is size 1.
class LevelCameraController : public LevelController {
public:
    float DefaultCameraSize() const { return _cameraRange.Evaluate(0); }
    Vector3 CameraPositionOffset() const { return _cameraController->AdditionalPositionOffsetVector; }
    void StopAll() { _moveCameraTweener.Kill(); }

    void PlayCameraShake(int step, const Curve& strength) const { Shake(step, "CameraShakeTrigger", strength); }
    void PlaySpecialCameraShake(int step) const { Shake(step, "SpecialShakeTrigger", _specialCameraShakeCurve); }
    void PlayColorChangerCameraShake(int step) const {
        Shake(step, "SpecialShakeTrigger", _colorChangerCameraShakeCurve);
    }
    void PlayGateCameraShake(int step, const Curve& strength) const { Shake(step, "GateShakeTrigger", strength); }

    /// Goes `positionLerp` of the way to `position`.
    void MoveCamera(float duration, Vector3 position, float positionLerp, float size, const Curve& sizeCurve);
    /// Waits as the step asks, and finishes when the move has begun.
    Task MoveCamera(int step, Vector2 position, bool isMoveBack, bool isPlayShake);
    Task MoveCameraBack() { return MoveCamera(0, Vector2(0), true, true); }
    Task FinalMoveCamera(Vector2 position, int tileOffset);

private:
    void InitializeImpl() override;
    void DisposeImpl() override { StopAll(); }
    void Shake(int step, AnimatorId trigger, const Curve& strength) const;

    /// Its second layer's weight is the strength of a shake.
    Required<Animator> _cameraShakeAnimator;
    Curve _cameraShakeCurve, _specialCameraShakeCurve, _colorChangerCameraShakeCurve;
    Curve _cameraDelayMultiplicatorCurve, _cameraRange, _cameraTimingDuration, _cameraMovingCurve;
    Curve _normalCameraRangeAnimationCurve, _fastCameraRangeAnimationCurve;
    int _fastCameraMovementEveryX = 3;
    float _returnCameraDelay = 1, _cameraReturnDuration = 0;
    Curve _cameraReturnAnimationCurve;
    float _finalCameraMoveDuration = 0, _finalCameraRange = 0, _finalCameraMovingLerpValue = 0;
    Curve _finalCameraRangeCurve, _finalCameraDelayCurveByTilesOffset;

    Ref<CameraController> _cameraController;
    Tween _moveCameraTweener;

    BOOST_DESCRIBE_CLASS(LevelCameraController, (LevelController), (), (),
                         (_cameraShakeAnimator, _cameraShakeCurve, _specialCameraShakeCurve,
                          _colorChangerCameraShakeCurve, _cameraDelayMultiplicatorCurve, _cameraRange,
                          _cameraTimingDuration, _cameraMovingCurve, _normalCameraRangeAnimationCurve,
                          _fastCameraRangeAnimationCurve, _fastCameraMovementEveryX, _returnCameraDelay,
                          _cameraReturnDuration, _cameraReturnAnimationCurve, _finalCameraMoveDuration,
                          _finalCameraRange, _finalCameraMovingLerpValue, _finalCameraRangeCurve,
                          _finalCameraDelayCurveByTilesOffset))
};

/// Keeps the whole board in view at any shape of window, so that one level template serves every layout. It sits on
/// the object that the camera rig aims at.
class BoardFraming : public Component {
public:
    /// Sizes the camera to the board and aims it at the board's middle.
    void Frame();

private:
    void WhenStarted() override { Frame(); }
    void Update() override { Frame(); }

    Required<Level> _level;
    /// Kept free round the board: world units at the sides, and for the HUD design pixels above and below.
    float _sideMargin = 0, _topMargin = 0, _bottomMargin = 0;

    BOOST_DESCRIBE_CLASS(BoardFraming, (Component), (), (), (_level, _sideMargin, _topMargin, _bottomMargin))
};

} // namespace game
