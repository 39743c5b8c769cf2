// The two outside services that start-up calls first.
#pragma once

#include "engine/platform/consent.h"
#include "engine/platform/online_services.h"

namespace engine {

/// Answers only when the test calls what it has kept.
class FakeConsent final : public Consent {
public:
    bool offersManagementScreen = true;
    Action confirm, closePrivacyScreen;
    Callback<bool> closeManagementScreen;

    void RunStartUpFlow(Action onConfirmed) override { confirm = std::move(onConfirmed); }
    void ShowPrivacyScreen(Action onClosed) override { closePrivacyScreen = std::move(onClosed); }
    bool OffersManagementScreen() const override { return offersManagementScreen; }
    void ShowManagementScreen(Callback<bool> onClosed) override { closeManagementScreen = std::move(onClosed); }
};

class FakeOnlineServices final : public OnlineServices {
public:
    std::vector<std::string> environments;

    void StartInitialization(std::string_view environment) override { environments.emplace_back(environment); }
};

} // namespace engine
