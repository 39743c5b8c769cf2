// The card list's example screen: a snapping list of cards with a scrollbar, a line that names the card in focus, and
// a switch that stops the game's clock, to show that the list scrolls and settles without it.
#pragma once

#include "engine/ui/controls.h"
#include "examples/examples.h"
#include "framework/shell/examples/monetization_base_screen.h"
#include "framework/ui/scroll/scroll_content_controller.h"
#include "framework/ui/widgets/text_universal.h"

namespace examples {

/// Leaving the screen starts the clock again.
class ScrollExampleScreen : public MonetizationBaseScreen {
public:
    void Show() override;

protected:
    void Hide() override;

private:
    void Update() override;
    void ShowCurrent(const Ref<IScrollChild>& child);
    void SwitchClock(bool isStopped);

    Required<ScrollContentController> _list;
    /// A term with the card's number and the number of cards.
    Required<TextUniversal> _counter;
    Required<Toggle> _stopClockSwitch;
    /// A term with the seconds of game time since the screen was shown.
    Required<TextUniversal> _clock;
    double _shownAt = 0;

    BOOST_DESCRIBE_CLASS(ScrollExampleScreen, (MonetizationBaseScreen), (), (),
                         (_list, _counter, _stopClockSwitch, _clock))
};

} // namespace examples
