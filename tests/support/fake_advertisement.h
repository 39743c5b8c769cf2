// An ad network whose ads are ready when a test says so, and stay up until it closes them.
#pragma once

#include "framework/services/ads/dummy_advertisement.h"

namespace framework {

class FakeAdvertisement final : public DummyAdvertisement {
public:
    bool hasVideo = false, hasInterstitial = false, hasBanner = false;
    bool wasClicked = false;
    bool isBannerShown = false;
    int videoLoadCount = 0;

    bool IsShowingAd() const { return static_cast<bool>(_onClosed); }
    void CloseAd(bool isSuccess) { std::exchange(_onClosed, {})(isSuccess); }

    bool IsVideoReady() const override { return hasVideo; }
    bool IsInterstitialReady() const override { return hasInterstitial; }
    bool IsBannerReady() const override { return hasBanner; }
    bool IsRewardedVideoClicked() const override { return wasClicked; }
    bool IsInterstitialClicked() const override { return wasClicked; }
    void ShowVideo(Callback<bool> callback, const std::string&) override { _onClosed = std::move(callback); }
    void ShowInterstitial(Callback<bool> callback, const std::string&) override { _onClosed = std::move(callback); }
    void ShowBanner(const std::string&) override { isBannerShown = true; }
    void HideBanner() override { isBannerShown = false; }
    void LoadVideo() override { ++videoLoadCount; }

private:
    Callback<bool> _onClosed;
};

/// Register it, and name it as the `platformSettings` of the advertising configuration.
class FakeAdvertisementSettings final : public AdvertisementSettingsBase {
    Owned<AdvertisementImplemantationBase> NewImplementation() const override { return MakeOwned<FakeAdvertisement>(); }

    BOOST_DESCRIBE_CLASS(FakeAdvertisementSettings, (AdvertisementSettingsBase), (), (), ())
};

} // namespace framework
