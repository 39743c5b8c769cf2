// The ways to the two consent screens, as rows of the settings and as buttons of their own.
#pragma once

#include "framework/shell/settings/settings_exts.h"
#include "framework/ui/widgets/buttons.h"

namespace framework {

class SwitchableUiElementBase;

/// The countries in which the privacy rules apply.
class CountriesSettings : public Asset {
public:
    bool ContainsCountry(std::string_view country) const {
        return std::ranges::count(_countriesWithPrivacy, country) > 0;
    }

private:
    std::vector<std::string> _countriesWithPrivacy;

    BOOST_DESCRIBE_CLASS(CountriesSettings, (Asset), (), (), (_countriesWithPrivacy))
};

/// Opens the privacy screen.
class KorrinGdprCommonSettingsExt : public CommonSettingsExtBase {
public:
    /// True as the screen opens, and false once it has closed.
    static inline AppStatic<Event<bool>> OnSwitchGdprActivityEvent;

    bool State() const override { return true; }
    void Action() override;

private:
    BOOST_DESCRIBE_CLASS(KorrinGdprCommonSettingsExt, (CommonSettingsExtBase), (), (), ())
};

class KorrinGdprSettingsButton : public ButtonBase {
public:
    static inline AppStatic<Event<bool>> OnSwitchGdprActivityEvent;

protected:
    void Click() override;

private:
    BOOST_DESCRIBE_CLASS(KorrinGdprSettingsButton, (ButtonBase), (), (), ())
};

/// Opens the consent-management screen, and blocks input until it closes.
class KorrinCMPCommonSettingsExt : public CommonSettingsExtBase {
public:
    bool State() const override;
    void Action() override;

private:
    BOOST_DESCRIBE_CLASS(KorrinCMPCommonSettingsExt, (CommonSettingsExtBase), (), (), ())
};

class KorrinCMPSettingsButton : public ButtonBase {
public:
    void Show() override;

protected:
    void Click() override;

private:
    /// On only where the screen is offered.
    Required<SwitchableUiElementBase> _availableShowSwitcher;

    BOOST_DESCRIBE_CLASS(KorrinCMPSettingsButton, (ButtonBase), (), (), (_availableShowSwitcher))
};

} // namespace framework
