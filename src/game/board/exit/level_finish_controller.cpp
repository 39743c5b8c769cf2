/*
 * Runs the exit gate, from the counter of remaining targets to the hero's walk out. The controller
 * places a container on the finish cell, and the container plays two timed sequences. The first
 * opens the gate and shows it with the camera; the second destroys it, brings the camera back,
 * collects loot, waits for outstanding rewards and moves the hero outside. The level is finished
 * only when that last move completes.
 */
#include "game/board/exit/level_finish_controller.h"

#include "engine/assets/content.h"
#include "engine/core/text_format.h"
#include "engine/tween/tweens.h"
#include "framework/runtime/delay_manager.h"
#include "game/board/exit/level_final_controller.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/hero/level_player_controller.h"
#include "game/board/level/level.h"
#include "game/board/level/level_camera_controller.h"
#include "game/board/level/level_target_controller.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"

namespace game {

void LevelFinishContainer::Initialize(Ref<Level> level, const Ref<Animator>& gatePrefab,
                                      const Ref<Animator>& lockPrefab) {
    _level = std::move(level);
    _gateAnimator = Instantiate(gatePrefab, &GetSceneObject());
    _lockAnimator = Instantiate(lockPrefab, &GetSceneObject());
    _preReadySwitcher.SwitchActivity(false);
    _readySwitcher.SwitchActivity(false);
    _finishSwitcher.SwitchFullActivity(false);
    // A boss level shows no target counter, so the early return skips both text animations and the
    // progress subscription.
    if (_level->IsBossLevel()) {
        _targetTextRoot->SetActive(false);
        return;
    }
    _bounceTargetDynamic.Create();
    _hideTargetDynamic.Create();
    _progressReports =
        _level->GetLevelTargetController()->OnProgressChanged.Add(this, &LevelFinishContainer::ShowRemaining);
}

void LevelFinishContainer::Dispose() {
    _impactDelay.Stop();
    _shakeDelay.Stop();
    _playerMoveTweener.Kill();
    _progressReports.Cancel();
    _bounceTargetDynamic.Close();
    _hideTargetDynamic.Close();
}

// With target 10, a current of 4 shows 6 and bounces text and lock. A current of 0 only sets the
// text, so nothing bounces before the first progress.
void LevelFinishContainer::ShowRemaining(float /*progress*/, int current, int target) {
    const int remaining = target - current;
    if (remaining <= 0) {
        // Cancelling here keeps later reports from playing the hide animation again.
        _progressReports.Cancel();
        _hideTargetDynamic.Show();
    } else if (current > 0) {
        _bounceTargetDynamic.Show();
        _lockAnimator->SetTrigger("Bounce");
    }
    _targetText->SetText(FormatText(_targetTextFormat, remaining), false);
}

Task LevelFinishContainer::ReadyForFinish(Action callback) {
    co_await Delay(_readyStartDelay);
    _lockAnimator->SetTrigger("Destroy");
    _gateAnimator->SetTrigger("Open");
    _preReadySwitcher.SwitchActivity(true);
    // Impact and shake run on their own timers beside the camera move. Their handles are kept so
    // that Dispose can stop them.
    _impactDelay =
        DelayManager::Instance()->ExecuteInTime(_readyImpactDelay, {this, [this] { _readyImpact.Impact(); }});
    _shakeDelay.Stop();
    _shakeDelay = DelayManager::Instance()->ExecuteInTime(_readyShakeDelay, {this, &LevelFinishContainer::ShakeOpen});

    const Ref<LevelCameraController> camera = _level->GetLevelCameraController();
    camera->MoveCamera(_readyCameraDuration, _level->GetGridController()->FinishTile()->Position(),
                       _readyCameraPositionRange, _readyCameraSize, _readyCameraSizeCurve);
    // The wait covers the whole move plus the pause at the gate, so the return does not cut the
    // first move short: 1 and 0.5 seconds start it after 1.5.
    co_await Delay(_readyCameraDuration + _readyReturnCameraDelay);
    camera->MoveCamera(_readyReturnCameraDuration, Vector3(0), 1, camera->DefaultCameraSize(),
                       _readyReturnCameraSizeCurve);
    co_await Delay(_readyReturnCameraDuration);
    // The callback may be empty, and it runs before OnReadyFinished is raised.
    if (callback)
        callback();
    OnReadyFinished.Raise();
}

void LevelFinishContainer::ShakeOpen() {
    // The number of tiles last selected is passed to the shake, unlike the 0 passed to the one in
    // PreFinish.
    _level->GetLevelCameraController()->PlayGateCameraShake(_level->GetGridController()->LastSelectedTilesCount(),
                                                            _gateCameraShakeCurve);
    _readySwitcher.SwitchActivity(true);
    OnReady.Raise();
}

Task LevelFinishContainer::PreFinish() {
    _gateAnimator->SetTrigger("Destroy");
    _finishSwitcher.SwitchActivity(true);
    co_await Delay(_finishImpactDelay);
    _level->GetLevelCameraController()->PlayCameraShake(0, _cameraShakeCurve);
    _finishImpact.Impact();
    co_await Delay(_cameraReturnDelay);
    co_await _level->GetLevelCameraController()->MoveCameraBack();
    co_await Delay(_collectLootDelay);
    _level->GetGridController()->TryCollectLoot();
    // Rewards may already be finished by now, in which case waiting for the event could leave the
    // hero standing; otherwise the event starts the walk.
    if (_level->IsAllRewardsFinished())
        WalkOut();
    else
        _lastReward = _level->OnAllRewardsFinished.Add(this, [this] { WalkOut(); });
}

Task LevelFinishContainer::WalkOut() {
    // The subscription serves once, so a further event cannot start a second walk.
    _lastReward.Cancel();
    co_await Delay(_delayToFinishMove);
    const Ref<Character> hero = _level->PlayerController()->Player();
    hero->GetAnimatorController().Finish();
    const Vector3 outside = _playerFinishPoint->Position();
    // Only x and y count towards the distance, which sets the duration: 6 units at speed 3 take 2
    // seconds. The move itself also goes to the point's z.
    const float distance = glm::distance(Vector2(outside), Vector2(hero->Position()));
    _playerMoveTweener = Tweens::Move(&hero->GetSceneObject(), outside, distance / _moveSpeed)
                             .SetEase(_moveCurve)
                             .OnComplete({this, &LevelFinishContainer::Finish});
}

void LevelFinishContainer::Finish() const {
    _level->FinishLevel(true);
}

void LevelFinishController::InitializeImpl() {
    _isReady = false;
    Main()->FinalLevelController()->OnFinalCharacterKilled.Add(this, &LevelFinishController::PreFinish);
    // The spawn point moves first because the container is instantiated under it and should appear
    // on the finish cell.
    _spawnContainerPoint->SetPosition(Main()->GetGridController()->FinishTile()->Position());
    _container = Instantiate<LevelFinishContainer>(_containerPrefab, _spawnContainerPoint);
    _container->Initialize(Main(), _gatePrefab, _lockPrefab);
}

void LevelFinishController::DisposeImpl() {
    UnsubscribeAll();
    _container->Dispose();
}

// The gate sequence starts at most once per initialization, and only with the targets met. In the
// other cases the callback runs at once, so a caller waiting for it can go on.
void LevelFinishController::TryReadyForFinish(Action callback) {
    if (!_isReady && Main()->GetLevelTargetController()->TargetProgress() >= 1) {
        // Set before the sequence starts, so a call made while it is running takes the other
        // branch.
        _isReady = true;
        ReadyForFinish(std::move(callback));
    } else if (callback) {
        callback();
    }
}

} // namespace game
