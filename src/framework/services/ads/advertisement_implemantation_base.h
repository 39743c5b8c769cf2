// The contract between the advertising manager and an ad network, and the asset that makes the network's adapter.
#pragma once

#include "framework/framework.h"
#include "framework/services/ads/banner_show_info.h"

namespace framework {

class AdvertisementSettingsBase;

/// The adapter of an ad network. Every callback is answered exactly once, on the main thread.
class AdvertisementImplemantationBase : public Object {
public:
    Event<> OnBannerLoaded;
    Event<> OnRewardLoaded;

    virtual bool IsVideoReady() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsBannerReady() const = 0;
    // Whether the player clicked the last ad of that kind.
    virtual bool IsRewardedVideoClicked() const = 0;
    virtual bool IsInterstitialClicked() const = 0;
    virtual bool IsBannerClicked() const = 0;
    /// In pixels.
    virtual float BannerHeight() const = 0;

    /// Answers when ads can be requested, and never inside the call: the manager is not published until it returns.
    virtual void Initialize(const AdvertisementSettingsBase& settings, Action callback) = 0;
    virtual void BannerInitialize() = 0;
    /// Answers whether the reward was earned.
    virtual void ShowVideo(Callback<bool> callback, const std::string& placement) = 0;
    virtual void ShowInterstitial(Callback<bool> callback, const std::string& placement) = 0;
    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void HideBanner() = 0;
    // These are also called while a load is in progress.
    virtual void LoadVideo() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void LoadBanner() = 0;
    virtual void OnApplicationPause(bool isPaused) = 0;

protected:
    void InvokeLoadBannerEvent() { OnBannerLoaded.Raise(); }
    void InvokeLoadRewardEvent() { OnRewardLoaded.Raise(); }
};

class AdvertisementSettingsBase : public Asset {
public:
    bool UseDebug = false;
    bool ShouldShowBannerOnLoad = false;
    float BannerLoadingDelay = 30;
    Color BannerBackgroundColor;
    CommonBannerHeightLocation BannerHeightLocation = CommonBannerHeightLocation::Bottom;
    /// A share of the screen's height.
    float BannerHeightRatio = 0.1f;

    /// This asset's one adapter, made at the first call.
    Ref<AdvertisementImplemantationBase> Implementation();

private:
    virtual Owned<AdvertisementImplemantationBase> NewImplementation() const = 0;

    Owned<AdvertisementImplemantationBase> _implementation;

    BOOST_DESCRIBE_CLASS(AdvertisementSettingsBase, (Asset),
                         (UseDebug, ShouldShowBannerOnLoad, BannerLoadingDelay, BannerBackgroundColor,
                          BannerHeightLocation, BannerHeightRatio),
                         (), ())
};

} // namespace framework
