/*
 * Runs the start of the game as a chain of callbacks. The splash reports that it has shown, and
 * the screen assets begin to load; it reports that it has hidden, and this scene's own steps
 * start; their end starts the load of the main scene, whose manager then runs its steps. Progress
 * is one number throughout: each finished step adds its weight times a rate set beforehand, and
 * the scene load adds its own share.
 */
#include "framework/shell/loading/loading_game_entry_point.h"

#include "engine/assets/scene_loader.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "framework/shell/loading/game_manager.h"
#include "framework/ui/screens/screens_manager.h"

namespace framework {

namespace {

float SecondsSince(double start) {
    return static_cast<float>(Time::RealNow() - start);
}

} // namespace

void LoadingGameEntryPoint::WhenCreated() {
    // Taken here and not in WhenStarted, so that the time offset set later also covers the splash.
    _loadingTimeStart = Time::RealNow();
    _splashScreen->Create();
}

void LoadingGameEntryPoint::WhenStarted() {
    SetCurrentGameLoadProgress(0);
    auto info = std::make_shared<CommonGameSplashScreenShowInfo>();
    info->ShowCallback = {this, &LoadingGameEntryPoint::StartLoadingScreenAssets};
    info->SplashCallback = {this, &LoadingGameEntryPoint::StartOwnSteps};
    _splashScreen->Initialize(info);
    _splashScreen->Show();
}

void LoadingGameEntryPoint::StartLoadingScreenAssets() {
    if (!_loadingScreenAsset.IsEmpty())
        _loadingScreenTask = _loadingScreenAsset.LoadAsyncTask();

    // The picture whose shape differs least wins, and the first of equals. A screen 1080 wide and
    // 1920 high has ratio 1.78; between pictures for 1.33 and 2.16 the differences are 0.45 and
    // 0.38, so the second is taken.
    const float ratio = static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
    const auto nearest = std::ranges::min_element(
        _loadingSpriteDatas, {}, [&](const LoadingSpriteData& data) { return std::abs(data.AspectRatio - ratio); });
    if (nearest != _loadingSpriteDatas.end()) {
        // Points into the vector, which must not grow or shrink while the pointer is in use.
        _loadingSprite = &*nearest;
        _loadingSpriteTask = _loadingSprite->SpriteAsset.LoadAsyncTask();
    }
}

Task LoadingGameEntryPoint::StartOwnSteps() {
    // The game can start without its loading screen.
    try {
        co_await WhenAll(_loadingScreenTask, _loadingSpriteTask);
        CreateLoadingScreen();
    } catch (...) {
        LogCurrentException(this);
    }
    Instance();
    _currentScene = Service<Scenes>().ActiveScene();
    // Added before StartLoading, so that steps which finish at once are not missed.
    OnLoadedEvent.Add(this, [this] { StartRoutine(LoadMainScene()); });
    SpreadProgress(_initializeSceneProgress, LoadingWeight());
    SetLoadingTimeOffset(LoadingTimeOffset() + SecondsSince(_loadingTimeStart));
    StartLoading({this, &LoadingGameEntryPoint::EntityFinishLoading});
}

void LoadingGameEntryPoint::CreateLoadingScreen() {
    const Ref<CanvasVisualBase> original = _loadingScreenAsset.GetLoadedAssetAs<CanvasVisualBase>();
    if (!original)
        return;
    auto info = std::make_shared<CommonGameLoadingScreenShowInfo>();
    info->LoadingGameController = this;
    if (_loadingSprite)
        info->LoadingSprite = _loadingSprite->SpriteAsset.LoadedAsset().As<Sprite>();

    const Ref<CanvasVisualBase> screen = Instantiate(original, &_canvas->GetSceneObject());
    screen->Create();
    screen->Initialize(info);
    screen->Show();
}

Routine LoadingGameEntryPoint::LoadMainScene() {
    co_await Wait::NextFrame();
    const double start = Time::RealNow();
    // The handler makes the instance while GameManager::WhenStarted raises the event. Its
    // HasInstance check then finds one and leaves StartLoading to StartMainSteps, which sets the
    // progress rate first.
    GameManager::OnStartEvent->Add([] { GameManager::Instance(); });
    const std::shared_ptr<SceneLoad> load = Service<SceneLoader>().LoadAsync(_nextSceneIndex);
    load->allowActivation = false;

    float counted = 0;
    while (!load->isDone) {
        // Only the growth since the last frame is added, because the load reports a running total.
        AddProgress(_sceneLoadingProgress * (load->progress - counted));
        counted = load->progress;
        if (counted >= SceneLoad::HeldProgress)
            load->allowActivation = true;
        co_await Wait::NextFrame();
    }
    _currentAudioListener->SetEnabled(false);
    // Adds what the loop did not count. If it last saw 0.9, a share of 0.1 still gets 0.1 * 0.1 =
    // 0.01.
    AddProgress(_sceneLoadingProgress * (1 - Clamp01(counted)));
    Service<Scenes>().SetActiveScene(_nextSceneIndex);
    StartMainSteps(SecondsSince(start));
}

void LoadingGameEntryPoint::StartMainSteps(float sceneLoadingTime) {
    GameManager& manager = *GameManager::Instance();
    manager.AddMainSceneLoadingInfo(sceneLoadingTime);
    manager.OnLoadedEvent.Add(this, &LoadingGameEntryPoint::LeaveLoadingScene);
    // The rate covers what is left: from 0.2 to 1 with a total weight of 8, it is 0.1 for each
    // unit.
    SpreadProgress(1, manager.LoadingWeight());
    ScreensManager::Instance()->SetActiveEventSystem(false);
    manager.StartLoading({this, &LoadingGameEntryPoint::EntityFinishLoading});
    OnSceneLoaded.Raise();
}

Task LoadingGameEntryPoint::LeaveLoadingScene() {
    const Task unloading = Service<SceneLoader>().UnloadAsync(_currentScene);
    ScreensManager::Instance()->SetActiveEventSystem(true);
    co_await unloading;
    _isFinished = true;
}

void LoadingGameEntryPoint::SetCurrentGameLoadProgress(float progress) {
    _currentGameLoadProgress = progress;
    OnGameLoading.Raise(progress);
}

void LoadingGameEntryPoint::SpreadProgress(float target, float weight) {
    // With no weight the rate is 0, which avoids a division by zero.
    _progressPerWeight = weight > 0 ? (target - _currentGameLoadProgress) / weight : 0;
}

} // namespace framework
