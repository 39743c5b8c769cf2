// The views of the curve-driven cards: a panel that makes one view per card from the card's own template and keeps
// them in step with the manager, and the card view, which shows a model and passes presses on.
#pragma once

#include "engine/ui/controls.h"
#include "framework/economy/idle_progression/idle_progression_manager.h"
#include "framework/scene_kit/feedback/effects.h"
#include "framework/scene_kit/screen_component.h"
#include "framework/ui/screens/screen_component_caller.h"
#include "framework/ui/widgets/custom_layout.h"
#include "framework/ui/widgets/switchable_elements.h"
#include "framework/ui/widgets/text_universal.h"

namespace framework {

// Used in the order SetModel, Setup, then UpdateCard for each redraw; Clear ends its
// subscriptions.
class IdleProgressionUiElement : public Component {
public:
    virtual void Setup();
    virtual void Clear();
    virtual void ClickButton();
    virtual void UpdateCard();

    const Ref<IdleProgressionUiModel>& Model() const { return _model; }
    void SetModel(Ref<IdleProgressionUiModel> model) { _model = std::move(model); }

protected:
    // Creates the caller's components ahead of the Show in Setup and the Hide in Clear.
    void WhenCreated() override { _componentCaller.Create(); }

private:
    void SpawnEffect();

    Required<Button> _button;
    Required<TextUniversal> _headerText;
    Required<TextUniversal> _levelInfoText;
    // Parts held by a plain Ref may be left empty and are tested before use; the Required ones are
    // used without a test.
    Ref<TextUniversal> _valueText;
    std::vector<Required<TextUniversal>> _priceTexts;
    Ref<SwitchableUiElementBase> _adSwitcher;
    Ref<SwitchableUiElementBase> _maxSwitcher;
    Ref<SwitchableUiElementBase> _lockedSwitcher;
    std::vector<Required<CustomContentSizeFitter>> _contentSizeFitters;
    Ref<SwitchableUiImageElement> _iconSwitcher;
    Ref<SwitchableUiImageElement> _backgroundSwitcher;
    Ref<EffectSpawner> _upgradeEffect;
    ScreenComponentCaller _componentCaller;

    // Both flags are worked out in Setup, so an effect or value text assigned later is not noticed
    // until Setup runs again.
    bool _hasEffect = false;
    bool _hasValueText = false;
    // Empty until SetModel. UpdateCard and ClickButton do nothing without it, but Setup reads it
    // unchecked.
    Ref<IdleProgressionUiModel> _model;

    // Only the fields named here are described for reflection; the flags and the model are
    // run-time state.
    BOOST_DESCRIBE_CLASS(IdleProgressionUiElement, (Component), (), (),
                         (_button, _headerText, _levelInfoText, _valueText, _priceTexts, _adSwitcher, _maxSwitcher,
                          _lockedSwitcher, _contentSizeFitters, _iconSwitcher, _backgroundSwitcher, _upgradeEffect,
                          _componentCaller))
};

/// Follows the manager that its screen's show info hands it, from Initialize to Hide.
class IdleProgressionUiController : public Component, public IScreenComponent {
public:
    void Create() override {}
    void Initialize(const std::shared_ptr<ScreenBaseShowInfo>& info) override;
    void Show() override {}
    void Hide() override;
    virtual void TryCreateElements(const IdleProgressionModels& models);
    virtual void Setup(const IdleProgressionModels& models);

    IdleProgressionModels CorrectModels(const IdleProgressionModels& sourceModels) const;
    void Refresh();
    Ref<IdleProgressionUiElement> TryGetElement(IdleProgressionType type) const;
    const std::vector<Ref<IdleProgressionUiElement>>& Elements() const { return _elements; }

private:
    // Ignores the models in the event: each view redraws from the model it got in Setup, so a
    // newly made model object shows only after the next pairing.
    void ManagerRefreshed(const IdleProgressionModels&) { Refresh(); }

    Required<SceneObject> _elementsSpawnRoot;
    // The card types this panel shows; empty means no filter.
    std::vector<IdleProgressionType> _specificShowTypes;

    // In the order of the models that had a template, which is what Setup relies on when it pairs
    // by index.
    std::vector<Ref<IdleProgressionUiElement>> _elements;
    // Held for as long as the panel follows the manager that this info handed out.
    std::shared_ptr<ScreenBaseShowInfo> _showInfo;
    // Not owned, so the manager must outlive the time between Initialize and Hide.
    IIdleProgressionManager* _manager = nullptr;

    BOOST_DESCRIBE_CLASS(IdleProgressionUiController, (Component), (), (), (_elementsSpawnRoot, _specificShowTypes))
};

} // namespace framework
