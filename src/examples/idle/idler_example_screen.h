// The idler example: a patch of ground that pays coins for every tap and on a timer, and the upgrade cards that make
// each payment larger. Leaving the screen stops both incomes, as leaving a level would.
#pragma once

#include "examples/examples.h"
#include "framework/economy/idle_progression/idler_level_controllers.h"
#include "framework/shell/examples/monetization_base_screen.h"
#include "framework/ui/widgets/text_universal.h"

namespace examples {

/// Hands the upgrade cards' panel the progression manager.
class IdlerExampleShowInfo : public ScreenBaseShowInfo, public IIdleProgressionUiShowInfo {
public:
    IIdleProgressionManager* ProgressionManager() const override { return &*IdleProgressionManager::Instance(); }
};

class IdlerExampleScreen : public MonetizationBaseScreen {
public:
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;

    const Ref<CommonIdlerLevelInputController>& InputController() const { return _inputController; }
    const Ref<CommonIdlerLevelAddMoneyController>& MoneyController() const { return _moneyController; }

protected:
    void Hide() override;

private:
    void Update() override;

    Required<CommonIdlerLevelInputController> _inputController;
    Required<CommonIdlerLevelAddMoneyController> _moneyController;
    Required<TextUniversal> _coinsText;
    bool _isPlaying = false;
    double _shownCoins = -1;

    BOOST_DESCRIBE_CLASS(IdlerExampleScreen, (MonetizationBaseScreen), (), (),
                         (_inputController, _moneyController, _coinsText))
};

/// Offers the money earned while the player was away as soon as the example scene starts.
class OfflineRewardStarter : public Component {
protected:
    void WhenCreated() override;

    BOOST_DESCRIBE_CLASS(OfflineRewardStarter, (Component), (), (), ())
};

} // namespace examples
