// The timing meter's example: stop the arrow in the middle for the best multiplier of a reward.
#pragma once

#include "engine/ui/controls.h"
#include "examples/examples.h"
#include "framework/economy/timing/successful_action_ui_controller.h"
#include "framework/scene_kit/feedback/game_impact_info.h"
#include "framework/shell/examples/monetization_base_screen.h"
#include "framework/ui/widgets/text_universal.h"

namespace examples {

/// What a grade says, as a term with the reward as {0} and the multiplier as {1}.
struct TimingGradeText {
    SuccessfulActionType Grade = SuccessfulActionType::None;
    std::string Format;

    BOOST_DESCRIBE_CLASS(TimingGradeText, (), (Grade, Format), (), ())
};

class TimingExampleScreen : public MonetizationBaseScreen {
public:
    void Create() override;
    void Show() override;

private:
    void StopOrRestart();

    Required<SuccessfulActionUiController> _meter;
    Required<Button> _stopButton;
    Required<TextUniversal> _stopText, _resultText;
    /// Terms: the button while the arrow moves and once it stands; the prompt before a stop.
    std::string _stopFormat, _againFormat, _promptFormat;
    std::vector<TimingGradeText> _gradeTexts;
    int _baseReward = 10;
    GameImpactInfo _stopImpact;

    BOOST_DESCRIBE_CLASS(TimingExampleScreen, (MonetizationBaseScreen), (), (),
                         (_meter, _stopButton, _stopText, _resultText, _stopFormat, _againFormat, _promptFormat,
                          _gradeTexts, _baseReward, _stopImpact))
};

} // namespace examples
