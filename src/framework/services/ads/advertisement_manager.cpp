/*
 * Runs rewarded videos, interstitials and the banner through one adapter taken from the settings
 * asset. Initialize wires up the adapter, timers and events; the adapter's later answer completes
 * the loading task and starts the first loads. A full-screen show blocks the UI, records the ad as
 * in progress, pauses sound and hands the adapter a callback. The matching Finish method undoes
 * these steps, restarts the interstitial lock and asks for the next ad. Changes to the banner go
 * out through both BannerArea and OnBannerStateChanged.
 */
#include "framework/services/ads/advertisement_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/text_format.h"
#include "engine/platform/screen.h"
#include "framework/remote/network_manager.h"
#include "framework/runtime/delay_manager.h"
#include "framework/runtime/main_game_mono_behavour.h"
#include "framework/services/ads/dummy_advertisement.h"
#include "framework/services/analytics/analytics_manager.h"
#include "framework/services/analytics/level_parameters.h"
#include "framework/settings/config_registry.h"
#include "framework/shell/audio/audio_system.h"
#include "framework/state/game_container.h"
#include "framework/ui/screens/screens_manager.h"
#include "framework/ui/toasts/toast_manager.h"
#include "framework/ui/widgets/screen_fitting.h"

namespace framework {

namespace {

namespace Ads = AnalyticsKeys::Ads;

constexpr float LoadRetrySeconds = 5;

template <class Timer>
void StopTimer(const Owned<Timer>& timer) {
    // The ad lock has no timer until it is first set, so null is accepted.
    if (timer)
        timer->Stop();
}

// The old timer is stopped before it is replaced, so counts do not add up: a 30-second lock
// restarted after 20 seconds ends 50 seconds after its first start.
void RestartTimer(Owned<UnscaledTimer>& timer, float seconds) {
    StopTimer(timer);
    timer = MakeOwned<UnscaledTimer>(seconds);
    timer->Start();
}

} // namespace

void AdvertisementManagerSaveData::SaveMigrate() {
    *IsAdsDisabled = Legacy<bool>("is_ads_disabled");
}

std::string AdvertisementManager::AdTypeString(AdType adType) {
    if (adType == AdType::Interstitial)
        return InterstitialAdTypeString;
    // Any type but the two named ones, such as None, gives an empty string.
    return adType == AdType::Rewarded ? RewardedAdTypeString : "";
}

void AdvertisementManager::Initialize() {
    if (!*Config)
        *Config = GetConfig<AdvertisementManagerConfig>();
    _settings = (*Config)->Settings();
    // Without settings for the platform the dummy's are used. _fallbackSettings is their owner,
    // while _settings only refers to them.
    if (!_settings)
        _settings = _fallbackSettings = MakeOwned<DummyAdvertisementSettings>();
    _currentAdvertisement = _settings->Implementation();
    // The retries run every few seconds for as long as no ad is ready, so they are made once.
    _interstitialLoadTimer = MakeOwned<RetryTimer>(Action{this, [this] { TryLoadInterstitial(); }});
    _rewardedVideoLoadTimer = MakeOwned<RetryTimer>(Action{this, [this] { TryLoadVideo(); }});
    _bannerLoadingTimer = MakeOwned<RetryTimer>(Action{this, [this] { ShowBanner(_bannerPlacement); }});

    MainGameMonoBehavour::Instance()->ApplicationPauseEvent.Add(_currentAdvertisement,
                                                                &AdvertisementImplemantationBase::OnApplicationPause);
    // The listeners are attached before the adapter is initialized, so that no load event is
    // missed.
    _currentAdvertisement->OnBannerLoaded.Add(this, &AdvertisementManager::HandleBannerLoaded);
    _currentAdvertisement->OnRewardLoaded.Add(this, [this] { OnSpendImplRefresh.Raise(); });
    _currentBannerInfo = {.HeightLocation = _settings->BannerHeightLocation, .Color = _settings->BannerBackgroundColor};
    _currentAdvertisement->Initialize(*_settings, {this, &AdvertisementManager::HandleAdapterInitialized});
    // The banner is set up on its own delay, 30 seconds by default, whether or not the adapter has
    // answered by then.
    DelayManager::Instance()->ExecuteInTimeUnscaled(
        _settings->BannerLoadingDelay, {_currentAdvertisement, &AdvertisementImplemantationBase::BannerInitialize});

    // At the default of 0 no lock is made, and CanShowAd takes the missing timer as unlocked.
    if ((*Config)->StartAdLockDuration() > 0)
        AddAdLocker((*Config)->StartAdLockDuration());
    // AdShowStarted sets the type and AdShowed resets it, so a type still set here belongs to a
    // show whose end was never reported. It is now reported as canceled, which also clears the
    // record.
    if (const AdType interrupted = *CommonStatisticsManagerData::LastAdType; interrupted != AdType::None)
        AdShowed(interrupted, *CommonStatisticsManagerData::LastAdPlacement, false, false);
    // A regained connection forces new loads, even for ads that the adapter already calls ready.
    NetworkManager::Instance()->OnNetworkReachabilityChanged.Add(this, [this](bool isReachable) {
        if (isReachable)
            TryLoadAll(true);
    });
}

// Runs as the adapter's answer. The task is completed before the events are raised, so listeners
// find the manager loaded.
void AdvertisementManager::HandleAdapterInitialized() {
    _initializeTask.Complete();
    OnInitialized.Raise();
    OnStaticInitialized->Raise();
    TryLoadAll(true);
}

bool AdvertisementManager::HasInternet() const {
    return NetworkManager::Instance()->HasNetwork();
}

bool AdvertisementManager::CanShowAd() const {
    return !(_adLockerTimer && _adLockerTimer->IsRunning()) && !IsAdsDisabled();
}

int AdvertisementManager::CompletedLevelsCount() const {
    return CommonStatisticsManagerData::FullCompletedLevelsCount();
}

// At a ratio of 0.1 a screen 1920 pixels high gives 192, while one of 400 gives 40, which is
// raised to 50. The adapter's own BannerHeight is not used.
float AdvertisementManager::BannerHeight() const {
    return std::max(_settings->BannerHeightRatio * static_cast<float>(Screen::Height()), MinBannerSize);
}

void AdvertisementManager::SetIsAdsDisabled(bool isDisabled) {
    *AdvertisementManagerSaveData::IsAdsDisabled = isDisabled;
    // Hidden before the events, so listeners already see the banner gone. Enabling ads again does
    // not bring it back: that takes another ShowBanner.
    if (isDisabled)
        HideBanner();
    OnConditionRefresh.Raise();
    OnAdsDisablingChanged.Raise(isDisabled);
}

// The amount is ignored, since one watched video pays any price.
void AdvertisementManager::TrySpendValue(Callback<bool> callback, double) {
    ShowVideo(std::move(callback), _nextVideoPlacement);
}

// Either the adapter takes over and the UI stays blocked until FinishVideo, or the UI is unblocked
// and the answer is false before this returns. On failure the player sees a toast, and a new load
// is requested only when there is a connection.
void AdvertisementManager::ShowVideo(Callback<bool> showCallback, std::string placement) {
    ScreensManager::Instance()->BlockUi(ScreenBlockType::Ad);
    const bool hasInternet = HasInternet();
    const bool isReady = _currentAdvertisement->IsVideoReady();
    // Taking the stored placement also clears it, so it serves one such request.
    if (placement.empty())
        placement = std::exchange(_nextVideoPlacement, {});
    // tolower is undefined for negative characters, hence the unsigned parameter. The adapter, the
    // log and analytics all get the lower-case placement.
    std::ranges::transform(placement, placement.begin(), [](unsigned char c) { return std::tolower(c); });

    // A run of misses is reported once: the first sets the flag, and a ready video clears it.
    // Three misses followed by a ready video send two events, not four.
    if (isReady || !_isVideoAdNotAvailableEventSent)
        SendAvailability(AdType::Rewarded, placement, isReady);
    _isVideoAdNotAvailableEventSent = !isReady;
    LogDebug(FormatText("Try show video {0}. Internet:{1}. Available:{2}.", placement, hasInternet, isReady));

    if (_currentAdvertisement->IsVideoReady()) {
        LogDebug("Start show video " + placement + ".");
        AdShowStarted(AdType::Rewarded, placement);
        SwitchGameAvailability(false);
        // The placement and callback are captured by value, because the adapter may answer long
        // after this method has returned.
        const auto finish = [=, this](bool isSuccess) { FinishVideo(placement, isSuccess, showCallback); };
        _currentAdvertisement->ShowVideo({this, finish}, placement);
        return;
    }

    LogDebug("Fail show video " + placement + (hasInternet ? ". NoVideo" : ". NoInternet"));
    if (hasInternet) {
        TryLoadVideo();
        ShowNoVideo();
    } else {
        ShowNoInternet();
    }
    // Releases the block taken at the top, before the answer, so that the caller can react with
    // the UI unblocked.
    ScreensManager::Instance()->UnBlockUi(ScreenBlockType::Ad);
    showCallback(false);
}

// The lock is restarted here too, although videos ignore it, so that an interstitial does not
// follow straight after a video. An unearned reward changes only the answer, the analytics outcome
// and whether OnRewardAdWatched is raised.
void AdvertisementManager::FinishVideo(std::string placement, bool isSuccess, Callback<bool> showCallback) {
    LogDebug(FormatText("Finish show video {0}. {1}", placement, isSuccess));
    SwitchGameAvailability(true);
    // The click is read before TryLoadVideo, while the closed ad is still the adapter's last one.
    AdShowed(AdType::Rewarded, std::move(placement), isSuccess, _currentAdvertisement->IsRewardedVideoClicked());
    AddAdLocker();
    TryLoadVideo();
    ScreensManager::Instance()->UnBlockUi(ScreenBlockType::Ad);
    showCallback(isSuccess);
    OnSpendImplRefresh.Raise();
    if (isSuccess)
        OnRewardAdWatched.Raise();
}

// Too few levels, disabled ads or a running lock end the request at once, with no analytics and no
// load. With the default of 2 levels, a player who has completed 1 gets false. An ad that is
// merely not ready is reported and requested again.
void AdvertisementManager::ShowInterstitial(std::string placement, Callback<bool> callback) {
    const bool hasPlayedEnough = CompletedLevelsCount() >= (*Config)->LevelsCountToShowInters();
    const bool isReady = _currentAdvertisement->IsInterstitialReady();
    LogDebug(FormatText("Try show Interstitial {0}. LevelsCount:{1}.", placement, hasPlayedEnough) +
             FormatText("CanShowAd:{0}. IsReady:{1}\n", CanShowAd(), isReady) +
             FormatText("IsAdsDisabled:{0}. AdLocker:{1}", IsAdsDisabled(),
                        _adLockerTimer ? ToText(_adLockerTimer->IsRunning()) : ""));
    if (!hasPlayedEnough || !CanShowAd())
        return callback(false);

    ScreensManager::Instance()->BlockUi(ScreenBlockType::Ad);
    SendAvailability(AdType::Interstitial, placement, isReady);
    if (isReady) {
        LogDebug("Start show Interstitial " + placement + ".");
        AdShowStarted(AdType::Interstitial, placement);
        SwitchGameAvailability(false);
        const auto finish = [=, this](bool isSuccess) { FinishInterstitial(placement, isSuccess, callback); };
        _currentAdvertisement->ShowInterstitial({this, finish}, placement);
        return;
    }

    LogDebug("Fail show Interstitial " + placement + ". Not ready");
    TryLoadInterstitial();
    ScreensManager::Instance()->UnBlockUi(ScreenBlockType::Ad);
    callback(false);
}

// isSuccess reaches only the log and analytics. The caller gets true either way, as it learns that
// an ad was up and has closed.
void AdvertisementManager::FinishInterstitial(std::string placement, bool isSuccess, Callback<bool> callback) {
    LogDebug(FormatText("Finish show Interstitial {0}. IsSuccess: {1}", placement, isSuccess));
    SwitchGameAvailability(true);
    AdShowed(AdType::Interstitial, std::move(placement), isSuccess, _currentAdvertisement->IsInterstitialClicked());
    AddAdLocker();
    TryLoadInterstitial();
    ScreensManager::Instance()->UnBlockUi(ScreenBlockType::Ad);
    callback(true);
}

// When no banner is ready, the placement is kept and the timer calls this again after five
// seconds, until one shows or HideBanner stops it. For a banner already up, a call only refreshes
// the height and announces the state again.
void AdvertisementManager::ShowBanner(const std::string& placement) {
    if (IsAdsDisabled())
        return;
    _shouldShowBanner = true;
    if (!TryShowBanner(placement)) {
        // The retry passes _bannerPlacement itself, so addresses are compared to skip copying the
        // string onto itself.
        if (&placement != &_bannerPlacement)
            _bannerPlacement = placement;
        return _bannerLoadingTimer->Start(LoadRetrySeconds);
    }
    _currentBannerInfo.IsActive = true;
    _currentBannerInfo.Height = BannerHeight();
    AnnounceBannerState();
}

// A banner that is already up counts as success without asking the adapter to show it again.
// IsActive is left to ShowBanner, which sets it after this returns true.
bool AdvertisementManager::TryShowBanner(const std::string& placement) {
    if (!_currentBannerInfo.IsActive && !_currentAdvertisement->IsBannerReady()) {
        _currentAdvertisement->LoadBanner();
        return false;
    }
    StopTimer(_bannerLoadingTimer);
    if (!_currentBannerInfo.IsActive)
        _currentAdvertisement->ShowBanner(placement);
    return true;
}

void AdvertisementManager::HideBanner() {
    // Cleared even when no banner is up, so that neither a waiting retry nor a later load event
    // brings one back.
    _shouldShowBanner = false;
    StopTimer(_bannerLoadingTimer);
    // Reads and clears the flag in one step, so a second call in a row ends here and announces
    // nothing.
    if (!std::exchange(_currentBannerInfo.IsActive, false))
        return;
    _currentBannerInfo.Height = 0;
    _currentAdvertisement->HideBanner();
    AnnounceBannerState();
}

// The empty rectangle yields how far the lower edge must rise. A bottom banner of 192 has a signed
// height of -192, which times -1 gives 192; one at the top or centre gives 0. BannerArea is filled
// in before either event is raised.
void AdvertisementManager::AnnounceBannerState() {
    BannerArea& area = Service<BannerArea>();
    area.height = _currentBannerInfo.Height;
    area.below = _currentBannerInfo.ResizeRect({}, -1).y;
    area.OnChanged.Raise();
    OnBannerStateChanged.Raise(_currentBannerInfo);
}

// _shouldShowBanner starts as true, so with ShouldShowBannerOnLoad set the first loaded banner
// appears without a request. After HideBanner, loads are ignored until ShowBanner is called again.
void AdvertisementManager::HandleBannerLoaded() {
    if (_shouldShowBanner && (_settings->ShouldShowBannerOnLoad || _currentBannerInfo.IsActive))
        ShowBanner("");
}

void AdvertisementManager::ShowNoVideo() {
    ToastManager::Instance()->ShowNoVideo();
}

void AdvertisementManager::ShowNoInternet() {
    ToastManager::Instance()->ShowNoNetwork();
}

AnalyticsParameters AdvertisementManager::AdParameters(AdType adType, const std::string& placement,
                                                       const char* result) const {
    return {{Ads::Parameters::AdType, AdTypeString(adType)},
            {Ads::Parameters::Placement, placement},
            {Ads::Parameters::Result, result},
            {Ads::Parameters::Connection, HasInternet()}};
}

void AdvertisementManager::SendAvailability(AdType adType, const std::string& placement, bool isReady) const {
    const char* result = isReady ? Ads::AdTryShowResult::Success : Ads::AdTryShowResult::NotAvailable;
    AnalyticsManager::Instance()->SendEvent(Ads::VideoAdsAvailable, AdParameters(adType, placement, result));
}

void AdvertisementManager::AdShowStarted(AdType adType, std::string placement) {
    *CommonStatisticsManagerData::LastAdPlacement = placement;
    *CommonStatisticsManagerData::LastAdType = adType;
    AnalyticsManager::Instance()->SendEvent(Ads::VideoAdsStarted,
                                            AdParameters(adType, placement, Ads::AdShowedResult::Start));
}

void AdvertisementManager::AdShowed(AdType adType, std::string placement, bool isSuccess, bool isClicked) {
    *CommonStatisticsManagerData::LastAdType = AdType::None;
    // The placement parameter is a copy, which matters when Initialize passes LastAdPlacement
    // itself: with a reference, this would wipe the text before it is reported.
    CommonStatisticsManagerData::LastAdPlacement->clear();
    // A click outranks the outcome: an ad both watched and clicked is reported as clicked.
    const char* outcome = isSuccess ? Ads::AdShowedResult::Watched : Ads::AdShowedResult::Canceled;
    AnalyticsParameters parameters =
        AdParameters(adType, placement, isClicked ? Ads::AdShowedResult::Clicked : outcome);
    AddLevelParameters(parameters, GameContainer::Instance()->GetCurrentLevelAnalyticsInfo());
    AnalyticsManager::Instance()->SendEvent(Ads::VideoAdsWatch, parameters);
}

void AdvertisementManager::AddAdLocker(float time) {
    RestartTimer(_adLockerTimer, time);
}

// The timer is armed again whether or not a load was needed, so readiness is checked every five
// seconds. Forcing skips that check, so the adapter has to accept a load request at any time.
void AdvertisementManager::TryLoadVideo(bool force) {
    if (force || !_currentAdvertisement->IsVideoReady())
        _currentAdvertisement->LoadVideo();
    _rewardedVideoLoadTimer->Start(LoadRetrySeconds);
}

void AdvertisementManager::TryLoadInterstitial(bool force) {
    if (force || !_currentAdvertisement->IsInterstitialReady())
        _currentAdvertisement->LoadInterstitial();
    _interstitialLoadTimer->Start(LoadRetrySeconds);
}

// Arms no timer, unlike the other two: a missing banner is retried only once ShowBanner has asked
// for it.
void AdvertisementManager::TryLoadBanner(bool force) {
    if (force || !_currentAdvertisement->IsBannerReady())
        _currentAdvertisement->LoadBanner();
}

void AdvertisementManager::TryLoadAll(bool force) {
    TryLoadInterstitial(force);
    TryLoadVideo(force);
    TryLoadBanner(force);
}

// Called with false before a full-screen ad and with true when it finishes. Input is blocked
// separately, through ScreensManager.
void AdvertisementManager::SwitchGameAvailability(bool isAvailable) {
    if (isAvailable) {
        MusicAudioSystem::Instance()->ResumeAll();
        SfxAudioSystem::Instance()->ResumeAll();
    } else {
        MusicAudioSystem::Instance()->PauseAll();
        SfxAudioSystem::Instance()->PauseAll();
    }
}

void AdvertisementManager::LogDebug(const std::string& message) const {
    if (_settings->UseDebug)
        LogInfo("{}{}", DebugTag, message);
}

} // namespace framework
