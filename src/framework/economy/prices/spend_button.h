#pragma once

#include "engine/ui/image.h"
#include "framework/economy/prices/spend_settings.h"
#include "framework/ui/widgets/buttons.h"
#include "framework/ui/widgets/switchable_ui_element_base.h"
#include "framework/ui/widgets/text_universal.h"
#include "framework/values/values_list.h"

namespace framework {

/// Shows a price, and pays it when clicked.
class SpendButton : public ButtonBase {
public:
    /// The button's own vote in CanSpend.
    static constexpr const char* SpendKey = "spend";

    /// After a payment: before the button refreshes, and after.
    Event<> OnPreSuccess;
    Event<> OnSuccess;

    void Show() override;
    void Hide() override;
    virtual void Refresh();

    const Ref<SpendSettingsBase>& SpendSettings() const { return _spendSettings; }
    void SetSpendSettings(Ref<SpendSettingsBase> spendSettings);
    /// Stands in for the settings' own value until the button is hidden.
    void SetSpendValue(double value);
    void SetSpendInfo(const CommonSpendInfo& info);
    /// Votes that others may add to. They drive the switchable only, so it is up to that to stop clicks.
    BoolValuesList& CanSpend() { return _canSpend; }
    /// Pays without raising the button's events.
    void TrySpend(Callback<bool> callback);

protected:
    void Click() override;
    virtual void SuccessCallback();

private:
    void RefreshSwitch() { _switchable->SwitchActivity(_canSpend.Result()); }
    void FollowSettings();

    Required<TextUniversal> _spendText;
    Required<SwitchableUiElementBase> _switchable;
    Ref<SpendSettingsBase> _spendSettings;
    Ref<Image> _spendImage;

    bool _isShowed = false;
    bool _hasSpendValue = false;
    double _spendValue = 0;
    AndBoolValuesList _canSpend;
    Subscription _votes, _wayToPay;

    BOOST_DESCRIBE_CLASS(SpendButton, (ButtonBase), (), (), (_spendText, _switchable, _spendSettings, _spendImage))
};

} // namespace framework
