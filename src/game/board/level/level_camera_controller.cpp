/*
 * Moves, zooms and shakes the camera during a run, and fits the view to the board. Moves share one
 * tween and write an offset into the camera controller, while BoardFraming sets the view scale and
 * its own object's position again on each update.
 */
#include "game/board/level/level_camera_controller.h"

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/level/level.h"
#include "game/board/level/level_create_data.h"

namespace game {

void LevelCameraController::InitializeImpl() {
    _cameraController = Main()->GetCameraController();
    _cameraController->SetNewCameraInfo("Default");
    // The level is first drawn before the framing's first update. Framed now, that picture already shows the board at
    // the size that it keeps, and its pictures are made once, at that size, instead of at the camera's authored size.
    if (const Ref<BoardFraming> framing = Main()->GetComponentInChildren<BoardFraming>(Search::IncludeInactive))
        framing->Frame();
    // Follows the framing, so that the refresh works with the new scale and position.
    _cameraController->Refresh();
}

void LevelCameraController::Shake(int step, AnimatorId trigger, const Curve& strength) const {
    _cameraShakeAnimator->SetLayerWeight(1, strength.Evaluate(static_cast<float>(step)));
    _cameraShakeAnimator->SetTrigger(trigger);
}

void LevelCameraController::MoveCamera(float duration, Vector3 position, float positionLerp, float size,
                                       const Curve& sizeCurve) {
    // The old tween must stop, or both would write the offset. The new one starts from the offset
    // reached so far, so the camera does not jump.
    StopAll();
    _cameraController->SwitchSize({.Duration = duration, .Value = size, .Curve = sizeCurve});
    _moveCameraTweener = Tweens::FromTo(
        this, 0.f, positionLerp, duration, [this, start = CameraPositionOffset(), position](float share) {
            // The share runs from 0 to positionLerp: from offset 0 towards x = 5, a positionLerp
            // of 0.4 ends at x = 2. The clamp keeps it from passing the target.
            _cameraController->AdditionalPositionOffsetVector = LerpUnclamped(start, position, Clamp01(share));
        });
}

Task LevelCameraController::MoveCamera(int step, Vector2 position, bool isMoveBack, bool isPlayShake) {
    const auto at = static_cast<float>(step);
    if (isMoveBack) {
        co_await Delay(_returnCameraDelay);
        MoveCamera(_cameraReturnDuration, {position, 0}, 1, _cameraRange.Evaluate(at), _cameraReturnAnimationCurve);
        co_return;
    }
    const float timing = _cameraTimingDuration.Evaluate(at);
    co_await Delay(timing * _cameraDelayMultiplicatorCurve.Evaluate(at));
    if (isPlayShake)
        PlayCameraShake(step, _cameraShakeCurve);
    // With 3, steps 0, 3 and 6 are fast. The max keeps a setting of 0 from dividing by zero.
    const bool isFast = step % std::max(_fastCameraMovementEveryX, 1) == 0;
    MoveCamera(timing, {position, 0}, _cameraMovingCurve.Evaluate(at), _cameraRange.Evaluate(at),
               isFast ? _fastCameraRangeAnimationCurve : _normalCameraRangeAnimationCurve);
}

Task LevelCameraController::FinalMoveCamera(Vector2 position, int tileOffset) {
    co_await Delay(_finalCameraDelayCurveByTilesOffset.Evaluate(static_cast<float>(tileOffset)));
    MoveCamera(_finalCameraMoveDuration, {position, 0}, _finalCameraMovingLerpValue, _finalCameraRange,
               _finalCameraRangeCurve);
}

void BoardFraming::Frame() {
    constexpr float DesignWidth = 1080, DesignHeight = 1920;
    Camera& camera = *_level->GetCameraController()->CurrentCamera();
    const Rect board = _level->GetGridController()->Layout().BoardRect();
    // A window narrower than 9:16 counts as taller: an aspect of 0.5 gives 1080 / 0.5 = 2160
    // pixels.
    const float pixelsHigh = std::max(DesignHeight, DesignWidth / camera.Aspect());
    const float freeShare = 1 - (_topMargin + _bottomMargin) / pixelsHigh;
    // The tighter direction decides. At aspect 0.5, a 6 by 9 board with side margins of 0.5 and a
    // free share of 0.75 needs max(7 / 0.5, 9 / 0.75) = 14 units.
    const float unitsHigh = std::max((board.Size().x + 2 * _sideMargin) / camera.Aspect(), board.Size().y / freeShare);
    camera.SetViewScale(unitsHigh / 2);
    // A larger top margin raises the aim, which lowers the board on the screen into the free part.
    GetSceneObject().SetPosition(
        {board.Center() + Vector2(0, (_topMargin - _bottomMargin) / 2 / pixelsHigh * unitsHigh), 0});
}

} // namespace game
