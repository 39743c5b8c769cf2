// The first screen of the example scene.
#pragma once

#include "examples/examples.h"
#include "framework/shell/examples/monetization_base_screen.h"

namespace examples {

/// One button of the hub, and the example that it opens: a screen, or a popup over the hub.
struct ExampleEntry {
    Required<engine::Button> Button;
    /// None for a button whose example is still to come.
    ClassRef<CanvasVisualBase> Screen;

    BOOST_DESCRIBE_CLASS(ExampleEntry, (), (Button, Screen), (), ())
};

/// The hub with a button for each example. A button whose example has no template among the screens is hidden.
class ExampleHubScreen : public MonetizationUiScreen {
public:
    void Create() override;

private:
    std::vector<ExampleEntry> _examples;

    BOOST_DESCRIBE_CLASS(ExampleHubScreen, (MonetizationUiScreen), (), (), (_examples))
};

} // namespace examples
