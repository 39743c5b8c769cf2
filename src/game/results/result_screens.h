// The screens that follow a level.
#pragma once

#include "engine/ui/controls.h"
#include "framework/shell/audio/audio_system_unit.h"
#include "framework/ui/screens/screen_base.h"
#include "game/results/result_widgets.h"

namespace game {

/// Shows a level's number, kills and rewards. Its button collects the rewards, offers the turn to an ad, and leaves.
class ResultScreenBase : public ScreenBase {
public:
    void Create() override;
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;

protected:
    void Hide() override;

private:
    void OnNextButtonClicked();
    void ExitStepInterstitial();
    void ExitStepFinal();
    void ReleaseInput();

    Required<Button> _nextButton;
    Required<AudioSystemUnit> _showSound;
    Required<ResultRewardUiController> _resultReward;
    Required<TextUniversal> _levelNumberText;

    int _tutorLevelsCount = 0;
    bool _isBlockingInput = false;

    BOOST_DESCRIBE_CLASS(ResultScreenBase, (ScreenBase), (), (),
                         (_nextButton, _showSound, _resultReward, _levelNumberText))
};

class WinScreen : public ResultScreenBase {
public:
    void Show() override;

private:
    static constexpr AnimatorId StarCountName{"StarCount"};

    Required<Animator> _starAnimator;
    /// Their pitch rises with every coin or brick that lands.
    Required<AudioSystemUnit> _mainCurrencyCollect, _buildCurrencyCollect;

    BOOST_DESCRIBE_CLASS(WinScreen, (ResultScreenBase), (), (),
                         (_starAnimator, _mainCurrencyCollect, _buildCurrencyCollect))
};

class LoseScreen : public ResultScreenBase {
public:
    void Show() override;

private:
    static constexpr AnimatorId StateName{"Health"};

    void Hide() override;

    Required<Animator> _characterAnimator;
    int _characterState = 0;

    BOOST_DESCRIBE_CLASS(LoseScreen, (ResultScreenBase), (), (), (_characterAnimator, _characterState))
};

} // namespace game
