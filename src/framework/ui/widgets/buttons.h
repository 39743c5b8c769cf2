// Buttons that listen while their screen is shown.
#pragma once

#include "engine/ui/controls.h"
#include "framework/scene_kit/feedback/game_impact_info.h"
#include "framework/scene_kit/screen_component.h"
#include "framework/settings/settings_assets.h"

namespace framework {

// Click is the hook for subclasses: those below call the base version first, so listeners of
// OnClickedEvent run before the subclass's own effect. A subclass that skips the base call
// silences that event.
class ButtonBase : public Component, public IScreenComponent {
public:
    Event<> OnClickedEvent;

    /// By default, the one on the same object.
    const Ref<Button>& GetButton() const { return _button; }

    void Create() override { FindButton(); }
    // The removal names ButtonBase so that a subclass's own Hide does not run here. Without it a
    // second Show could make one press count twice.
    void Show() override {
        // A screen may be shown again without having been hidden.
        ButtonBase::Hide();
        _button->OnClick.Add(this, &ButtonBase::Click);
    }
    void Hide() override { _button->OnClick.Remove(this, &ButtonBase::Click); }

    /// Runs every listener of the engine's button.
    void SimulateButtonClick() const { _button->OnClick.Raise(); }
    // Runs this component's reaction alone, even while hidden, and leaves the button's other
    // listeners out.
    void SimulateThisClick() { Click(); }

    void WhenLoaded() override { FindButton(); }

protected:
    virtual void Click() { OnClickedEvent.Raise(); }

private:
    // A button that is already set is kept, so both Create and WhenLoaded may call this. The throw
    // spares Show and Hide a null check.
    void FindButton() {
        if (!_button)
            _button = GetComponent<Button>();
        if (!_button)
            throw ContentError("there is no Button to listen to");
    }

    Ref<Button> _button;

    BOOST_DESCRIBE_CLASS(ButtonBase, (Component), (), (), (_button))
};

// Holds its impact by value, whereas ImpactScriptableButton points to an asset that several
// buttons can share.
class ImpactButton : public ButtonBase {
public:
    void SetImpactInfo(GameImpactInfo impact) { _impact = std::move(impact); }

protected:
    void Click() override {
        ButtonBase::Click();
        _impact.Impact();
    }

private:
    GameImpactInfo _impact;

    BOOST_DESCRIBE_CLASS(ImpactButton, (ButtonBase), (), (), (_impact))
};

class ImpactScriptableButton : public ButtonBase {
public:
    void SetImpactInfo(Ref<ScriptableImpactInfo> impact) { _impact = impact; }

protected:
    void Click() override {
        ButtonBase::Click();
        _impact->Impact();
    }

private:
    Required<ScriptableImpactInfo> _impact;

    BOOST_DESCRIBE_CLASS(ImpactScriptableButton, (ButtonBase), (), (), (_impact))
};

class OpenUrlButton : public ButtonBase {
    void Click() override {
        ButtonBase::Click();
        _url->OpenLink();
    }

    Required<UrlConfig> _url;

    BOOST_DESCRIBE_CLASS(OpenUrlButton, (ButtonBase), (), (), (_url))
};

class TapticButton : public ButtonBase {
protected:
    void Click() override {
        ButtonBase::Click();
        (*GameImpactInfo::Vibrate)(_impactFeedbackType);
    }

private:
    ImpactFeedback _impactFeedbackType = ImpactFeedback::Medium;

    BOOST_DESCRIBE_CLASS(TapticButton, (ButtonBase), (), (), (_impactFeedbackType))
};

} // namespace framework
