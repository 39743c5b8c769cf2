/*
 * Keeps advertising widgets in step with the advertisement manager and lets two test buttons ask
 * it for ads. The banner backing and the no-ads component both subscribe to a manager event and
 * then refresh at once, since the event alone wouldn't report the state that already holds.
 */
#include "framework/services/ads/ad_widgets.h"

#include "engine/platform/screen.h"
#include "framework/scene_kit/mono_behaviour_utils.h"
#include "framework/services/ads/advertisement_manager.h"

namespace framework {

void BannerUiBackground::WhenLoaded() {
    if (!_rectTransform)
        _rectTransform = GetComponent<RectTransform>();
}

void BannerUiBackground::WhenStarted() {
    // The manager may not exist yet when this starts; in that case Initialize waits for its static
    // event.
    if (AdvertisementManager::HasInstance())
        Initialize();
    else
        AdvertisementManager::OnStaticInitialized->Add(this, &BannerUiBackground::Initialize);
}

void BannerUiBackground::Initialize() {
    AdvertisementManager::Instance()->OnBannerStateChanged.Add(this, &BannerUiBackground::Refresh);
    Refresh();
}

void BannerUiBackground::Refresh() {
    const BannerShowInfo& banner = AdvertisementManager::Instance()->CurrentBannerInfo();
    _switchable->SwitchActivity(banner.IsActive);
    // An inactive banner is only switched off; its last position and colour stay until the next
    // active one.
    if (!banner.IsActive)
        return;
    // Spans the full screen width: on a screen 1080 wide, a banner of height 150 gives an area
    // 1080 by 150, starting at x 0.
    const Rect area{0, banner.AnchoredYPosition(), static_cast<float>(Screen::Width()), banner.Height};
    MonoBehaviourUtils::ApplyAnchoredRect(*_rectTransform, area, true);
    _image->SetColor(banner.Color);
}

void NoAdsUiComponent::Show() {
    // Subscribed only between Show and Hide. A change made while hidden is picked up by the
    // Refresh at the next Show.
    AdvertisementManager::Instance()->OnAdsDisablingChanged.Add(this, &NoAdsUiComponent::Refresh);
    Refresh();
}

void NoAdsUiComponent::Hide() {
    AdvertisementManager::Instance()->OnAdsDisablingChanged.Remove(this, &NoAdsUiComponent::Refresh);
}

void NoAdsUiComponent::Refresh() {
    // Reversed on purpose: the object is active while ads are not disabled.
    _rootObject->SetActive(!AdvertisementManager::Instance()->IsAdsDisabled());
}

void TestAdInterstitialButton::Click() {
    // The base click runs first, before the ad is requested.
    TestAdButtonBase::Click();
    AdvertisementManager::Instance()->ShowInterstitial(_placement);
}

void TestAdRewardedButton::Click() {
    TestAdButtonBase::Click();
    AdvertisementManager::Instance()->ShowVideo({}, _placement);
}

} // namespace framework
