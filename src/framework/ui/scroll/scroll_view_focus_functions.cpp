/*
 * Works out the normalised scroll position that brings a point or an item to the middle of the
 * view, and moves the view there at once or in an eased glide. An item is first reduced to a point
 * measured from the content's minimum corner, so both kinds of target share one formula. The
 * routines fix their target when they start, so an item that moves during the glide is not
 * followed.
 */
#include "framework/ui/scroll/scroll_view_focus_functions.h"

namespace framework {

Vector2 ScrollViewFocusFunctions::CalculateFocusedScrollPosition(CustomScrollRect& scrollView, Vector2 focusPoint) {
    Vector2 position = scrollView.NormalizedPosition();
    const RectTransform& content = *scrollView.Content();
    const Vector2 scale = content.GetSceneObject().LocalScale();
    const Vector2 contentSize = content.Size() * scale;
    const RectTransform* viewport = content.ParentRect();
    const Vector2 viewSize = viewport ? viewport->Size() : Vector2();
    const bool axes[] = {scrollView.Horizontal(), scrollView.Vertical()};
    // An axis that is switched off, or on which the content fits the view, keeps its current
    // value; this also keeps the divisor above 0. At scale 1, with content 1000 wide and a view
    // 200 wide, a point at 500 gives (500 - 100) / 800 = 0.5. A point at 50 gives -0.0625, clamped
    // to 0, so it cannot reach the middle.
    for (int axis : {0, 1})
        if (axes[axis] && viewSize[axis] < contentSize[axis])
            position[axis] = Clamp01((focusPoint[axis] * scale[axis] - viewSize[axis] * 0.5f) /
                                     (contentSize[axis] - viewSize[axis]));
    return position;
}

Vector2 ScrollViewFocusFunctions::CalculateFocusedScrollPosition(CustomScrollRect& scrollView,
                                                                 const RectTransform& item) {
    return CalculateFocusedScrollPosition(scrollView, CalculateScrollPosition(scrollView, item));
}

Vector2 ScrollViewFocusFunctions::CalculateScrollPosition(const CustomScrollRect& scrollView,
                                                          const RectTransform& item) {
    const RectTransform& content = *scrollView.Content();
    const Vector3 world = item.GetSceneObject().TransformPoint({item.GetRect().Center(), 0});
    const Vector2 local = content.GetSceneObject().InverseTransformPoint(world);
    // Local points count from the pivot, and this shifts them to count from the minimum corner:
    // with width 1000 and pivot 0.5, -300 becomes 200. The result is in unscaled content units;
    // the caller's formula applies the scale.
    return local + content.Size() * content.Pivot();
}

void ScrollViewFocusFunctions::FocusAtPoint(CustomScrollRect& scrollView, Vector2 focusPoint) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

void ScrollViewFocusFunctions::FocusOnItem(CustomScrollRect& scrollView, const RectTransform& item) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

Routine ScrollViewFocusFunctions::FocusAtPointCoroutine(Ref<CustomScrollRect> scrollView, Vector2 focusPoint,
                                                        float speed, Action callback) {
    const Vector2 target = CalculateFocusedScrollPosition(*scrollView, focusPoint);
    co_await LerpToScrollPositionCoroutine(scrollView, target, speed, std::move(callback));
}

Routine ScrollViewFocusFunctions::FocusOnItemCoroutine(Ref<CustomScrollRect> scrollView, Ref<RectTransform> item,
                                                       float speed, Action callback) {
    // Without a rectangle the routine ends quietly, and the callback is not run.
    if (!item)
        co_return;
    const Vector2 target = CalculateFocusedScrollPosition(*scrollView, *item);
    co_await LerpToScrollPositionCoroutine(scrollView, target, speed, std::move(callback));
}

Routine ScrollViewFocusFunctions::LerpToScrollPositionCoroutine(Ref<CustomScrollRect> scrollView,
                                                                Vector2 targetNormalizedPos, float speed,
                                                                Action callback) {
    const Vector2 initial = scrollView->NormalizedPosition();
    float progress = 0;
    scrollView->SetNormalizedPosition(initial);
    co_await Wait::NextFrame();
    // Tested again after each wait, so the glide ends without its callback once the view is gone.
    while (scrollView) {
        progress += speed * Time::UnscaledDelta();
        // Progress is the share of the glide's time, so speed 2 takes about half a second. The
        // last step sets the target itself, which leaves no rounding error.
        if (progress >= 1) {
            scrollView->SetNormalizedPosition(targetNormalizedPos);
            if (callback)
                callback();
            co_return;
        }
        // Starts fast and slows towards the target: at progress 0.5 the view has covered 0.75 of
        // the way.
        const float eased = 1 - (1 - progress) * (1 - progress);
        scrollView->SetNormalizedPosition(initial + (targetNormalizedPos - initial) * eased);
        co_await Wait::NextFrame();
    }
}

} // namespace framework
