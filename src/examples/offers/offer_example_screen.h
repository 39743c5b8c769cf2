// The offers' example: the offer's own button opens its popup at any time, another asks for a show that the game would
// make by itself, which waits the offer's interval, and a switch makes the test store refuse the next purchase.
#pragma once

#include "engine/ui/controls.h"
#include "examples/examples.h"
#include "framework/services/offers/offers_manager.h"
#include "framework/shell/examples/monetization_base_screen.h"
#include "framework/ui/widgets/text_universal.h"

namespace examples {

class OfferExampleScreen : public MonetizationBaseScreen {
public:
    void Show() override;

protected:
    void Hide() override;

private:
    void Update() override;
    void ShowByItself();
    void SwitchRefusal(bool isOn);
    void ShowCoins();
    /// Minutes until the offer may come by itself again, rounded up; 0 when it may now.
    int MinutesToWait() const;

    Required<OfferConfig> _offer;
    Required<Button> _autoShowButton;
    Required<Toggle> _refuseToggle;
    Required<TextUniversal> _statusText;
    Required<TextUniversal> _coinsText;
    int _shownMinutes = -1;
    double _shownCoins = -1;

    BOOST_DESCRIBE_CLASS(OfferExampleScreen, (MonetizationBaseScreen), (), (),
                         (_offer, _autoShowButton, _refuseToggle, _statusText, _coinsText))
};

} // namespace examples
