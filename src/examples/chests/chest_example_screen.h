// The reward chests' example: opens the chest popup on a row of chests, and closes it when the popup is done.
#pragma once

#include "engine/ui/controls.h"
#include "examples/examples.h"
#include "framework/economy/chests/chest_popup.h"
#include "framework/shell/examples/monetization_base_screen.h"

namespace examples {

class ChestExampleScreen : public MonetizationBaseScreen {
public:
    void Show() override;

protected:
    void Hide() override;

private:
    void OpenChests();
    void ChestsDone();

    Required<Button> _openButton;
    std::vector<Required<ChestReward>> _chests;

    BOOST_DESCRIBE_CLASS(ChestExampleScreen, (MonetizationBaseScreen), (), (), (_openButton, _chests))
};

} // namespace examples
