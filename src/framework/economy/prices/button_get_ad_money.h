#pragma once

#include "framework/economy/currencies/currency_rewards.h"
#include "framework/ui/widgets/buttons.h"
#include "framework/ui/widgets/switchable_ui_element_base.h"

namespace framework {

/// Gives main money for a rewarded video.
class ButtonGetAdMoney : public ButtonBase {
public:
    void Show() override;

private:
    void Click() override;
    void FinishVideo(bool isWatched);
    void Refresh();

    Required<MainCurrencyRewardSO> _adReward;
    Required<TextUniversal> _adMoneyText;
    std::string _adPlacement = "get_money";
    Required<SwitchableUiElementBase> _switchable;
    /// Videos for each showing; 0 or less for no limit.
    int _availableCollectsCount = -1;
    int _moneyAmountNumbers = 3;

    int _leftCollectsCount = 0;

    BOOST_DESCRIBE_CLASS(ButtonGetAdMoney, (ButtonBase), (), (),
                         (_adReward, _adMoneyText, _adPlacement, _switchable, _availableCollectsCount,
                          _moneyAmountNumbers))
};

} // namespace framework
