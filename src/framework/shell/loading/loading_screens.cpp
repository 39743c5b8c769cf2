/*
 * The splash turns the ends of its show and hide animations into the two callbacks of its show
 * info. The loading screen listens to its controller from Initialize until Hide, and passes only
 * rising values on to its progress elements.
 */
#include "framework/shell/loading/loading_screens.h"

#include "framework/ui/widgets/progress_elements.h"
#include "framework/ui/widgets/screen_fitting.h"

namespace framework {

void CommonGameSplashScreen::Initialize(const ShowInfoPtr& data) {
    ScreenBase::Initialize(data);
    _showInfo = std::dynamic_pointer_cast<CommonGameSplashScreenShowInfo>(data);
}

void CommonGameSplashScreen::InvokeShowCallback() {
    ScreenBase::InvokeShowCallback();
    // Must come before the hiding: the hide callback waits for the loads that this one starts.
    if (_showInfo)
        _showInfo->ShowCallback();
    HideScreen(ScreenBaseHideInfo());
}

void CommonGameSplashScreen::InvokeHideCallback() {
    ScreenBase::InvokeHideCallback();
    if (_showInfo)
        _showInfo->SplashCallback();
}

void CommonGameLoadingScreen::Initialize(const ShowInfoPtr& data) {
    ScreenBase::Initialize(data);
    // Below the lowest progress, so that even a first report of 0 passes the check in
    // RefreshProgress.
    _currentProgress = -1;
    const auto info = std::dynamic_pointer_cast<CommonGameLoadingScreenShowInfo>(data);
    if (!info)
        return;
    _progressReports = info->LoadingGameController->OnGameLoading.Add(this, &CommonGameLoadingScreen::RefreshProgress);
    if (_loadingSprite)
        _loadingSprite->SetSprite(info->LoadingSprite);
    if (_loadingSpriteScaler)
        _loadingSpriteScaler->Refresh();
}

void CommonGameLoadingScreen::Show() {
    ScreenBase::Show();
    RefreshProgress(0);
}

void CommonGameLoadingScreen::Hide() {
    ScreenBase::Hide();
    _progressReports.Cancel();
}

void CommonGameLoadingScreen::RefreshProgress(float progress) {
    // After 0.4, a report of 0.3 or a second 0.4 is dropped, and 0.5 is applied.
    if (progress <= _currentProgress)
        return;
    _currentProgress = progress;
    for (const auto& element : _progressElements)
        element->ApplyProgress(progress);
}

} // namespace framework
