#pragma once

#include "framework/services/ads/advertisement_implemantation_base.h"

namespace framework {

/// The adapter of a build with no ad network: it never has an ad ready.
class DummyAdvertisement : public AdvertisementImplemantationBase {
public:
    bool IsVideoReady() const override { return false; }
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
};

class DummyAdvertisementSettings : public AdvertisementSettingsBase {
    Owned<AdvertisementImplemantationBase> NewImplementation() const override;

    BOOST_DESCRIBE_CLASS(DummyAdvertisementSettings, (AdvertisementSettingsBase), (), (), ())
};

} // namespace framework
