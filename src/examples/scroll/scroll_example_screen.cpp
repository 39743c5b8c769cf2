/*
 * Ties the card list and the clock switch to the screen's texts while it is shown. Update writes
 * the game time passed since Show, and a change of the current card rewrites the counter. Hide
 * starts the clock again through SwitchClock, whatever the switch says.
 */
#include "examples/scroll/scroll_example_screen.h"

#include "framework/state/time_manager.h"

namespace examples {

void ScrollExampleScreen::Show() {
    _shownAt = Time::Now();
    _stopClockSwitch->SetOn(false);
    // Removing before adding keeps a single subscription if Show runs twice without a Hide
    // between.
    _stopClockSwitch->OnValueChanged.Remove(this, &ScrollExampleScreen::SwitchClock);
    _stopClockSwitch->OnValueChanged.Add(this, &ScrollExampleScreen::SwitchClock);
    _list->EventCurrentIndexChanged.Remove(this, &ScrollExampleScreen::ShowCurrent);
    _list->EventCurrentIndexChanged.Add(this, &ScrollExampleScreen::ShowCurrent);
    MonetizationBaseScreen::Show();
    Update();
}

void ScrollExampleScreen::Hide() {
    _stopClockSwitch->OnValueChanged.Remove(this, &ScrollExampleScreen::SwitchClock);
    _list->EventCurrentIndexChanged.Remove(this, &ScrollExampleScreen::ShowCurrent);
    SwitchClock(false);
    MonetizationBaseScreen::Hide();
}

void ScrollExampleScreen::Update() {
    _clock->SetText("Examples/Scroll/Clock", FormatArgs{Time::Now() - _shownAt});
}

void ScrollExampleScreen::ShowCurrent(const Ref<IScrollChild>&) {
    // The index counts from zero, so the third of five cards reads as 3 and 5.
    _counter->SetText("Examples/Scroll/Counter",
                      FormatArgs{_list->CurrentElementIndex() + 1, static_cast<int>(_list->Children().size())});
}

void ScrollExampleScreen::SwitchClock(bool isStopped) {
    if (isStopped)
        TimeManager::Instance()->SetZeroImmediate();
    else
        TimeManager::Instance()->SetDefaultImmediate();
}

} // namespace examples
