// A fortune wheel of eight prizes, and the screen that spins it.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "examples/examples.h"
#include "framework/economy/wheel/base_wheel.h"
#include "framework/scene_kit/feedback/game_impact_info.h"
#include "framework/shell/examples/monetization_base_screen.h"
#include "framework/ui/widgets/text_universal.h"

namespace examples {

struct PrizeSliceConfiguration : BaseWheelSliceConfiguration {
    Ref<engine::Sprite> icon;
    Color color = Color::White();
    int amount = 0;
    /// A term with the amount as {0}, said when the wheel stops on the slice.
    std::string prize;

    BOOST_DESCRIBE_CLASS(PrizeSliceConfiguration, (BaseWheelSliceConfiguration), (icon, color, amount, prize), (), ())
};

class PrizeWheelConfiguration : public BaseWheelConfiguration<PrizeSliceConfiguration> {
    BOOST_DESCRIBE_CLASS(PrizeWheelConfiguration, (BaseWheelConfiguration<PrizeSliceConfiguration>), (), (), ())
};

/// A coloured wedge with the prize's picture and amount.
class PrizeWheelSlice : public BaseWheelSlice<PrizeSliceConfiguration> {
public:
    void Initialize(const PrizeSliceConfiguration& config, int wheelIndex) override;

private:
    Required<Image> _wedge, _icon;
    Required<TextUniversal> _amount;
    /// A term with the amount as {0}.
    std::string _amountFormat = "{0}";

    BOOST_DESCRIBE_CLASS(PrizeWheelSlice, (BaseWheelSlice<PrizeSliceConfiguration>), (), (),
                         (_wedge, _icon, _amount, _amountFormat))
};

using PrizeWheelBase = BaseWheel<PrizeWheelSlice, PrizeWheelConfiguration, PrizeSliceConfiguration>;

class PrizeWheel : public PrizeWheelBase {
public:
    /// With the slice that the wheel stopped on.
    Event<int> OnPrize;

private:
    void OnStoppedOnIndex(int index) override { OnPrize.Raise(index); }

    BOOST_DESCRIBE_CLASS(PrizeWheel, (PrizeWheelBase), (), (), ())
};

class WheelExampleScreen : public MonetizationBaseScreen {
public:
    void Create() override;
    void Show() override;

    const Ref<PrizeWheel>& Wheel() const { return _wheel; }

private:
    void Spin();
    void ShowPrize(int index);

    Required<PrizeWheel> _wheel;
    Required<Button> _spinButton;
    Required<TextUniversal> _resultText;
    /// Terms: before the first spin, and while the wheel turns.
    std::string _promptFormat, _spinningFormat;
    GameImpactInfo _spinImpact, _prizeImpact, _rarePrizeImpact;

    BOOST_DESCRIBE_CLASS(WheelExampleScreen, (MonetizationBaseScreen), (), (),
                         (_wheel, _spinButton, _resultText, _promptFormat, _spinningFormat, _spinImpact, _prizeImpact,
                          _rarePrizeImpact))
};

} // namespace examples
