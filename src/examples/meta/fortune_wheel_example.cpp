/*
 * Fills the wheel's slices and carries a spin from click to prize. Spin hides the button and
 * starts the wheel, whose OnPrize event leads to ShowPrize, which names the prize and brings the
 * button back. Show restores the resting look.
 */
#include "examples/meta/fortune_wheel_example.h"

namespace examples {

void PrizeWheelSlice::Initialize(const PrizeSliceConfiguration& config, int /*wheelIndex*/) {
    _wedge->SetColor(config.color);
    _icon->SetSprite(config.icon);
    _amount->SetText(_amountFormat, FormatArgs{config.amount});
}

void WheelExampleScreen::Create() {
    _wheel->Initialize(-1);
    _wheel->OnPrize.Add(this, &WheelExampleScreen::ShowPrize);
    _spinButton->OnClick.Add(this, &WheelExampleScreen::Spin);
    MonetizationBaseScreen::Create();
}

void WheelExampleScreen::Show() {
    MonetizationBaseScreen::Show();
    // During a spin the angle, text and button stay as they are. At rest the angle follows from
    // the slice: with a SliceAngle of 45, index 3 turns the wheel to 135 degrees about Z.
    if (!_wheel->IsSpinning()) {
        // A spin that a hide cut short leaves the wheel where it was.
        _wheel->GetSceneObject().SetLocalEulerAngles({0, 0, _wheel->SliceAngle * float(_wheel->CurrentSliceIndex)});
        _resultText->SetText(_promptFormat);
        _spinButton->GetSceneObject().SetActive(true);
    }
}

void WheelExampleScreen::Spin() {
    if (_wheel->IsSpinning())
        return;
    _spinImpact.Impact();
    // The wheel takes no second spin until it stops.
    _spinButton->GetSceneObject().SetActive(false);
    _resultText->SetText(_spinningFormat);
    // Started last, so that the button and the text are set before the wheel can report a prize.
    _wheel->StartSpin(-1);
}

void WheelExampleScreen::ShowPrize(int index) {
    // The index is used as it comes, so it has to lie within the slice configurations.
    const PrizeSliceConfiguration& prize = _wheel->Config().sliceConfigurations[index];
    (prize.exceptionalReward ? _rarePrizeImpact : _prizeImpact).Impact();
    _resultText->SetText(prize.prize, FormatArgs{prize.amount});
    _spinButton->GetSceneObject().SetActive(true);
}

} // namespace examples
