// The two screens of the loading scene. Its entry point drives them, not the screens manager.
#pragma once

#include "engine/ui/image.h"
#include "framework/ui/screens/screen_base.h"

namespace framework {

class ImageScaler;
class ProgressUiElementBase;

/// What the loading screen observes.
class ILoadingGameController {
public:
    virtual ~ILoadingGameController() = default;

    /// From 0 to 1.
    Event<float> OnGameLoading;
    Event<> OnSceneLoaded;
};

struct CommonGameSplashScreenShowInfo : ScreenBaseShowInfo {
    /// When the splash has finished showing.
    Action ShowCallback;
    /// When it has finished hiding.
    Action SplashCallback;
};

/// Hides itself as soon as its show animation, which it must have, has ended.
class CommonGameSplashScreen : public ScreenBase {
public:
    void Initialize(const ShowInfoPtr& data) override;

protected:
    void InvokeShowCallback() override;
    void InvokeHideCallback() override;

private:
    std::shared_ptr<CommonGameSplashScreenShowInfo> _showInfo;

    BOOST_DESCRIBE_CLASS(CommonGameSplashScreen, (ScreenBase), (), (), ())
};

struct CommonGameLoadingScreenShowInfo : ScreenBaseShowInfo {
    Ref<ILoadingGameController> LoadingGameController;
    Ref<Sprite> LoadingSprite;
};

/// A picture, and a progress that never moves back.
class CommonGameLoadingScreen : public ScreenBase {
public:
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;

    float CurrentProgress() const { return _currentProgress; }
    void RefreshProgress(float progress);

protected:
    void Hide() override;

private:
    std::vector<Required<ProgressUiElementBase>> _progressElements;
    Ref<Image> _loadingSprite;
    Ref<ImageScaler> _loadingSpriteScaler;

    float _currentProgress = -1;
    Subscription _progressReports;

    BOOST_DESCRIBE_CLASS(CommonGameLoadingScreen, (ScreenBase), (), (),
                         (_progressElements, _loadingSprite, _loadingSpriteScaler))
};

} // namespace framework
