#pragma once

#include "engine/platform/analytics_services.h"
#include "framework/runtime/game_state_manager.h"
#include "framework/runtime/timer.h"
#include "framework/services/ads/advertisement_implemantation_base.h"
#include "framework/services/ads/retry_timer.h"
#include "framework/state/statistics_data.h"
#include "framework/values/multi_platform_info.h"
#include "framework/values/spend_implementation.h"

namespace framework {

using MultiPlatformAdvertisementSettings = MultiPlatformInfo<Ref<AdvertisementSettingsBase>>;

class AdvertisementManagerConfig : public Asset {
public:
    const Ref<AdvertisementSettingsBase>& Settings() const { return _platformSettings.Value(); }
    float TimeBetweenAds() const { return _timeBetweenAds; }
    int LevelsCountToShowInters() const { return _levelsCountToShowInters; }
    float StartAdLockDuration() const { return _startAdLockDuration; }

private:
    MultiPlatformAdvertisementSettings _platformSettings;
    float _timeBetweenAds = 30;
    int _levelsCountToShowInters = 2;
    float _startAdLockDuration = 0;

    BOOST_DESCRIBE_CLASS(AdvertisementManagerConfig, (Asset), (), (),
                         (_platformSettings, _timeBetweenAds, _levelsCountToShowInters, _startAdLockDuration))
};

class AdvertisementManagerSaveData : public TolmiraSaveData {
public:
    static inline AppStatic<bool> IsAdsDisabled;

    void SaveMigrate() override;

    BOOST_DESCRIBE_CLASS(AdvertisementManagerSaveData, (), (IsAdsDisabled), (), ())
};

/// The one entry to advertising: rewarded videos, interstitials and a banner. It keeps the network's adapter loading,
/// blocks input and pauses sound while an ad is up, and reports every ad to analytics. A video also pays a price.
class AdvertisementManager : public Singleton<AdvertisementManager>,
                             public ISpendImplementation,
                             public IConditionController {
public:
    static constexpr const char* DebugTag = "AdvertisementManager: ";
    static constexpr float MinBannerSize = 50;
    static constexpr const char* InterstitialAdTypeString = "interstitial";
    static constexpr const char* RewardedAdTypeString = "rewarded";

    /// Taken from the registry, unless it was set before the manager's creation.
    static inline AppStatic<Ref<AdvertisementManagerConfig>> Config;
    static inline AppStatic<Event<>> OnStaticInitialized;

    Event<bool> OnAdsDisablingChanged;
    Event<const BannerShowInfo&> OnBannerStateChanged;
    Event<> OnInitialized;
    Event<> OnRewardAdWatched;

    static std::string AdTypeString(AdType adType);

    void Initialize() override;
    /// Ends when the adapter is ready for requests.
    Task LoadingAwait() override { return _initializeTask.GetTask(); }

    const Ref<AdvertisementImplemantationBase>& CurrentAdvertisement() const { return _currentAdvertisement; }
    const Ref<AdvertisementSettingsBase>& Settings() const { return _settings; }
    const BannerShowInfo& CurrentBannerInfo() const { return _currentBannerInfo; }
    bool IsVideoAdAvailable() const { return _currentAdvertisement->IsVideoReady() && HasInternet(); }
    bool HasInternet() const;
    /// Whether an interstitial may show. Rewarded videos ignore both the lock and the switch.
    bool CanShowAd() const;
    virtual int CompletedLevelsCount() const;
    float BannerHeight() const;

    bool IsAdsDisabled() const { return *AdvertisementManagerSaveData::IsAdsDisabled; }
    void SetIsAdsDisabled(bool isDisabled);
    /// Stands in for the placement of the next video that is requested without one.
    const std::string& NextVideoPlacement() const { return _nextVideoPlacement; }
    void SetNextVideoPlacement(std::string placement) { _nextVideoPlacement = std::move(placement); }

    bool CanSpendValue(double) override { return _currentAdvertisement->IsVideoReady(); }
    void TrySpendValue(Callback<bool> callback, double value) override;

    /// Answers once, whether the video was watched to its reward.
    virtual void ShowVideo(Callback<bool> showCallback, std::string placement = {});
    /// Answers once: false at once when none is shown, else true when it has closed.
    virtual void ShowInterstitial(std::string placement, Callback<bool> callback = {});
    /// Keeps trying until a banner shows or is hidden.
    virtual void ShowBanner(const std::string& placement);
    virtual void HideBanner();
    virtual bool TryShowBanner(const std::string& placement);
    virtual void ShowNoVideo();
    virtual void ShowNoInternet();
    virtual void AdShowStarted(AdType adType, std::string placement);
    virtual void AdShowed(AdType adType, std::string placement, bool isSuccess, bool isClicked);

    /// Holds interstitials back for `time` seconds from now, in place of any earlier lock.
    void AddAdLocker(float time);
    void AddAdLocker() { AddAdLocker((*Config)->TimeBetweenAds()); }

    void TryLoadVideo(bool force = false);
    void TryLoadInterstitial(bool force = false);
    void TryLoadBanner(bool force = false);
    void TryLoadAll(bool force = false);
    /// Resumes or pauses music and sound.
    void SwitchGameAvailability(bool isAvailable);

private:
    void HandleAdapterInitialized();
    void HandleBannerLoaded();
    void AnnounceBannerState();
    void FinishVideo(std::string placement, bool isSuccess, Callback<bool> showCallback);
    void FinishInterstitial(std::string placement, bool isSuccess, Callback<bool> callback);
    AnalyticsParameters AdParameters(AdType adType, const std::string& placement, const char* result) const;
    void SendAvailability(AdType adType, const std::string& placement, bool isReady) const;
    void LogDebug(const std::string& message) const;

    Ref<AdvertisementSettingsBase> _settings;
    Owned<AdvertisementSettingsBase> _fallbackSettings;
    Ref<AdvertisementImplemantationBase> _currentAdvertisement;
    Owned<UnscaledTimer> _adLockerTimer;
    Owned<RetryTimer> _interstitialLoadTimer, _rewardedVideoLoadTimer, _bannerLoadingTimer;
    /// Where the banner that is being retried is to show.
    std::string _bannerPlacement;
    CompletionSource _initializeTask;
    BannerShowInfo _currentBannerInfo;
    std::string _nextVideoPlacement;
    bool _isVideoAdNotAvailableEventSent = false;
    bool _shouldShowBanner = true;
};

} // namespace framework
