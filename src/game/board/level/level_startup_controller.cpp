/*
 * Plays a level's intro and reports its end through a callback. The controller copies a container
 * prefab and initializes it, which gives the container its level; Play then stores the callback
 * and runs the timed steps, and InvokeCallback ends the intro. One container waits for the enemies
 * to spawn, the other ends when the hero's walk does.
 */
#include "game/board/level/level_startup_controller.h"

#include "engine/assets/content.h"
#include "framework/runtime/delay_manager.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/hero/level_player_controller.h"
#include "game/board/level/level.h"
#include "game/board/level/level_camera_controller.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"

namespace game {

void LevelStartupContainerBase::Initialize(Ref<LevelStartupController> controller) {
    _level = controller->Main();
}

Task LevelStartupContainerBase::Play(Action callback) {
    _callback = std::move(callback);
    return {};
}

void LevelStartupContainerBase::InvokeCallback() {
    // Emptying the member before the call makes a second call do nothing, and lets the callback
    // start another Play without losing the new callback.
    if (const Action callback = std::exchange(_callback, {}))
        callback();
}

Task DefaultLevelStartupContainer::Play(Action callback) {
    LevelStartupContainerBase::Play(std::move(callback));
    co_await Delay(_startDelay);
    co_await _level->GetGridController()->SpawnEnemies();
    InvokeCallback();
}

void LevelStartupContainer::Initialize(Ref<LevelStartupController> controller) {
    // The base call comes first because it sets _level, which the next line reads.
    LevelStartupContainerBase::Initialize(std::move(controller));
    _player = _level->PlayerController()->Player();
    _player->GetSceneObject().SetPosition(_playerStartMovePoint->Position());
}

Task LevelStartupContainer::Play(Action callback) {
    LevelStartupContainerBase::Play(std::move(callback));
    co_await Delay(_startDelay);
    DelayManager::Instance()->ExecuteInTime(_shakeDelay, {this, &LevelStartupContainer::PlayShake});
    const Vector3 start = _level->GetGridController()->StartPlayerTile()->Position();
    // Distance over speed gives the walk's duration: 6 units at speed 2 take 3.
    _player->Movement().MoveTo(glm::distance(start, _playerStartMovePoint->Position()) / _moveSpeed, start, _moveCurve,
                               {this, &LevelStartupContainer::Finish});
    _player->GetAnimatorController().SetStartup(true);
    for (const auto& animator : _animators)
        animator->SetTrigger("Play");
    co_await Delay(_spawnEnemyDelay);
    // Not awaited, since Finish and not the spawning ends this intro.
    _level->GetGridController()->SpawnEnemies();
}

void LevelStartupContainer::PlayShake() const {
    _level->GetLevelCameraController()->PlayCameraShake(0, _cameraShakeCurve);
}

void LevelStartupContainer::Finish() {
    _player->GetAnimatorController().SetStartup(false);
    InvokeCallback();
}

void LevelStartupController::InitializeImpl() {
    _container = Instantiate<LevelStartupContainerBase>(_containerPrefab, _spawnContainerPoint);
    _container->Initialize(this);
}

} // namespace game
