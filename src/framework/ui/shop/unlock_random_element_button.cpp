/*
 * Sells random unlocks at a price that follows a saved count. A click sets the price from the
 * count, asks the spend settings for payment and, on success, raises the count and then OnClicked
 * with the kind of unlock. The code picks no skin itself; it only announces the purchase.
 */
#include "framework/ui/shop/unlock_random_element_button.h"

#include "framework/economy/skins/skin_values.h"
#include "framework/save/tolmira_save.h"
#include "framework/state/game_container.h"

namespace framework {

void UnlockRandomElementButton::Create() {
    ButtonBase::Create();
    // The section key must be set by now, as it names both entries: a key "hats" reads
    // "hats_opened_by_button_count" from the legacy store, and a missing value becomes 0.
    if (TolmiraSave::Instance()->IsMigrationLaunch())
        (*ShopSectionSaveData::OpenedByButtonCount)[_sectionKey] =
            Service<LegacyStore>().Read<int>(_sectionKey + "_opened_by_button_count").value_or(0);
    _spendSettings->Implementation()->OnSpendImplRefresh.Remove(this,
                                                                &UnlockRandomElementButton::SpendSettingsOnOnRefresh);
    _spendSettings->Implementation()->OnSpendImplRefresh.Add(this,
                                                             &UnlockRandomElementButton::SpendSettingsOnOnRefresh);
}

void UnlockRandomElementButton::WhenDestroyed() {
    if (const Ref<ISpendImplementation>& implementation = _spendSettings->Implementation())
        implementation->OnSpendImplRefresh.Remove(this, &UnlockRandomElementButton::SpendSettingsOnOnRefresh);
}

void UnlockRandomElementButton::ApplyMultiplier() const {
    _spendSettings->SetSpendOffsetMultiplier(
        static_cast<float>(ShopSectionSaveData::OpenedByButtonCount->GetValueSave(_sectionKey, 0)));
}

void UnlockRandomElementButton::Refresh(int lockedButtonsCount) {
    _lockedButtonsCount = lockedButtonsCount;
    // Must come before Text and CanSpend below, which would otherwise answer for the multiplier
    // set last.
    ApplyMultiplier();
    _unlockRandomText->SetText(GameContainer::Instance()->GetTextsSettings()->UnlockRandomFormat,
                               FormatArgs{_spendSettings->Text()});
    if (_switchable)
        _switchable->SwitchActivity(_spendSettings->CanSpend() && lockedButtonsCount > 0);
}

bool UnlockRandomElementButton::CanNotify() {
    return _spendSettings->CanSpend() && _shouldNotify;
}

// Nothing is asked for when nothing is left to unlock: the payment would raise the price and grant nothing.
void UnlockRandomElementButton::Click() {
    ButtonBase::Click();
    if (_lockedButtonsCount <= 0)
        return;
    // Set again here because another section sharing these settings may have put in its own count
    // since the last Refresh.
    ApplyMultiplier();
    const auto paid = [this](bool isSuccess) {
        if (!isSuccess)
            return;
        // Counted before OnClicked, so a listener that calls Refresh gets the next price: a count
        // of 2 becomes 3 and the multiplier 3.0.
        ++(*ShopSectionSaveData::OpenedByButtonCount)[_sectionKey];
        const bool isAd = _spendSettings.As<SpendForAdSettings>() != nullptr;
        OnClicked.Raise(isAd ? AnalyticsKeys::Skins::UnlockSkinTypes::RandomAds
                             : AnalyticsKeys::Skins::UnlockSkinTypes::RandomCurrency);
    };
    _spendSettings->TrySpend({this, paid});
}

} // namespace framework
