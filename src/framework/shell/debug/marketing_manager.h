// The debug menu: a small button that can be dragged out of the way, and the panel of entries that it opens.
#pragma once

#include "engine/ui/canvas.h"
#include "framework/runtime/singleton.h"
#include "framework/shell/debug/entries.h"
#include "framework/shell/debug/marketing_builder.h"

namespace framework {

/// The opening button.
class MarketingMenuElement : public Component, public IDragHandler {
public:
    Event<> OnClicked;

    /// An invisible button still takes touches.
    void SwitchVisibility(bool isVisible) { _canvasGroup->SetAlpha(isVisible ? 1 : 0); }
    void SwitchActivity(bool isActive) { _canvas->SetActive(isActive); }

    // The end of a drag is not a click.
    void OnBeginDrag(const PointerPtr& /*pointer*/) override { _button->SetInteractable(false); }
    void OnDrag(const PointerPtr& pointer) override;
    void OnEndDrag(const PointerPtr& /*pointer*/) override { _button->SetInteractable(true); }

private:
    void WhenEnabled() override;
    void WhenDisabled() override { _button->OnClick.RemoveAll(this); }

    Required<Canvas> _canvas;
    Required<CanvasGroup> _canvasGroup;
    Required<RectTransform> _rectTransform;
    Required<Button> _button;

    BOOST_DESCRIBE_CLASS(MarketingMenuElement, (Component), (), (), (_canvas, _canvasGroup, _rectTransform, _button))
};

/// The panel.
class MarketingSettingsElement : public Component {
public:
    Event<> OnClose;

    void SwitchActivity(bool isActive) { _canvas->SetActive(isActive); }

private:
    void WhenEnabled() override;
    void WhenDisabled() override { _closeButton->OnClick.RemoveAll(this); }

    Required<Canvas> _canvas;
    Required<Button> _closeButton;

    BOOST_DESCRIBE_CLASS(MarketingSettingsElement, (Component), (), (), (_canvas, _closeButton))
};

/// Asking for the instance is what brings the menu into the game.
class MarketingManager : public SingletonMonoBehaviour<MarketingManager> {
public:
    void Initialize() override;

    /// Shows either the panel or the button.
    void SwitchSettingsActivity(bool isActive);
    void AddElement(std::shared_ptr<ElementBase> element);
    void RemoveElement(const std::shared_ptr<ElementBase>& element);

    Ref<MarketingMenuElement> GetMarketingMenuElement() const { return _marketingMenuElement; }
    Ref<MarketingBuilder> Builder() const { return _builder; }

private:
    Required<MarketingSettingsElement> _marketingSettingsElement;
    Required<SceneObject> _elementsRoot;
    Required<UiElementsContainer> _uiElementsContainer;
    Required<MarketingMenuElement> _marketingMenuElement;
    Required<MarketingBuilder> _builder;

    std::vector<std::shared_ptr<ElementBase>> _elements;

    BOOST_DESCRIBE_CLASS(MarketingManager, (Component), (), (),
                         (_marketingSettingsElement, _elementsRoot, _uiElementsContainer, _marketingMenuElement,
                          _builder))
};

} // namespace framework
