// The fever meter's example: a button fills the meter, time drains it, and a full meter starts a fever.
#pragma once

#include "engine/ui/controls.h"
#include "examples/examples.h"
#include "framework/economy/fever/fever_mode_info.h"
#include "framework/shell/examples/monetization_base_screen.h"
#include "framework/ui/screens/screen_infos.h"
#include "framework/ui/widgets/text_universal.h"

namespace examples {

/// Hands the screen's meter to the meter's view.
struct FeverExampleShowInfo : ScreenBaseShowInfo, IFeverModeScreenInfo {
    Ref<FeverModeInfo> feverModeInfo;

    Ref<FeverModeInfo> GetFeverModeInfo() const override { return feverModeInfo; }
    void SetFeverModeInfo(Ref<FeverModeInfo> info) override { feverModeInfo = std::move(info); }
};

/// Owns the meter and ticks it on game time. The fevers left are saved; once none are, a button refills them.
class FeverExampleScreen : public MonetizationBaseScreen {
public:
    void Create() override;
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;

    const Ref<FeverModeInfo> Model() const { return _model.Get(); }

private:
    void Update() override;
    void Charge();
    void Refill();
    void ShowCount();

    Required<FeverModeSettings> _settings;
    Required<Button> _chargeButton, _refillButton;
    /// A term with the fevers left as {0}.
    Required<TextUniversal> _countText;
    std::string _countFormat;
    Owned<FeverModeInfo> _model;

    BOOST_DESCRIBE_CLASS(FeverExampleScreen, (MonetizationBaseScreen), (), (),
                         (_settings, _chargeButton, _refillButton, _countText, _countFormat))
};

} // namespace examples
