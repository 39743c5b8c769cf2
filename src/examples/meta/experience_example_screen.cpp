/*
 * Owns a progression controller and drives it from buttons: a click sets a new value, and the
 * controller's events come back as the notice text. Create has to run before Initialize, which
 * puts the controller into the show info that the base class receives.
 */
#include "examples/meta/experience_example_screen.h"

#include "examples/meta/own_show_info.h"

namespace examples {

void ExperienceExampleScreen::Create() {
    _controller = MakeOwned<CommonProgressionController>(CommonProgressionInitInfo{_settings, 0});
    _controller->OnLevelChanged.Add(this, &ExperienceExampleScreen::OnLevelChanged);
    _controller->OnProgressEmptied.Add(this, &ExperienceExampleScreen::OnEmptied);
    // Each handler keeps its own copy of the amount, and a negative one takes experience away by
    // the same path.
    for (const ExperienceExampleButton& button : _buttons)
        button.Button->OnClick.Add(this, [this, amount = button.Amount] { Add(amount); });
    _resetButton->OnClick.Add(this, [this] { _controller->SetCurrentValue(_settings->MinValue); });
    MonetizationBaseScreen::Create();
}

void ExperienceExampleScreen::Initialize(const ShowInfoPtr& data) {
    auto info = OwnShowInfo<ExperienceExampleShowInfo>(data);
    info->controller = _controller.Get();
    MonetizationBaseScreen::Initialize(info);
}

void ExperienceExampleScreen::Show() {
    MonetizationBaseScreen::Show();
    // Replaces the notice that an earlier visit may have left.
    _noticeText->SetText(_promptFormat);
}

void ExperienceExampleScreen::Add(float amount) {
    // The sum is passed on without a range check: a value of 30 and an amount of -50 hand -20 to
    // the controller.
    _controller->SetCurrentValue(_controller->CurrentValue() + amount);
}

void ExperienceExampleScreen::OnLevelChanged(int oldLevel, int newLevel) {
    // The first level, which the controller takes when it is made, is no news.
    if (oldLevel < 0)
        return;
    // A drop changes only the text and plays no impact. Levels count from zero but are shown from
    // one, so falling from 2 to 1 reads as level 2.
    if (newLevel < oldLevel) {
        _noticeText->SetText(_levelDownFormat, FormatArgs{newLevel + 1});
        return;
    }
    _levelUpImpact.Impact();
    _noticeText->SetText(_levelUpFormat, FormatArgs{newLevel + 1});
}

void ExperienceExampleScreen::OnEmptied() {
    _noticeText->SetText(_emptiedFormat);
}

} // namespace examples
