/*
 * Moves a content rectangle within a view by drag, wheel, scrollbar or code, and lets it glide or
 * spring back afterwards. Input moves the content at once; LateUpdate then applies inertia and
 * elasticity, refreshes the scrollbars and reports the change. The arithmetic rests on _viewBounds
 * and _contentBounds, both in the view's local space, so UpdateBounds has to run after a move and
 * before they are read. The layout pass enters through Rebuild, SetLayoutHorizontal and
 * SetLayoutVertical, which use the scrollbar data cached in the Prelayout phase.
 */
#include "framework/ui/scroll/custom_scroll_rect.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"

namespace framework {

namespace {

// Compared with squared lengths, so it stands for a distance of about 0.00001.
constexpr float Tiny = 1e-10f;

float SquaredLength(Vector2 vector) {
    return glm::dot(vector, vector);
}

bool IsSame(const Bounds& a, const Bounds& b) {
    return glm::dot(a.center - b.center, a.center - b.center) < Tiny &&
           glm::dot(a.size - b.size, a.size - b.size) < Tiny;
}

/// Equal but for the rounding of a float.
bool Approximately(float a, float b) {
    // The tolerance grows with the values: around 1000 it is about 0.001. Against 0 it is a
    // millionth of the other value, so there only zero itself, or next to it, matches.
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::abs(b - a) < tolerance;
}

// Turns the distance pulled past an edge into the distance shown, which grows ever more slowly and
// stays below `viewSize`. With a pull of 100, a multiplier of 0.5 and a view of 200, the ratio is
// 0.25 and the result (1 - 1 / 1.25) * 200 = 40. The sign of the pull is kept.
float RubberDelta(float overStretching, float stretchingMultiplier, float viewSize) {
    const float stretch = (1 - 1 / (std::abs(overStretching) * stretchingMultiplier / viewSize + 1)) * viewSize;
    return overStretching < 0 ? -stretch : stretch;
}

/// A critically damped spring's step from `current` towards `target`, which it never passes.
float SpringStep(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps the division below from meeting a zero time.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Compares two truths: whether the target lay above the start, and whether the result lies
    // above the target. Going from 0 to 10 with a result of 11 both hold, so the step ends on 10
    // and the speed is dropped.
    if (target - current > 0 == result > target) {
        result = target;
        velocity = 0;
    }
    return result;
}

bool IsChildOf(const RectTransform* rect, const SceneObject& parent) {
    return rect && rect->GetSceneObject().Parent().Get() == &parent;
}

} // namespace

void CustomScrollRect::SetViewport(Ref<RectTransform> viewport) {
    _viewport = std::move(viewport);
    SetDirtyCaching();
}

void CustomScrollRect::SetHorizontalScrollbar(Ref<Scrollbar> scrollbar) {
    ReplaceScrollbar(_horizontalScrollbar, std::move(scrollbar), AxisX);
}

void CustomScrollRect::SetVerticalScrollbar(Ref<Scrollbar> scrollbar) {
    ReplaceScrollbar(_verticalScrollbar, std::move(scrollbar), AxisY);
}

// The old scrollbar is released before the slot is overwritten, or it would go on moving the
// content. While the view is inactive the new one is only stored, and WhenEnabled starts listening
// to it.
void CustomScrollRect::ReplaceScrollbar(Ref<Scrollbar>& slot, Ref<Scrollbar> scrollbar, int axis) {
    StopListening(slot);
    slot = std::move(scrollbar);
    if (IsActive())
        Listen(slot, axis);
    SetDirtyCaching();
}

void CustomScrollRect::SetHorizontalScrollbarVisibility(ScrollbarVisibility visibility) {
    _horizontalScrollbarVisibility = visibility;
    SetDirtyCaching();
}

void CustomScrollRect::SetVerticalScrollbarVisibility(ScrollbarVisibility visibility) {
    _verticalScrollbarVisibility = visibility;
    SetDirtyCaching();
}

void CustomScrollRect::SetHorizontalScrollbarSpacing(float spacing) {
    _horizontalScrollbarSpacing = spacing;
    // Spacing is read afresh during layout and is not part of the cached data, so marking the
    // layout is enough.
    SetDirty();
}

void CustomScrollRect::SetVerticalScrollbarSpacing(float spacing) {
    _verticalScrollbarSpacing = spacing;
    SetDirty();
}

void CustomScrollRect::SetIsDragging(bool isDragging) {
    // The new state is stored before the event is raised, so handlers see it, and setting the same
    // state twice raises nothing.
    if (std::exchange(_dragging, isDragging) != isDragging)
        OnDragStateChangedEvent.Raise(isDragging);
}

void CustomScrollRect::WhenCreated() {
    UiComponent::WhenCreated();
    GetRectTransform().OnResized.Add(this, &CustomScrollRect::OnRectTransformDimensionsChange);
}

void CustomScrollRect::WhenEnabled() {
    Listen(_horizontalScrollbar, AxisX);
    Listen(_verticalScrollbar, AxisY);
    RegisterForLayoutRebuild(*this);
    SetDirty();
}

void CustomScrollRect::WhenDisabled() {
    UnregisterFromLayoutRebuild(*this);
    StopListening(_horizontalScrollbar);
    StopListening(_verticalScrollbar);
    // Makes the next EnsureLayoutHasRebuilt force a layout, since sizes may change while the view
    // is disabled.
    _hasRebuiltLayout = false;
    _velocity = {};
    // A drag that the view no longer hears would otherwise hold off the spring and the next drag.
    SetIsDragging(false);
    // Called directly, because SetDirty does nothing once the component is inactive.
    MarkLayoutDirty(GetRectTransform());
}

void CustomScrollRect::OnRectTransformDimensionsChange() {
    SetDirty();
}

void CustomScrollRect::Listen(const Ref<Scrollbar>& scrollbar, int axis) {
    if (!scrollbar)
        return;
    // Removing first keeps a scrollbar that is already heard from being subscribed twice.
    StopListening(scrollbar);
    if (axis == AxisX)
        scrollbar->OnValueChanged.Add(this, &CustomScrollRect::SetHorizontalNormalizedPosition);
    else
        scrollbar->OnValueChanged.Add(this, &CustomScrollRect::SetVerticalNormalizedPosition);
}

// Removes the handlers of both axes, so the caller need not know which one the scrollbar served.
void CustomScrollRect::StopListening(const Ref<Scrollbar>& scrollbar) {
    if (!scrollbar)
        return;
    scrollbar->OnValueChanged.Remove(this, &CustomScrollRect::SetHorizontalNormalizedPosition);
    scrollbar->OnValueChanged.Remove(this, &CustomScrollRect::SetVerticalNormalizedPosition);
}

void CustomScrollRect::SetDirty() const {
    if (IsActive())
        MarkLayoutDirty(GetRectTransform());
}

// Beyond what SetDirty does, this registers for Rebuild, whose Prelayout phase refreshes the
// cached scrollbar rectangles and expand flags. Use it when a scrollbar, its visibility or the
// viewport changes.
void CustomScrollRect::SetDirtyCaching() {
    if (!IsActive())
        return;
    RegisterForLayoutRebuild(*this);
    MarkLayoutDirty(GetRectTransform());
}

void CustomScrollRect::EnsureLayoutHasRebuilt() {
    // A layout cannot be forced from inside one, so during a rebuild the caller works with the
    // sizes as they are.
    if (_hasRebuiltLayout || IsRebuildingLayout())
        return;
    RegisterForLayoutRebuild(*this);
    ForceLayoutUpdate();
}

// Prelayout fills the cache that SetLayoutHorizontal reads later in the same pass. PostLayout
// takes the final sizes, and stores them as the previous ones too, so that LateUpdate does not
// report a change of layout as scrolling.
void CustomScrollRect::Rebuild(CanvasUpdate phase) {
    if (phase == CanvasUpdate::Prelayout)
        UpdateCachedData();
    if (phase == CanvasUpdate::PostLayout) {
        UpdateBounds();
        UpdateScrollbars({});
        UpdatePrevData();
        _hasRebuiltLayout = true;
    }
}

void CustomScrollRect::UpdateCachedData() {
    const SceneObject& own = GetSceneObject();
    _horizontalScrollbarRect = _horizontalScrollbar ? &_horizontalScrollbar->GetRectTransform() : nullptr;
    _verticalScrollbarRect = _verticalScrollbar ? &_verticalScrollbar->GetRectTransform() : nullptr;
    // The viewport can only be made room in when it and the scrollbars all lie directly below this object.
    const bool allAreChildren = IsChildOf(&ViewRect(), own) &&
                                (!_horizontalScrollbarRect || IsChildOf(_horizontalScrollbarRect.Get(), own)) &&
                                (!_verticalScrollbarRect || IsChildOf(_verticalScrollbarRect.Get(), own));
    _hSliderExpand = allAreChildren && _horizontalScrollbarRect &&
                     _horizontalScrollbarVisibility == ScrollbarVisibility::AutoHideAndExpandViewport;
    _vSliderExpand = allAreChildren && _verticalScrollbarRect &&
                     _verticalScrollbarVisibility == ScrollbarVisibility::AutoHideAndExpandViewport;
    _hSliderHeight = _horizontalScrollbarRect ? _horizontalScrollbarRect->Size().y : 0;
    _vSliderWidth = _verticalScrollbarRect ? _verticalScrollbarRect->Size().x : 0;
}

Bounds CustomScrollRect::OwnViewBounds() const {
    const Rect rect = ViewRect().GetRect();
    return {{rect.Center(), 0}, {rect.Size(), 0}};
}

Bounds CustomScrollRect::GetBounds() const {
    if (!_content)
        return {};
    const SceneObject& view = ViewRect().GetSceneObject();
    Vector3 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    // The corners go through world space into the view's space, so a scaled or rotated content is
    // measured by the upright box around it.
    for (const Vector3& corner : _content->WorldCorners()) {
        const Vector3 local = view.InverseTransformPoint(corner);
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    return {(min + max) / 2.0f, max - min};
}

void CustomScrollRect::UpdateBounds() {
    _viewBounds = OwnViewBounds();
    _contentBounds = GetBounds();
    if (!_content)
        return;
    // A content smaller than the view counts as large as it, grown away from its pivot's side.
    const Vector2 pivot = _content->Pivot();
    // With a view of 300, a content of 200 and a pivot of 1, the excess is 100: the centre moves
    // down by 50 and the size becomes 300, so the upper edge stays in place. A pivot of 0.5 grows
    // both sides alike.
    for (int axis : {AxisX, AxisY}) {
        const float excess = _viewBounds.size[axis] - _contentBounds.size[axis];
        if (excess > 0) {
            _contentBounds.center[axis] -= excess * (pivot[axis] - 0.5f);
            _contentBounds.size[axis] = _viewBounds.size[axis];
        }
    }
}

// Gives the correction that closes a gap between the view's edge and the content, once the content
// has moved by `delta`. For a view from 0 to 300 and a content from 20 to 520 it is -20 on x. It
// is zero when no gap shows, on an axis that does not scroll, and for unrestricted movement.
Vector2 CustomScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted)
        return offset;
    const Vector2 min = Vector2(_contentBounds.Min()) + delta, max = Vector2(_contentBounds.Max()) + delta;
    const Vector2 viewMin = _viewBounds.Min(), viewMax = _viewBounds.Max();
    if (_horizontal) {
        if (min.x > viewMin.x)
            offset.x = viewMin.x - min.x;
        else if (max.x < viewMax.x)
            offset.x = viewMax.x - max.x;
    }
    if (_vertical) {
        if (max.y < viewMax.y)
            offset.y = viewMax.y - max.y;
        else if (min.y > viewMin.y)
            offset.y = viewMin.y - min.y;
    }
    return offset;
}

