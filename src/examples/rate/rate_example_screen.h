// The rate prompt's example screen. Its template carries the example's controller and the button that it binds.
#pragma once

#include "examples/examples.h"
#include "framework/shell/examples/monetization_base_screen.h"

namespace examples {

class RateExampleScreen : public MonetizationBaseScreen {
    BOOST_DESCRIBE_CLASS(RateExampleScreen, (MonetizationBaseScreen), (), (), ())
};

} // namespace examples
