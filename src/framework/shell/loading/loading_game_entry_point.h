#pragma once

#include "engine/audio/audio_listener.h"
#include "engine/ui/canvas.h"
#include "framework/settings/asset_link.h"
#include "framework/shell/loading/game_entry_point_base.h"
#include "framework/shell/loading/loading_screens.h"

namespace framework {

/// A loading picture, and the shape of screen that it is drawn for.
struct LoadingSpriteData {
    /// Height divided by width.
    float AspectRatio = 0;
    ResourceAssetLink SpriteAsset;

    BOOST_DESCRIBE_CLASS(LoadingSpriteData, (), (AspectRatio, SpriteAsset), (), ())
};

/// Where the game starts: the splash, the loading screen, this scene's steps, the main scene and its steps, and at
/// last the unloading of this scene. The entry point itself stays, so what must go with the scene is not its child.
class LoadingGameEntryPoint : public GameEntryPointBase<LoadingGameEntryPoint>, public ILoadingGameController {
public:
    float CurrentGameLoadProgress() const { return _currentGameLoadProgress; }
    /// The loading scene is gone, and the player can touch the game.
    bool IsFinished() const { return _isFinished; }

protected:
    void WhenCreated() override;
    void WhenStarted() override;

private:
    void StartLoadingScreenAssets();
    Task StartOwnSteps();
    void CreateLoadingScreen();
    Routine LoadMainScene();
    void StartMainSteps(float sceneLoadingTime);
    Task LeaveLoadingScene();

    void SetCurrentGameLoadProgress(float progress);
    void AddProgress(float share) { SetCurrentGameLoadProgress(_currentGameLoadProgress + share); }
    /// Makes steps of that total weight bring the progress to `target`.
    void SpreadProgress(float target, float weight);
    void EntityFinishLoading(Ref<GameInitializeEntityBase> step) { AddProgress(_progressPerWeight * step->Weight()); }

    Required<CommonGameSplashScreen> _splashScreen;
    Required<Canvas> _canvas;
    Required<AudioListener> _currentAudioListener;
    int _nextSceneIndex = 0;
    /// The progress when this scene's steps are done, and the further share for loading the main scene.
    float _initializeSceneProgress = 0.1f;
    float _sceneLoadingProgress = 0.1f;
    ResourceAssetLink _loadingScreenAsset;
    std::vector<LoadingSpriteData> _loadingSpriteDatas;

    float _currentGameLoadProgress = 0;
    int _currentScene = 0;
    Task _loadingScreenTask, _loadingSpriteTask;
    LoadingSpriteData* _loadingSprite = nullptr;
    float _progressPerWeight = 0;
    double _loadingTimeStart = 0;
    bool _isFinished = false;

    BOOST_DESCRIBE_CLASS(LoadingGameEntryPoint, (GameEntryPointBase<LoadingGameEntryPoint>), (), (),
                         (_splashScreen, _canvas, _currentAudioListener, _nextSceneIndex, _initializeSceneProgress,
                          _sceneLoadingProgress, _loadingScreenAsset, _loadingSpriteDatas))
};

extern template class GameEntryPointBase<LoadingGameEntryPoint>;

} // namespace framework
