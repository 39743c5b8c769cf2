/*
 * Keeps a price text and a switch in step with a price asset, and pays that price on a click.
 * Refresh casts the button's own vote in _canSpend, whose event drives the switch. While shown,
 * the button also listens to the price's way to pay, so a change there runs Refresh again.
 */
#include "framework/economy/prices/spend_button.h"

namespace framework {

void SpendButton::Show() {
    ButtonBase::Show();
    _votes.Cancel();
    // Subscribed before FollowSettings, because the Refresh in there casts a vote that the switch
    // has to hear.
    _votes = _canSpend.OnValueRefreshed.Add(this, &SpendButton::RefreshSwitch);
    FollowSettings();
    _isShowed = true;
}

void SpendButton::Hide() {
    ButtonBase::Hide();
    _votes.Cancel();
    _wayToPay.Cancel();
    _isShowed = false;
    _hasSpendValue = false;
}

void SpendButton::Refresh() {
    if (!_spendSettings)
        return _canSpend.SetValue(SpendKey, false);

    if (!_hasSpendValue)
        _spendValue = _spendSettings->SpendValue();
    _spendText->SetText(_spendSettings->GetText(_spendValue));
    _canSpend.SetValue(SpendKey, _spendSettings->CanSpendValue(_spendValue));
}

void SpendButton::SetSpendSettings(Ref<SpendSettingsBase> spendSettings) {
    _spendSettings = std::move(spendSettings);
    if (_isShowed)
        FollowSettings();
}

void SpendButton::SetSpendValue(double value) {
    _spendValue = value;
    _hasSpendValue = true;
    Refresh();
}

void SpendButton::SetSpendInfo(const CommonSpendInfo& info) {
    if (info.Settings)
        SetSpendSettings(info.Settings);
    if (info.Sprite && _spendImage)
        _spendImage->SetSprite(info.Sprite);
    SetSpendValue(info.Value);
}

void SpendButton::TrySpend(Callback<bool> callback) {
    if (_spendSettings)
        _spendSettings->TrySpendValue(std::move(callback), _spendValue);
    else
        callback(false);
}

void SpendButton::Click() {
    ButtonBase::Click();
    const auto finish = [this](bool isPaid) {
        if (isPaid)
            SuccessCallback();
    };
    TrySpend({this, finish});
}

void SpendButton::SuccessCallback() {
    OnPreSuccess.Raise();
    Refresh();
    OnSuccess.Raise();
}

void SpendButton::FollowSettings() {
    // Drops the earlier way to pay first, so that settings swapped while the button is shown no
    // longer refresh it.
    _wayToPay.Cancel();
    Refresh();
    if (_spendSettings)
        _wayToPay = _spendSettings->Implementation()->OnSpendImplRefresh.Add(this, &SpendButton::Refresh);
}

} // namespace framework
