// What the rows of the settings do: each extension reports an on/off state, and acts when its row is tapped.
#pragma once

#include "framework/framework.h"

namespace framework {

// The base of what a row can do. A subclass supplies the state and the action, and calls
// InvokeStateChange() itself once its action has changed the state.
class CommonSettingsExtBase : public Object {
public:
    // Carries the state as it is after the change.
    Event<bool> OnStateChanged;

    virtual bool State() const = 0;
    virtual void Action() = 0;

protected:
    // Reads State() at the moment of the call, so call it after the setting has changed, not
    // before.
    void InvokeStateChange() { OnStateChanged.Raise(State()); }

private:
    BOOST_DESCRIBE_CLASS(CommonSettingsExtBase, (), (), (), ())
};

class CommonSettingsElementConfig : public Asset {
public:
    // Valid once WhenLoaded() has passed, as that throws on an empty ext.
    CommonSettingsExtBase& Ext() const { return *_ext; }

    void WhenLoaded() override;

private:
    // The config owns its ext, so a reference from Ext() must not outlive the config.
    Owned<CommonSettingsExtBase> _ext;

    BOOST_DESCRIBE_CLASS(CommonSettingsElementConfig, (Asset), (), (), (_ext))
};

class MusicCommonSettingsExt : public CommonSettingsExtBase {
public:
    bool State() const override;
    void Action() override;

private:
    BOOST_DESCRIBE_CLASS(MusicCommonSettingsExt, (CommonSettingsExtBase), (), (), ())
};

class SoundCommonSettingsExt : public CommonSettingsExtBase {
public:
    bool State() const override;
    void Action() override;

private:
    BOOST_DESCRIBE_CLASS(SoundCommonSettingsExt, (CommonSettingsExtBase), (), (), ())
};

class TapticCommonSettingsExt : public CommonSettingsExtBase {
public:
    bool State() const override;
    void Action() override;

private:
    BOOST_DESCRIBE_CLASS(TapticCommonSettingsExt, (CommonSettingsExtBase), (), (), ())
};

/// Restores purchases.
class RestoreCommonSettingsExt : public CommonSettingsExtBase {
public:
    // There is nothing to toggle, so the row stands permanently at its on end.
    bool State() const override { return true; }
    void Action() override;

private:
    BOOST_DESCRIBE_CLASS(RestoreCommonSettingsExt, (CommonSettingsExtBase), (), (), ())
};

} // namespace framework
