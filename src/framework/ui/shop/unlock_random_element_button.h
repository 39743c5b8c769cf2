// The button of a shop section that pays a price for one random locked skin of that section; each purchase makes
// the next one dearer, and the count is saved per section.
#pragma once

#include "framework/economy/prices/spend_settings.h"
#include "framework/save/tolmira_save_data.h"
#include "framework/ui/widgets/buttons.h"
#include "framework/ui/widgets/switchable_ui_element_base.h"
#include "framework/ui/widgets/text_universal.h"
#include "framework/utils/safe_dictionary.h"

namespace framework {

class ShopSectionSaveData : public TolmiraSaveData {
public:
    /// Random unlocks bought, by section key.
    static inline AppStatic<SafeDictionary<std::string, int>> OpenedByButtonCount;

    BOOST_DESCRIBE_CLASS(ShopSectionSaveData, (), (OpenedByButtonCount), (), ())
};

class UnlockRandomElementButton : public ButtonBase {
public:
    Event<std::string> OnClicked;
    Event<> OnSpendSettingsRefresh;

    /// After the sections, which hand it its key first.
    float Order() const override { return 1; }
    void Create() override;
    void Refresh(int lockedButtonsCount);
    bool CanNotify();

    const std::string& SectionKey() const { return _sectionKey; }
    void SetSectionKey(std::string key) { _sectionKey = std::move(key); }
    const Ref<SpendSettingsBase>& SpendSettings() const { return _spendSettings; }

protected:
    void Click() override;

private:
    void WhenDestroyed() override;
    void SpendSettingsOnOnRefresh() { OnSpendSettingsRefresh.Raise(); }
    /// The count sets the price: sections that share one price asset must not pay another's.
    void ApplyMultiplier() const;

    Required<TextUniversal> _unlockRandomText;
    Ref<SwitchableUiElementBase> _switchable;
    Required<SpendSettingsBase> _spendSettings;
    bool _shouldNotify = true;

    std::string _sectionKey;
    int _lockedButtonsCount = 0;

    BOOST_DESCRIBE_CLASS(UnlockRandomElementButton, (ButtonBase), (), (),
                         (_unlockRandomText, _switchable, _spendSettings, _shouldNotify))
};

} // namespace framework
