// The screens that ask for the player's consent to the use of data. An outside service: reach it with
// `Service<Consent>()`. Nothing is collected on this platform, so the base class asks nothing and answers at once.
#pragma once

#include "engine/core/callback.h"

namespace engine {

class Consent {
public:
    virtual ~Consent() = default;

    /// Asks whatever must be asked before the game starts.
    virtual void RunStartUpFlow(Action onConfirmed) { onConfirmed(); }
    virtual void ShowPrivacyScreen(Action onClosed) { onClosed(); }

    /// Whether the settings should offer the consent-management screen.
    virtual bool OffersManagementScreen() const { return false; }
    /// Reports whether the screen could be shown.
    virtual void ShowManagementScreen(Callback<bool> onClosed) { onClosed(false); }
};

} // namespace engine
