// The view of a fever meter: its fill, the ready look, the running fever and the look of no fevers left.
#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "framework/economy/fever/fever_mode_info.h"
#include "framework/scene_kit/screen_component.h"
#include "framework/ui/animation/dynamic_ui_element.h"
#include "framework/ui/widgets/switchable_ui_element_base.h"
#include "framework/ui/widgets/text_universal.h"

namespace framework {

/// Shows the running fever's countdown; content chooses how.
class FeverModeActivationUiImpl : public Object {
public:
    /// Follows the timer's ticks.
    virtual void Initialize(Ref<TimerBase> timer);
    virtual void Dispose();
    virtual void Refresh() {}

protected:
    /// Elapsed time over the whole, 1 for a fever of no length.
    float ElapsedShare() const;

    Ref<TimerBase> _timer;

private:
    void OnTick(float) { Refresh(); }

    BOOST_DESCRIBE_CLASS(FeverModeActivationUiImpl, (), (), (), ())
};

class FeverModeActivationUiNone : public FeverModeActivationUiImpl {
    BOOST_DESCRIBE_CLASS(FeverModeActivationUiNone, (FeverModeActivationUiImpl), (), (), ())
};

/// A bar that empties as the fever runs out, or fills when `from1To0` is off.
class FeverModeActivationUiBar : public FeverModeActivationUiImpl {
public:
    void Refresh() override;

private:
    bool _from1To0 = true;
    Required<Image> _barImage;

    BOOST_DESCRIBE_CLASS(FeverModeActivationUiBar, (FeverModeActivationUiImpl), (), (), (_from1To0, _barImage))
};

/// The seconds left, written with `numberFormat` into `textFormat`.
class FeverModeActivationUiTimeLeft : public FeverModeActivationUiImpl {
public:
    void Refresh() override;

private:
    Required<TextUniversal> _text;
    std::string _numberFormat = "F2";
    std::string _textFormat = "{0}";

    BOOST_DESCRIBE_CLASS(FeverModeActivationUiTimeLeft, (FeverModeActivationUiImpl), (), (),
                         (_text, _numberFormat, _textFormat))
};

class FeverModeUiElement : public Component {
public:
    /// Once, before the first Initialize.
    void CreateSetup();
    /// Follows the model and shows the state that it is in.
    void Initialize(Ref<FeverModeInfo> info);
    void Dispose();

    const Ref<FeverModeInfo>& Info() const { return _info; }

private:
    void OnProgressUpdated();
    void OnReadyToActivate();
    void OnActivated();
    void OnFinished();
    void OnActivationCountEmptied();
    /// A press while a fever runs or with none left does nothing.
    void ActivateClicked();
    void ShowProgress();

    Required<Image> _progressImage;
    /// On while a fever runs.
    Required<SwitchableUiElementBase> _activateSwitchable;
    /// The start and the end of a fever, played when both are given.
    Ref<DynamicUiElement> _activateDynamic, _activateHideDynamic;
    /// On while the meter is full and the fever waits to start.
    Required<SwitchableUiElementBase> _readyActivateSwitchable;
    /// On once no fever is left.
    Required<SwitchableUiElementBase> _emptySwitchable;
    Ref<Button> _activateButton;
    Owned<FeverModeActivationUiImpl> _activationImpl = MakeOwned<FeverModeActivationUiNone>();
    bool _hasActivationDynamic = false;
    Ref<FeverModeInfo> _info;

    BOOST_DESCRIBE_CLASS(FeverModeUiElement, (Component), (), (),
                         (_progressImage, _activateSwitchable, _activateDynamic, _activateHideDynamic,
                          _readyActivateSwitchable, _emptySwitchable, _activateButton, _activationImpl))
};

/// The meter as a part of a screen, fed by a show info that offers a model.
class FeverModeScreenUiElement : public FeverModeUiElement, public IScreenComponent {
public:
    void Create() override { CreateSetup(); }
    void Initialize(const std::shared_ptr<ScreenBaseShowInfo>& info) override;
    void Hide() override { Dispose(); }

    BOOST_DESCRIBE_CLASS(FeverModeScreenUiElement, (FeverModeUiElement), (), (), ())
};

} // namespace framework
