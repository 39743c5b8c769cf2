// The exit: its gate, how it opens, and the hero's way out.
#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "framework/scene_kit/feedback/game_impact_info.h"
#include "framework/scene_kit/game_objects_switcher.h"
#include "framework/ui/animation/dynamic_show_hide_ui_elements_sequence.h"
#include "framework/ui/widgets/text_universal.h"
#include "game/board/level/level_controller.h"

namespace game {

class LevelFinishContainer : public Component {
public:
    /// The gate has opened; and, later, the camera is back from looking at it.
    Event<> OnReady, OnReadyFinished;

    void Initialize(Ref<Level> level, const Ref<Animator>& gatePrefab, const Ref<Animator>& lockPrefab);
    void Dispose();
    /// Opens the exit; `callback` runs just before OnReadyFinished.
    Task ReadyForFinish(Action callback);
    /// From the final character's death to the win.
    Task PreFinish();
    void Finish() const;

    const Ref<SceneObject>& TargetTextRoot() const { return _targetTextRoot; }
    const Ref<SceneObject>& ExitPadRoot() const { return _exitPadRoot; }

private:
    void ShowRemaining(float progress, int current, int target);
    void ShakeOpen();
    Task WalkOut();

    float _readyImpactDelay = 0, _finishImpactDelay = 0;
    GameImpactInfo _readyImpact, _finishImpact;
    /// Shown while it opens, once it is open, and after the final blow.
    GameObjectsSwitcher _preReadySwitcher, _readySwitcher, _finishSwitcher;
    Curve _cameraShakeCurve, _gateCameraShakeCurve;
    Required<SceneObject> _targetTextRoot, _playerFinishPoint;
    Ref<SceneObject> _exitPadRoot;
    float _readyStartDelay = 1, _readyCameraDuration = 0.5f, _readyCameraSize = 1, _readyCameraPositionRange = 0;
    float _readyShakeDelay = 0, _readyReturnCameraDelay = 0, _readyReturnCameraDuration = 0;
    Curve _readyCameraSizeCurve, _readyReturnCameraSizeCurve;
    float _cameraReturnDelay = 0, _collectLootDelay = 0, _delayToFinishMove = 0, _moveSpeed = 1;
    Curve _moveCurve;
    DynamicShowHideUiElementsSequence _bounceTargetDynamic, _hideTargetDynamic;
    /// The kills that are still needed.
    Required<TextUniversal> _targetText;
    std::string _targetTextFormat = "{0}";

    Ref<Level> _level;
    Ref<Animator> _gateAnimator, _lockAnimator;
    RoutineHandle _impactDelay, _shakeDelay;
    Subscription _progressReports, _lastReward;
    Tween _playerMoveTweener;

    BOOST_DESCRIBE_CLASS(LevelFinishContainer, (Component), (), (),
                         (_readyImpactDelay, _finishImpactDelay, _readyImpact, _finishImpact, _preReadySwitcher,
                          _readySwitcher, _finishSwitcher, _cameraShakeCurve, _gateCameraShakeCurve, _targetTextRoot,
                          _playerFinishPoint, _exitPadRoot, _readyStartDelay, _readyCameraDuration, _readyCameraSize,
                          _readyCameraPositionRange, _readyShakeDelay, _readyReturnCameraDelay,
                          _readyReturnCameraDuration, _readyCameraSizeCurve, _readyReturnCameraSizeCurve,
                          _cameraReturnDelay, _collectLootDelay, _delayToFinishMove, _moveSpeed, _moveCurve,
                          _bounceTargetDynamic, _hideTargetDynamic, _targetText, _targetTextFormat))
};

class LevelFinishController : public LevelController {
public:
    const Ref<LevelFinishContainer>& Container() const { return _container; }
    const Ref<SceneObject>& SpawnContainerPoint() const { return _spawnContainerPoint; }
    /// The exit has begun to open.
    bool IsReady() const { return _isReady; }
    /// Opens the exit if the targets are met and it is still shut. Otherwise `callback` runs at once.
    void TryReadyForFinish(Action callback);
    void ReadyForFinish(Action callback) const { _container->ReadyForFinish(std::move(callback)); }
    void PreFinish() const { _container->PreFinish(); }
    /// The templates that it copies as it is set up: the exit, its gate and its lock.
    std::array<Ref<Component>, 3> Templates() const { return {_containerPrefab, _gatePrefab, _lockPrefab}; }

private:
    void InitializeImpl() override;
    void DisposeImpl() override;

    Required<LevelFinishContainer> _containerPrefab;
    Required<Animator> _gatePrefab, _lockPrefab;
    Required<SceneObject> _spawnContainerPoint;

    Ref<LevelFinishContainer> _container;
    bool _isReady = false;

    BOOST_DESCRIBE_CLASS(LevelFinishController, (LevelController), (), (),
                         (_containerPrefab, _gatePrefab, _lockPrefab, _spawnContainerPoint))
};

} // namespace game
