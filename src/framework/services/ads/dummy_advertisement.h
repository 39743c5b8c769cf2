#pragma once

#include "framework/services/ads/advertisement_implemantation_base.h"

namespace framework {

/// The adapter of a build with no ad network: it has no ad ready, unless it is told to have a video, which then
/// plays at once to its reward.
class DummyAdvertisement : public AdvertisementImplemantationBase {
public:
    explicit DummyAdvertisement(bool isVideoReady = false) : _isVideoReady(isVideoReady) {}

    bool IsVideoReady() const override { return _isVideoReady; }
    void SetVideoReady(bool isReady) { _isVideoReady = isReady; }
    bool IsInterstitialReady() const override { return false; }
    bool IsBannerReady() const override { return false; }
    bool IsRewardedVideoClicked() const override { return false; }
    bool IsInterstitialClicked() const override { return false; }
    bool IsBannerClicked() const override { return false; }
    float BannerHeight() const override { return 255; }

    void Initialize(const AdvertisementSettingsBase& settings, Action callback) override;
    void BannerInitialize() override {}
    void ShowVideo(Callback<bool> callback, const std::string& placement) override;
    void ShowInterstitial(Callback<bool> callback, const std::string&) override { callback(true); }
    void ShowBanner(const std::string&) override {}
    void HideBanner() override {}
    void LoadVideo() override {}
    void LoadInterstitial() override {}
    void LoadBanner() override {}
    void OnApplicationPause(bool) override {}

private:
    bool _isVideoReady = false;
};

class DummyAdvertisementSettings : public AdvertisementSettingsBase {
    Owned<AdvertisementImplemantationBase> NewImplementation() const override;

    /// For the example scene and tests, which show what a watched video gives.
    bool _hasVideo = false;

    BOOST_DESCRIBE_CLASS(DummyAdvertisementSettings, (AdvertisementSettingsBase), (), (), (_hasVideo))
};

} // namespace framework
