/*
 * Opens the two consent screens for the settings rows and for the separate buttons, which share
 * the local functions here and so behave alike. The privacy row and the privacy button each raise
 * their own event.
 */
#include "framework/shell/settings/consent_settings.h"

#include "engine/platform/consent.h"
#include "framework/ui/screens/screens_manager.h"
#include "framework/ui/widgets/switchable_ui_element_base.h"

namespace framework {

namespace {

void ShowPrivacyScreen(const AppStatic<Event<bool>>& onActivity) {
    onActivity->Raise(true);
    // The callback keeps a reference to the event, so the event must outlive the screen. Both
    // callers pass a static member.
    Service<Consent>().ShowPrivacyScreen([&onActivity] { onActivity->Raise(false); });
}

void ShowManagementScreen() {
    // Released in the callback whether or not the screen was shown, so the block lasts until the
    // service answers.
    ScreensManager::Instance()->BlockUi(ScreenBlockType::CMP);
    Service<Consent>().ShowManagementScreen([](bool wasShown) {
        ScreensManager::Instance()->UnBlockUi(ScreenBlockType::CMP);
        if (!wasShown)
            ScreensManager::Instance()->ShowPopup<CommonNoNetworkPopup>();
    });
}

} // namespace

void KorrinGdprCommonSettingsExt::Action() {
    ShowPrivacyScreen(OnSwitchGdprActivityEvent);
}

void KorrinGdprSettingsButton::Click() {
    ButtonBase::Click();
    ShowPrivacyScreen(OnSwitchGdprActivityEvent);
}

bool KorrinCMPCommonSettingsExt::State() const {
    return Service<Consent>().OffersManagementScreen();
}

void KorrinCMPCommonSettingsExt::Action() {
    ShowManagementScreen();
}

void KorrinCMPSettingsButton::Show() {
    ButtonBase::Show();
    _availableShowSwitcher->SwitchActivity(Service<Consent>().OffersManagementScreen());
}

void KorrinCMPSettingsButton::Click() {
    ButtonBase::Click();
    ShowManagementScreen();
}

} // namespace framework
