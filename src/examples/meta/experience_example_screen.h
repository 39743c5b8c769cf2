// The experience bar: buttons give or take experience, and the bar rolls over the levels that a change crosses.
#pragma once

#include "engine/ui/controls.h"
#include "examples/examples.h"
#include "framework/economy/progression/common_progression_controller.h"
#include "framework/scene_kit/feedback/game_impact_info.h"
#include "framework/shell/examples/monetization_base_screen.h"
#include "framework/ui/screens/screen_infos.h"
#include "framework/ui/widgets/text_universal.h"

namespace examples {

struct ExperienceExampleShowInfo : ScreenBaseShowInfo, IProgressionScreenShowInfo {
    Ref<CommonProgressionController> controller;

    Ref<CommonProgressionController> GetProgressionController() const override { return controller; }
    void SetProgressionController(Ref<CommonProgressionController> value) override { controller = value; }
};

/// A button that adds experience, or takes it away.
struct ExperienceExampleButton {
    Required<Button> Button;
    float Amount = 0;

    BOOST_DESCRIBE_CLASS(ExperienceExampleButton, (), (Button, Amount), (), ())
};

class ExperienceExampleScreen : public MonetizationBaseScreen {
public:
    void Create() override;
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;

    const Ref<CommonProgressionController> Controller() const { return _controller.Get(); }

private:
    void Add(float amount);
    void OnLevelChanged(int oldLevel, int newLevel);
    void OnEmptied();

    Required<CommonProgressionSettings> _settings;
    std::vector<ExperienceExampleButton> _buttons;
    Required<Button> _resetButton;
    Required<TextUniversal> _noticeText;
    /// Terms: the prompt, a higher and a lower level as {0}, and the return to the start.
    std::string _promptFormat, _levelUpFormat, _levelDownFormat, _emptiedFormat;
    GameImpactInfo _levelUpImpact;
    Owned<CommonProgressionController> _controller;

    BOOST_DESCRIBE_CLASS(ExperienceExampleScreen, (MonetizationBaseScreen), (), (),
                         (_settings, _buttons, _resetButton, _noticeText, _promptFormat, _levelUpFormat,
                          _levelDownFormat, _emptiedFormat, _levelUpImpact))
};

} // namespace examples
