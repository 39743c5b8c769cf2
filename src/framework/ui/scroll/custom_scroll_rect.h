// The scroll view: moves a content rectangle inside a viewport by drag, wheel or scrollbars, with elastic or clamped
// edges and inertia, and reports where it stands as a normalised position.
#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/scrollbar.h"
#include "framework/framework.h"

namespace framework {

/// What the view hears of a touch or of a turn of the wheel. The position is in screen pixels, the wheel's delta in
/// notches; the view's sensitivity makes design pixels of it.
struct ScrollPointerEvent {
    enum class Button { Left, Right, Middle };

    Button button = Button::Left;
    int pointerId = 0;
    Vector2 position;
    Vector2 scrollDelta;

    static ScrollPointerEvent Of(const Pointer& pointer) { return {Button::Left, pointer.id, pointer.position, {}}; }
};

/// Carries the normalised position.
using ScrollRectEvent = Event<Vector2>;

/// Only one pointer drags at a time: the one that began the drag. All motion runs on unscaled time, so the view
/// scrolls and springs back while the game stands still. Bounds are boxes in the viewport's own space.
class CustomScrollRect : public UiComponent,
                         public IDragHandler,
                         public IScrollHandler,
                         public ICanvasElement,
                         public ILayoutElement,
                         public ILayoutController {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    BOOST_DESCRIBE_NESTED_ENUM(MovementType, Unrestricted, Elastic, Clamped)
    enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };
    BOOST_DESCRIBE_NESTED_ENUM(ScrollbarVisibility, Permanent, AutoHide, AutoHideAndExpandViewport)

    static constexpr int AxisX = 0, AxisY = 1;

    Event<> OnBeginDragEvent, OnEndDragEvent, OnDragEvent, OnPositionChangeEvent;
    /// Only for a real change.
    Event<bool> OnDragStateChangedEvent;
    /// In full-screen mode, the share of the screen's width, from the left, in which a press starts a drag.
    float HackHorizontalArea = 0.33f;

    const Ref<RectTransform>& Content() const { return _content; }
    void SetContent(Ref<RectTransform> content) { _content = std::move(content); }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool isOn) { _horizontal = isOn; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool isOn) { _vertical = isOn; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    float StretchingMultiplier() const { return _stretchingMultiplier; }
    void SetStretchingMultiplier(float multiplier) { _stretchingMultiplier = multiplier; }
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool isOn) { _inertia = isOn; }
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float sensitivity) { _scrollSensitivity = sensitivity; }
    const Ref<RectTransform>& Viewport() const { return _viewport; }
    void SetViewport(Ref<RectTransform> viewport);
    const Ref<Scrollbar>& HorizontalScrollbar() const { return _horizontalScrollbar; }
    void SetHorizontalScrollbar(Ref<Scrollbar> scrollbar);
    const Ref<Scrollbar>& VerticalScrollbar() const { return _verticalScrollbar; }
    void SetVerticalScrollbar(Ref<Scrollbar> scrollbar);
    ScrollbarVisibility HorizontalScrollbarVisibility() const { return _horizontalScrollbarVisibility; }
    void SetHorizontalScrollbarVisibility(ScrollbarVisibility visibility);
    ScrollbarVisibility VerticalScrollbarVisibility() const { return _verticalScrollbarVisibility; }
    void SetVerticalScrollbarVisibility(ScrollbarVisibility visibility);
    float HorizontalScrollbarSpacing() const { return _horizontalScrollbarSpacing; }
    void SetHorizontalScrollbarSpacing(float spacing);
    float VerticalScrollbarSpacing() const { return _verticalScrollbarSpacing; }
    void SetVerticalScrollbarSpacing(float spacing);
    ScrollRectEvent& OnValueChanged() { return _onValueChanged; }

    /// In anchored units per second.
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    bool IsDragging() const { return _dragging; }
    void SetIsDragging(bool isDragging);
    const Bounds& ViewBounds() const { return _viewBounds; }
    /// The viewport, or this object's own rectangle when there is none.
    RectTransform& ViewRect() const { return _viewport ? *_viewport : GetRectTransform(); }

    Vector2 NormalizedPosition() { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    /// Sets x, then y.
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() { return NormalizedPositionOn(AxisX); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, AxisX); }
    float VerticalNormalizedPosition() { return NormalizedPositionOn(AxisY); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, AxisY); }
    void SetNormalizedPosition(float value, int axis);

    void StopMovement() { _velocity = {}; }

    /// The normalised position at which the content's local position on the axis would be `localPosition`.
    float GetNormalizeFromLocal(float localPosition, int axis);
    /// The content's local position on the axis at that normalised position.
    float GetLocalFromNormalize(float normalizePozition, int axis);
    /// The nearest local x at which the content still covers the view.
    float ClampLocalPosition(float localPosition);
    /// How the content's x last changed: 1 to the right, -1 to the left, 0 not at all.
    int GetScrollHorizontalDirection() const;

    // Only the primary button drags.
    virtual void OnInitializePotentialDrag(const ScrollPointerEvent& event);
    virtual void OnBeginDrag(const ScrollPointerEvent& event);
    virtual void OnDrag(const ScrollPointerEvent& event);
    virtual void OnEndDrag(const ScrollPointerEvent& event);
    /// Ignored in full-screen mode.
    virtual void OnScroll(const ScrollPointerEvent& event);
    virtual void ProcessScroll(const ScrollPointerEvent& event);

    void OnInitializePotentialDrag(const PointerPtr& pointer) override { OnInitializePotentialDrag(Of(pointer)); }
    void OnBeginDrag(const PointerPtr& pointer) override { OnBeginDrag(Of(pointer)); }
    void OnDrag(const PointerPtr& pointer) override { OnDrag(Of(pointer)); }
    void OnEndDrag(const PointerPtr& pointer) override { OnEndDrag(Of(pointer)); }
    void OnScroll(Vector2 notches) override;

    void Rebuild(CanvasUpdate phase) override;
    void LayoutComplete() override {}
    void GraphicUpdateComplete() override {}

    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return _flexibleWidth; }
    void SetFlexibleWidth(float width) { _flexibleWidth = width; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return -1; }
    LayoutSizes Measure(int axis) const override;
    virtual void SetLayoutHorizontal();
    virtual void SetLayoutVertical();
    void SetLayout(int axis) override { axis == AxisX ? SetLayoutHorizontal() : SetLayoutVertical(); }

    /// Enabled, and with a content.
    bool IsActive() const { return IsActiveAndEnabled() && _content; }

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Update() override;
    /// The per-frame step, after all updates.
    void LateUpdate() override;
    virtual void OnRectTransformDimensionsChange();
    virtual void SetContentAnchoredPosition(Vector2 position);

