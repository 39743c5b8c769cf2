// Which normalised position of a scroll view puts a point or an item in the middle of its viewport, and the routines
// that glide there.
#pragma once

#include "framework/ui/scroll/custom_scroll_rect.h"

namespace framework {

/// The view's content must lie directly in its viewport. A glide eases out over 1 / speed seconds of unscaled time.
class ScrollViewFocusFunctions {
public:
    /// The normalised position that puts `focusPoint`, measured from the content's bottom-left corner, in the middle
    /// of the viewport, clamped at the ends. An axis that cannot scroll keeps its current value.
    static Vector2 CalculateFocusedScrollPosition(CustomScrollRect& scrollView, Vector2 focusPoint);
    static Vector2 CalculateFocusedScrollPosition(CustomScrollRect& scrollView, const RectTransform& item);
    /// The item's centre, measured from the content's bottom-left corner, in the content's own units.
    static Vector2 CalculateScrollPosition(const CustomScrollRect& scrollView, const RectTransform& item);

    /// Jump there at once.
    static void FocusAtPoint(CustomScrollRect& scrollView, Vector2 focusPoint);
    static void FocusOnItem(CustomScrollRect& scrollView, const RectTransform& item);

    // The target is taken at the start. A routine ends early when the view or the item is gone.
    static Routine FocusAtPointCoroutine(Ref<CustomScrollRect> scrollView, Vector2 focusPoint, float speed,
                                         Action callback = {});
    static Routine FocusOnItemCoroutine(Ref<CustomScrollRect> scrollView, Ref<RectTransform> item, float speed,
                                        Action callback = {});
    static Routine LerpToScrollPositionCoroutine(Ref<CustomScrollRect> scrollView, Vector2 targetNormalizedPos,
                                                 float speed, Action callback = {});
};

} // namespace framework