void CustomScrollRect::SetContentAnchoredPosition(Vector2 position) {
    const Vector2 current = _content->AnchoredPosition();
    // An axis that does not scroll keeps its place whatever the caller asks for.
    if (!_horizontal)
        position.x = current.x;
    if (!_vertical)
        position.y = current.y;
    if (SquaredLength(position - current) < Tiny)
        return;
    _content->SetAnchoredPosition(position);
    // The bounds follow the move at once, so that a later CalculateOffset does not work from the
    // old place.
    UpdateBounds();
}

std::optional<Vector2> CustomScrollRect::ViewLocal(Vector2 screen) const {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (!canvas)
        return std::nullopt;
    return canvas->ScreenToLocal(screen, ViewRect().GetSceneObject());
}

void CustomScrollRect::OnInitializePotentialDrag(const ScrollPointerEvent& event) {
    if (event.button == ScrollPointerEvent::Button::Left)
        _velocity = {};
}

void CustomScrollRect::OnBeginDrag(const ScrollPointerEvent& event) {
    // A drag in progress keeps its pointer; a second one cannot take over until it ends.
    if (event.button != ScrollPointerEvent::Button::Left || !IsActive() || _dragging)
        return;
    _currentPointerId = event.pointerId;
    UpdateBounds();
    // The starting points of pointer and content are kept for the whole drag. OnDrag works from
    // them rather than from the last step, so neither rounding nor the rubber effect adds up.
    _pointerStartLocalCursor = ViewLocal(event.position).value_or(Vector2());
    _contentStartPosition = _content->AnchoredPosition();
    SetIsDragging(true);
    OnBeginDragEvent.Raise();
}