private:
    static ScrollPointerEvent Of(const PointerPtr& pointer) { return ScrollPointerEvent::Of(*pointer); }

    /// Marks the layout for a rebuild.
    void SetDirty() const;
    /// Also refreshes the cached rectangles before the rebuild.
    void SetDirtyCaching();
    void EnsureLayoutHasRebuilt();
    void UpdateCachedData();
    void UpdateBounds();
    Bounds GetBounds() const;
    Bounds OwnViewBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void UpdatePrevData();
    void UpdateScrollbars(Vector2 offset);
    void UpdateScrollbarVisibility();
    void UpdateScrollbarLayout();
    float NormalizedPositionOn(int axis);
    bool ScrollingNeeded(int axis) const;
    /// The pointer in the viewport's own space; none without a canvas.
    std::optional<Vector2> ViewLocal(Vector2 screen) const;
    void ReplaceScrollbar(Ref<Scrollbar>& slot, Ref<Scrollbar> scrollbar, int axis);
    void Listen(const Ref<Scrollbar>& scrollbar, int axis);
    void StopListening(const Ref<Scrollbar>& scrollbar);
    void ScrollFullScreen();

    Ref<RectTransform> _content;
    bool _horizontal = true, _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _stretchingMultiplier = 0.55f;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 1;
    Ref<RectTransform> _viewport;
    Ref<Scrollbar> _horizontalScrollbar, _verticalScrollbar;
    ScrollbarVisibility _horizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility _verticalScrollbarVisibility = ScrollbarVisibility::Permanent;
    float _horizontalScrollbarSpacing = 0, _verticalScrollbarSpacing = 0;
    ScrollRectEvent _onValueChanged;

    Vector2 _pointerStartLocalCursor, _contentStartPosition;
    int _currentPointerId = std::numeric_limits<int>::max();
    Bounds _contentBounds, _viewBounds;
    Vector2 _velocity;
    bool _dragging = false;
    Vector2 _prevPosition;
    /// The last previous position whose x differed from the one after it.
    Vector2 _prevChangedHorizontalPosition;
    Bounds _prevContentBounds, _prevViewBounds;
    bool _hasRebuiltLayout = false;
    bool _hSliderExpand = false, _vSliderExpand = false;
    float _hSliderHeight = 0, _vSliderWidth = 0;
    Ref<RectTransform> _horizontalScrollbarRect, _verticalScrollbarRect;

    bool _fullScreenScroll = false;
    Vector3 _oldMousePos;
    float _flexibleWidth = -1;

    BOOST_DESCRIBE_CLASS(CustomScrollRect, (UiComponent), (HackHorizontalArea), (),
                         (_content, _horizontal, _vertical, _movementType, _stretchingMultiplier, _elasticity, _inertia,
                          _decelerationRate, _scrollSensitivity, _viewport, _horizontalScrollbar, _verticalScrollbar,
                          _horizontalScrollbarVisibility, _verticalScrollbarVisibility, _horizontalScrollbarSpacing,
                          _verticalScrollbarSpacing, _fullScreenScroll, _flexibleWidth))
};

} // namespace framework
