/*
 * Applies a focus change to the targets the flags select and then tells the listeners. A call with
 * an unchanged state runs it all again, which RefreshFocused relies on.
 */
#include "framework/ui/scroll/scroll_child.h"

namespace framework {

void DefaultScrollChild::SwitchFocus(bool isFocused) {
    _isFocused = isFocused;
    if (_canvas) {
        if (HasFlag(_switchFocusType, SwitchFocusType::CanvasOverrideSorting))
            _canvas->SetOverrideSorting(isFocused);
        if (HasFlag(_switchFocusType, SwitchFocusType::CanvasSortingOrder))
            _canvas->SetSortingOrder(isFocused ? 1 : 0);
    }
    if (HasFlag(_switchFocusType, SwitchFocusType::GoSwitcher))
        _gameObjectsSwitcher.SwitchActivity(isFocused, false);
    if (HasFlag(_switchFocusType, SwitchFocusType::UiElementSwitcher) && _switchableUiElement)
        _switchableUiElement->SwitchActivity(isFocused);
    // Raised last, so listeners find the canvas and the objects already switched.
    OnSwitchFocusEvent.Raise(isFocused);
}

} // namespace framework
