/*
 * Answers ad requests without a network, so the manager follows its usual paths.
 */
#include "framework/services/ads/dummy_advertisement.h"

#include "framework/runtime/delay_manager.h"

namespace framework {

void DummyAdvertisement::Initialize(const AdvertisementSettingsBase&, Action callback) {
    const auto report = [this, callback] {
        callback();
        InvokeLoadRewardEvent();
    };
    // Waiting a frame lets the manager's Initialize return before it is answered.
    DelayManager::Instance()->ExecuteInOneFrame({this, report});
}

// The answer comes inside the call, so the manager's FinishVideo has run before the load event is
// raised.
void DummyAdvertisement::ShowVideo(Callback<bool> callback, const std::string&) {
    callback(true);
    InvokeLoadRewardEvent();
}

Owned<AdvertisementImplemantationBase> DummyAdvertisementSettings::NewImplementation() const {
    return MakeOwned<DummyAdvertisement>(_hasVideo);
}

} // namespace framework
