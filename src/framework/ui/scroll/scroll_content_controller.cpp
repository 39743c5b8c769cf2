/*
 * Keeps one item of a scroll view focused: whenever the view's value changes, the item whose
 * centred position lies nearest the current normalised position takes the focus. Showing the list
 * subscribes to the view and centres the default item; hiding it stops the snap and drops the
 * subscriptions. The start of a drag stops the snap routine and the end of a drag starts one,
 * which waits for the view to slow down and then glides to the item that is current by then.
 */
#include "framework/ui/scroll/scroll_content_controller.h"

#include "framework/ui/scroll/scroll_view_focus_functions.h"

namespace framework {

// The negated comparison also turns away NaN, which a plain test for 0 or less would let through.
void ScrollContentController::WhenLoaded() {
    // A glide that never advances would hold the view until the next drag.
    if (!(_focusSpeed > 0))
        throw ContentError("\"focusSpeed\" must be above 0");
}

void ScrollContentController::SetCurrentElementIndex(int index) {
    if (index == _currentElementIndex)
        return;
    // Checked before anything changes, so a refused index leaves the focus as it was. With three
    // items, -1 to 2 pass.
    if (index < -1 || index >= std::ssize(_children))
        throw std::out_of_range(fmt::format("there is no item {} of {}", index, _children.size()));
    // After a refresh the list may be shorter than the old index.
    if (_currentElementIndex >= 0 && _currentElementIndex < std::ssize(_children))
        if (const Ref<IScrollChild>& old = _children[_currentElementIndex])
            old->ScrollUnFocus();
    // Stored before ScrollFocus and the event, so a listener that asks for the current index gets
    // the new one.
    _currentElementIndex = index;
    if (index < 0)
        return;
    if (const Ref<IScrollChild>& current = _children[index]) {
        current->ScrollFocus();
        EventCurrentIndexChanged.Raise(current);
    }
}

void ScrollContentController::Show() {
    RebuildLayoutNow(*_scroll->Content());
    _scroll->OnBeginDragEvent.Add(this, &ScrollContentController::StopFocus);
    _scroll->OnEndDragEvent.Add(this, &ScrollContentController::StartFocus);
    _scroll->OnValueChanged().Add(this, [this](Vector2) { RefreshScroll(); });
    FullRefresh();
}

void ScrollContentController::Hide() {
    StopFocus();
    if (!_scroll)
        return;
    _scroll->OnBeginDragEvent.RemoveAll(this);
    _scroll->OnEndDragEvent.RemoveAll(this);
    _scroll->OnValueChanged().RemoveAll(this);
}

void ScrollContentController::FullRefresh() {
    _children = GetComponentsInChildren<IScrollChild>();
    for (const Ref<IScrollChild>& child : _children)
        child->ScrollUnFocus();
    // SetCurrentElementIndex returns early on an equal index. Without this reset, an item at the
    // same index as before would stay unfocused after the loop above.
    SetCurrentElementIndex(-1);
    _scroll->Rebuild(CanvasUpdate::Prelayout);
    _scroll->Rebuild(CanvasUpdate::PostLayout);
    RebuildLayoutNow(*_scroll->Content());
    // An index outside the list moves nothing; RefreshScroll then focuses the item nearest to
    // where the view already stands.
    FocusOnIndex(_customDefaultFocusIndex >= 0 ? _customDefaultFocusIndex : _defaultFocusIndex);
    RefreshScroll();
}

void ScrollContentController::FocusOnIndex(int index) {
    if (index >= 0 && index < std::ssize(_children))
        if (const Ref<RectTransform> rect = _children[index]->Rect())
            ScrollViewFocusFunctions::FocusOnItem(*_scroll, *rect);
}

void ScrollContentController::RefreshScroll() {
    const Vector2 position = _scroll->NormalizedPosition();
    int nearest = -1;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (int index = 0; index < std::ssize(_children); ++index) {
        const Ref<RectTransform> rect = _children[index] ? _children[index]->Rect() : nullptr;
        if (!rect)
            continue;
        const float distance =
            glm::distance(position, ScrollViewFocusFunctions::CalculateFocusedScrollPosition(*_scroll, *rect));
        // Strict, so the lower index wins a tie. Ties do occur near the edges, where the centred
        // positions of several items may all be clamped to 0 or to 1.
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = index;
        }
    }
    if (_shouldChangeScale)
        for (const Ref<IScrollChild>& child : _children)
            if (const Ref<RectTransform> rect = child ? child->Rect() : nullptr)
                rect->GetSceneObject().SetLocalScale(
                    Vector3(_scaleDispersion.Evaluate(glm::distance(rect->Position(), _scroll->Position()))));
    if (nearest >= 0)
        SetCurrentElementIndex(nearest);
}

void ScrollContentController::StartFocus() {
    // A finished snap still holds the handle, so a new one starts only after StopFocus has emptied
    // it.
    if (!_focusCoroutine)
        _focusCoroutine = StartRoutine(Focus());
}

void ScrollContentController::StopFocus() {
    if (_focusCoroutine)
        std::exchange(_focusCoroutine, std::nullopt)->Stop();
}

Routine ScrollContentController::Focus() {
    auto isWithinBorders = [this](float position) {
        return _focuserNormalizeBorders.x <= position && position <= _focuserNormalizeBorders.y;
    };
    // Strictly between the ends, the position is read again after the delay, since the view may
    // have moved meanwhile. With borders 0 and 1, a position of 0.4 waits, exactly 1 goes on
    // without the delay, and 1.1 gets no snap.
    if (const float position = _scroll->HorizontalNormalizedPosition(); position > 0 && position < 1) {
        co_await Wait::Seconds(_delayBeforeFocus);
        if (!isWithinBorders(_scroll->HorizontalNormalizedPosition()))
            co_return;
    } else if (!isWithinBorders(position)) {
        co_return;
    }
    while (glm::length(_scroll->Velocity()) > _maxVelocityForFocus)
        co_await Wait::NextFrame();
    // Looked up only after the waits, because RefreshScroll may have moved the focus while the
    // view coasted.
    if (_currentElementIndex < 0 || _currentElementIndex >= std::ssize(_children))
        co_return;
    co_await ScrollViewFocusFunctions::FocusOnItemCoroutine(_scroll, _children[_currentElementIndex]->Rect(),
                                                            _focusSpeed);
}

} // namespace framework
