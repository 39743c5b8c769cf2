/*
 * Runs the timing example from one button, whose effect depends on the meter: a running meter is
 * stopped and graded, and a stopped one is shown again with the prompt. The button's text changes
 * along with it.
 */
#include "examples/meta/timing_example_screen.h"

namespace examples {

void TimingExampleScreen::Create() {
    _stopButton->OnClick.Add(this, &TimingExampleScreen::StopOrRestart);
    MonetizationBaseScreen::Create();
}

void TimingExampleScreen::Show() {
    MonetizationBaseScreen::Show();
    _stopText->SetText(_stopFormat);
    _resultText->SetText(_promptFormat, FormatArgs{_baseReward});
}

void TimingExampleScreen::StopOrRestart() {
    if (!_meter->IsRunning()) {
        _meter->Show();
        _stopText->SetText(_stopFormat);
        _resultText->SetText(_promptFormat, FormatArgs{_baseReward});
        return;
    }
    _stopImpact.Impact();
    _stopText->SetText(_againFormat);
    const SuccessfulActionInfo* grade = _meter->Stop();
    // Without a grade the result text stays as it was.
    if (!grade)
        return;
    // The reward is scaled by the grade and rounded: a base of 100 with a ResultValue of 1.5 gives
    // 150. A grade with no matching text changes nothing.
    for (const TimingGradeText& text : _gradeTexts)
        if (text.Grade == grade->ActionType)
            _resultText->SetText(text.Format,
                                 FormatArgs{RoundToInt(_baseReward * grade->ResultValue), ToText(grade->ResultValue)});
}

} // namespace examples