void CustomScrollRect::OnDrag(const ScrollPointerEvent& event) {
    if (event.button != ScrollPointerEvent::Button::Left || !IsActive() || event.pointerId != _currentPointerId)
        return;
    const std::optional<Vector2> local = ViewLocal(event.position);
    if (!local)
        return;
    UpdateBounds();
    Vector2 position = _contentStartPosition + (*local - _pointerStartLocalCursor);
    // The bounds describe the content where it is now, so the offset is asked for the way from
    // there to the wanted position.
    const Vector2 offset = CalculateOffset(position - _content->AnchoredPosition());
    position += offset;
    // Adding the offset has put the content exactly at the edge. Elastic movement then gives back
    // a part of the pull: 100 too far shows as 40 with a view of 200 and a multiplier of 0.5.
    if (_movementType == MovementType::Elastic)
        for (int axis : {AxisX, AxisY})
            if (offset[axis] != 0)
                position[axis] -= RubberDelta(offset[axis], _stretchingMultiplier, _viewBounds.size[axis]);
    SetContentAnchoredPosition(position);
    OnDragEvent.Raise();
    OnPositionChangeEvent.Raise();
}

void CustomScrollRect::OnEndDrag(const ScrollPointerEvent& event) {
    if (event.button != ScrollPointerEvent::Button::Left || event.pointerId != _currentPointerId)
        return;
    SetIsDragging(false);
    OnEndDragEvent.Raise();
}

