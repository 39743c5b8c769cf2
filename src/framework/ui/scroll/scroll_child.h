// The items of a snapping list, and the stock one.
#pragma once

#include "engine/ui/canvas.h"
#include "framework/scene_kit/game_objects_switcher.h"
#include "framework/ui/widgets/switchable_ui_element_base.h"

namespace framework {

/// An item that a ScrollContentController finds below itself, centres and focuses.
class IScrollChild {
public:
    virtual ~IScrollChild() = default;
    virtual Ref<RectTransform> Rect() const = 0;
    virtual void ScrollFocus() = 0;
    virtual void ScrollUnFocus() = 0;
};

enum class SwitchFocusType {
    None = 0,
    CanvasOverrideSorting = 1,
    CanvasSortingOrder = 2,
    GoSwitcher = 4,
    UiElementSwitcher = 8
};
BOOST_DESCRIBE_ENUM(SwitchFocusType, None, CanvasOverrideSorting, CanvasSortingOrder, GoSwitcher, UiElementSwitcher)
void EnableFlags(SwitchFocusType);

/// On focus it can lift its canvas above its neighbours, and switch objects and an element on; the flags say which.
class DefaultScrollChild : public Component, public IScrollChild {
public:
    Event<bool> OnSwitchFocusEvent;

    Ref<RectTransform> Rect() const override { return _rect; }
    bool IsFocused() const { return _isFocused; }
    void ScrollFocus() override { SwitchFocus(true); }
    void ScrollUnFocus() override { SwitchFocus(false); }
    /// Applies the current state again.
    void RefreshFocused() { SwitchFocus(_isFocused); }

protected:
    virtual void SwitchFocus(bool isFocused);

private:
    Required<RectTransform> _rect;
    SwitchFocusType _switchFocusType = SwitchFocusType::None;
    GameObjectsSwitcher _gameObjectsSwitcher;
    Ref<SwitchableUiElementBase> _switchableUiElement;
    Ref<Canvas> _canvas;
    bool _isFocused = false;

    BOOST_DESCRIBE_CLASS(DefaultScrollChild, (Component), (), (),
                         (_rect, _switchFocusType, _gameObjectsSwitcher, _switchableUiElement, _canvas))
};

} // namespace framework
