/*
 * Polls the current advertisement in Update() and passes its readiness to a switcher, but only
 * when the answer changes. Show() enables the component and checks at once, and Hide() disables it
 * and forgets the last answer.
 */
#pragma once

#include "framework/scene_kit/screen_component.h"
#include "framework/services/ads/advertisement_manager.h"
#include "framework/ui/widgets/switchable_ui_element_base.h"

namespace framework {

/// Keeps an element switched on for as long as a rewarded video is ready.
class AdvertisementAvailableUiController : public Component, public IScreenComponent {
public:
    bool HasAd() const {
        const auto& advertisement = AdvertisementManager::Instance()->CurrentAdvertisement();
        return advertisement && advertisement->IsVideoReady();
    }
    void SetAdvertisementAvailable(bool isAvailable) {
        // An empty optional differs from both true and false, so the first call after Hide()
        // switches the element even when no ad is ready.
        if (std::exchange(_isAdvertisementAvailable, isAvailable) != isAvailable)
            _advertisementAvaialbleSwitcher->SwitchActivity(isAvailable);
    }

    void Show() override {
        SetEnabled(true);
        SetAdvertisementAvailable(HasAd());
    }
    void Hide() override {
        SetEnabled(false);
        _isAdvertisementAvailable.reset();
    }

private:
    void Update() override { SetAdvertisementAvailable(HasAd()); }

    Required<SwitchableUiElementBase> _advertisementAvaialbleSwitcher;
    // The last answer passed on, or empty when the next one must be passed on regardless.
    std::optional<bool> _isAdvertisementAvailable;

    BOOST_DESCRIBE_CLASS(AdvertisementAvailableUiController, (Component), (), (), (_advertisementAvaialbleSwitcher))
};

} // namespace framework