void CustomScrollRect::OnScroll(Vector2 notches) {
    OnScroll(ScrollPointerEvent{.position = Service<Input>().MousePosition(), .scrollDelta = notches});
}

void CustomScrollRect::OnScroll(const ScrollPointerEvent& event) {
    // In full-screen mode ScrollFullScreen feeds ProcessScroll itself, so events that arrive here
    // are left out.
    if (!_fullScreenScroll)
        ProcessScroll(event);
}

void CustomScrollRect::ProcessScroll(const ScrollPointerEvent& event) {
    if (!IsActive())
        return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const Vector2 wheel = event.scrollDelta;
    // The y of the wheel is turned round: a positive notch moves the content down and brings its
    // upper part into view.
    Vector2 delta(wheel.x, -wheel.y);
    // A view with one axis follows the stronger part of the wheel. When only vertical, a wheel of
    // (3, 1) gives a y of 3; when only horizontal, (1, 3) gives an x of -3.
    if (_vertical && !_horizontal) {
        if (std::abs(wheel.x) > std::abs(wheel.y))
            delta.y = wheel.x;
        delta.x = 0;
    }
    if (_horizontal && !_vertical) {
        if (std::abs(wheel.y) > std::abs(wheel.x))
            delta.x = -wheel.y;
        delta.y = 0;
    }
    const Vector2 anchored = _content->AnchoredPosition();
    Vector2 position = anchored + delta * _scrollSensitivity;
    // Only clamped movement is stopped at the edge here. An elastic content may pass it, and the
    // spring in LateUpdate brings it back.
    if (_movementType == MovementType::Clamped)
        position += CalculateOffset(position - anchored);
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void CustomScrollRect::Update() {
    if (_fullScreenScroll)
        ScrollFullScreen();
}

void CustomScrollRect::ScrollFullScreen() {
    const Input& input = Service<Input>();
    const Vector3 pointer(input.MousePosition(), 0);
    Vector2 delta;
    // The delta stays zero in the frame of the press, because the last stored position belongs to
    // the pointer before it went down. A drag starts only in the left part of the screen, whose
    // share of the width is HackHorizontalArea.
    if (input.WentDownThisFrame()) {
        if (pointer.x < HackHorizontalArea * static_cast<float>(Screen::Width()) && !_dragging)
            SetIsDragging(true);
    } else {
        // Old minus new, because ProcessScroll turns y round again: a pointer that rises by 10
        // gives -10, and the content rises with it.
        delta = Vector2(_oldMousePos - pointer);
    }
    if (input.IsButtonHeld() && _dragging)
        ProcessScroll(ScrollPointerEvent{.position = pointer, .scrollDelta = delta});
    // Stored in every frame, dragging or not, so the next delta covers one frame only.
    _oldMousePos = pointer;
    if (input.WentUpThisFrame() && _dragging)
        SetIsDragging(false);
}

void CustomScrollRect::LateUpdate() {
    if (!_content)
        return;
    EnsureLayoutHasRebuilt();
    UpdateScrollbarVisibility();
    UpdateBounds();
    const float deltaTime = Time::UnscaledDelta();
    Vector2 offset = CalculateOffset({});

    // While a drag lasts, OnDrag or ProcessScroll places the content, and neither spring nor glide
    // may work against it.
    if (!_dragging && (SquaredLength(offset) >= Tiny || SquaredLength(_velocity) >= Tiny)) {
        const Vector2 anchored = _content->AnchoredPosition();
        Vector2 position = anchored;
        for (int axis : {AxisX, AxisY}) {
            // Past an edge the spring takes the place of inertia on that axis. It starts from the
            // speed of the glide, so the content slows and turns without a jerk.
            if (_movementType == MovementType::Elastic && offset[axis] != 0) {
                position[axis] =
                    SpringStep(anchored[axis], anchored[axis] + offset[axis], _velocity[axis], _elasticity, deltaTime);
            } else if (_inertia) {
                // The power makes the slowing independent of the frame rate: at a rate of 0.25,
                // half the speed is left after half a second, however many frames that took. Below
                // one unit a second the glide ends, as it would otherwise fade without end.
                _velocity[axis] *= std::pow(_decelerationRate, deltaTime);
                if (std::abs(_velocity[axis]) < 1)
                    _velocity[axis] = 0;
                position[axis] += _velocity[axis] * deltaTime;
            } else {
                _velocity[axis] = 0;
            }
        }
        if (_velocity != Vector2()) {
            if (_movementType == MovementType::Clamped) {
                // Asked again for the new position, since this step may be the one that passes the
                // edge.
                offset = CalculateOffset(position - anchored);
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        OnPositionChangeEvent.Raise();
    }

    // A frame that advances no time says nothing of the speed.
    if (_dragging && _inertia && deltaTime > 0) {
        // The previous position is still that of an earlier frame here, so this has to stay ahead
        // of UpdatePrevData.
        const Vector2 measured = (_content->AnchoredPosition() - _prevPosition) / deltaTime;
        // Moves the speed only part of the way to the measured one: a fifth for a frame of 0.02
        // seconds, and all of it from 0.1 seconds up. The glide after release thus follows the
        // last moments of the drag, not one uneven frame.
        _velocity += (measured - _velocity) * Clamp01(deltaTime * 10);
    }

    if (IsSame(_viewBounds, _prevViewBounds) && IsSame(_contentBounds, _prevContentBounds) &&
        SquaredLength(_content->AnchoredPosition() - _prevPosition) < Tiny)
        return;
    UpdateScrollbars(offset);
    _onValueChanged.Raise(NormalizedPosition());
    UpdatePrevData();
}

void CustomScrollRect::UpdatePrevData() {
    if (!_content) {
        _prevPosition = {};
    } else {
        const Vector2 anchored = _content->AnchoredPosition();
        // Keeps the position from before the latest horizontal change. It is left alone while x
        // rests, so GetScrollHorizontalDirection still gives the last direction after the content
        // has stopped: from 0 to -30 gives -1.
        if (!Approximately(anchored.x, _prevPosition.x))
            _prevChangedHorizontalPosition = _prevPosition;
        _prevPosition = anchored;
    }
    _prevViewBounds = _viewBounds;
    _prevContentBounds = _contentBounds;
}

void CustomScrollRect::UpdateScrollbars(Vector2 offset) {
    const std::pair<Ref<Scrollbar>, int> bars[] = {{_horizontalScrollbar, AxisX}, {_verticalScrollbar, AxisY}};
    for (const auto& [scrollbar, axis] : bars) {
        if (!scrollbar)
            continue;
        const float contentSize = _contentBounds.size[axis];
        // The handle shows the visible share of the content and shrinks while it is pulled past an
        // edge: 300 of 1200 gives 0.25, and with an offset of 60 it is 240 of 1200, or 0.2.
        scrollbar->SetSize(contentSize > 0 ? Clamp01((_viewBounds.size[axis] - std::abs(offset[axis])) / contentSize)
                                           : 1);
        // A notification would come back through SetNormalizedPosition, which moves the content
        // and stops its glide.
        scrollbar->SetValueWithoutNotify(NormalizedPositionOn(axis));
    }
}

bool CustomScrollRect::ScrollingNeeded(int axis) const {
    // The margin keeps rounding from switching a scrollbar on for a content that just fits.
    return _contentBounds.size[axis] > _viewBounds.size[axis] + 0.01f;
}

void CustomScrollRect::UpdateScrollbarVisibility() {
    const std::tuple<Ref<Scrollbar>, ScrollbarVisibility, int> bars[] = {
        {_verticalScrollbar, _verticalScrollbarVisibility, AxisY},
        {_horizontalScrollbar, _horizontalScrollbarVisibility, AxisX}};
    for (const auto& [scrollbar, visibility, axis] : bars)
        if (scrollbar && visibility != ScrollbarVisibility::Permanent &&
            scrollbar->GetSceneObject().IsActiveSelf() != ScrollingNeeded(axis))
            scrollbar->SetActive(ScrollingNeeded(axis));
}

float CustomScrollRect::NormalizedPositionOn(int axis) {
    UpdateBounds();
    const float contentSize = _contentBounds.size[axis], viewSize = _viewBounds.size[axis];
    const float contentMin = _contentBounds.Min()[axis], viewMin = _viewBounds.Min()[axis];
    // Nothing is hidden, so there is no range to divide by, and only one of the two ends can be
    // given.
    if (contentSize <= viewSize)
        return viewMin > contentMin ? 1 : 0;
    // The part hidden before the view's lower or left edge, over all that is hidden: a content of
    // 1200 that begins 225 before a view of 300 gives 225 / 900 = 0.25.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

void CustomScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, AxisX);
    SetNormalizedPosition(position.y, AxisY);
}

void CustomScrollRect::SetNormalizedPosition(float value, int axis) {
    // Axis 2 is let through because the bounds and the local position have three parts; the speed
    // has two, hence the check further down.
    if (axis < 0 || axis > 2)
        throw std::invalid_argument(fmt::format("there is no axis {}", axis));
    if (!_content)
        return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float local = GetLocalFromNormalize(value, axis);
    Vector3 position = _content->GetSceneObject().LocalPosition();
    if (std::abs(position[axis] - local) > 0.01f) {
        position[axis] = local;
        _content->GetSceneObject().SetLocalPosition(position);
        // A glide left running would carry the content away from the place just set.
        if (axis < 2)
            _velocity[axis] = 0;
        UpdateBounds();
    }
    OnPositionChangeEvent.Raise();
}

// Gives the local position at which the content would have this normalized position, from the
// present bounds, which the caller must have updated. With the view's minimum at 0, 900 hidden,
// the content's minimum at -225 and its position at 100, a value of 0.5 gives 0 - 450 + 100 + 225
// = -125. That is 225 lower and puts the minimum at -450, half of what is hidden.
float CustomScrollRect::GetLocalFromNormalize(float normalizePozition, int axis) {
    const float hidden = _contentBounds.size[axis] - _viewBounds.size[axis];
    return _viewBounds.Min()[axis] - normalizePozition * hidden + _content->GetSceneObject().LocalPosition()[axis] -
           _contentBounds.Min()[axis];
}

// The inverse of GetLocalFromNormalize: with the same numbers, -125 gives (100 + 0 + 225 + 125) /
// 900 = 0.5. The result is not limited to 0 to 1.
float CustomScrollRect::GetNormalizeFromLocal(float localPosition, int axis) {
    const float hidden = _contentBounds.size[axis] - _viewBounds.size[axis];
    if (Approximately(hidden, 0))
        return 0;
    return (_content->GetSceneObject().LocalPosition()[axis] + _viewBounds.Min()[axis] - _contentBounds.Min()[axis] -
            localPosition) /
           hidden;
}

float CustomScrollRect::ClampLocalPosition(float localPosition) {
    const float hidden = _contentBounds.size.x - _viewBounds.size.x;
    // UpdateBounds never leaves a content smaller than the view, but the layout methods store its
    // plain size, so a negative value can be met here.
    if (hidden < 0 || Approximately(hidden, 0))
        return 0;
    return GetLocalFromNormalize(Clamp01(GetNormalizeFromLocal(localPosition, AxisX)), AxisX);
}

int CustomScrollRect::GetScrollHorizontalDirection() const {
    const float x = _content ? _content->AnchoredPosition().x : 0;
    return x > _prevChangedHorizontalPosition.x ? 1 : x < _prevChangedHorizontalPosition.x ? -1 : 0;
}

LayoutSizes CustomScrollRect::Measure(int axis) const {
    return axis == AxisX ? LayoutSizes{MinWidth(), PreferredWidth(), FlexibleWidth()}
                         : LayoutSizes{MinHeight(), PreferredHeight(), FlexibleHeight()};
}

// Settles which scrollbars are needed, as each takes room and can make the other necessary. The
// view starts at full size and is then narrowed or shortened, with new measurements in between.
void CustomScrollRect::SetLayoutHorizontal() {
    RectTransform& view = ViewRect();
    auto remeasure = [&](bool rebuildsContent) {
        if (rebuildsContent && _content)
            RebuildLayoutNow(*_content);
        _viewBounds = OwnViewBounds();
        _contentBounds = GetBounds();
    };
    if (_hSliderExpand || _vSliderExpand) {
        // Anchored to all four edges, the view has a size delta that is its difference from this
        // object's size. A scrollbar 20 wide with a spacing of 4 gives -24 below.
        view.SetAnchors(Vector2(0), Vector2(1));
        view.SetSizeDelta({});
        view.SetAnchoredPosition({});
        remeasure(true);
    }
    if (_vSliderExpand && ScrollingNeeded(AxisY)) {
        view.SetSizeDelta({-(_vSliderWidth + _verticalScrollbarSpacing), view.SizeDelta().y});
        // A narrower view can change the height of the content, so the content is laid out again
        // before it is measured.
        remeasure(true);
    }
    if (_hSliderExpand && ScrollingNeeded(AxisX)) {
        view.SetSizeDelta({view.SizeDelta().x, -(_hSliderHeight + _horizontalScrollbarSpacing)});
        remeasure(false);
    }
    // The view may have become short enough for the vertical scrollbar to be needed after all.
    if (_vSliderExpand && ScrollingNeeded(AxisY) && view.SizeDelta().x == 0 && view.SizeDelta().y < 0)
        view.SetSizeDelta({-(_vSliderWidth + _verticalScrollbarSpacing), view.SizeDelta().y});
}

void CustomScrollRect::SetLayoutVertical() {
    // Comes after SetLayoutHorizontal, whose bounds tell which scrollbars take up room.
    UpdateScrollbarLayout();
    _viewBounds = OwnViewBounds();
    _contentBounds = GetBounds();
}

void CustomScrollRect::UpdateScrollbarLayout() {
    // Stretches the horizontal scrollbar over the full width, less the corner that a needed
    // vertical one takes. Its own height and vertical place are kept, and the block below does the
    // same for the other axis.
    if (_vSliderExpand && _horizontalScrollbarRect) {
        RectTransform& bar = *_horizontalScrollbarRect;
        bar.SetAnchors({0, bar.AnchorMin().y}, {1, bar.AnchorMax().y});
        bar.SetAnchoredPosition({0, bar.AnchoredPosition().y});
        bar.SetSizeDelta(
            {ScrollingNeeded(AxisY) ? -(_vSliderWidth + _verticalScrollbarSpacing) : 0, bar.SizeDelta().y});
    }
    if (_hSliderExpand && _verticalScrollbarRect) {
        RectTransform& bar = *_verticalScrollbarRect;
        bar.SetAnchors({bar.AnchorMin().x, 0}, {bar.AnchorMax().x, 1});
        bar.SetAnchoredPosition({bar.AnchoredPosition().x, 0});
        bar.SetSizeDelta(
            {bar.SizeDelta().x, ScrollingNeeded(AxisX) ? -(_hSliderHeight + _horizontalScrollbarSpacing) : 0});
    }
}

} // namespace framework
