// The rate prompt's example: a button that opens the store page even when the game counts as rated.
#pragma once

#include "engine/ui/controls.h"
#include "framework/framework.h"

namespace framework {

/// Marks the object that holds the rate prompt's example.
class RateExampleController : public Component {
    BOOST_DESCRIBE_CLASS(RateExampleController, (Component), (), (), ())
};

class RateExampleControllerUi : public Component {
protected:
    void WhenStarted() override;

private:
    Required<Button> _rateButton;

    BOOST_DESCRIBE_CLASS(RateExampleControllerUi, (Component), (), (), (_rateButton))
};

} // namespace framework
