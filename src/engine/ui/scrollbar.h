// A bar beside something longer than its view, which shows what part is in view and lets the player move it.
#pragma once

#include "engine/ui/controls.h"

namespace engine {

/// The handle, a rectangle inside the track (its parent), covers `Size` of the track and stands at `Value`, both from
/// 0 to 1 along the direction. A press on the track brings the handle's middle to the finger, and a drag moves it.
class Scrollbar : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    BOOST_DESCRIBE_NESTED_ENUM(Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

    /// Only for a real change, by the player or by SetValue.
    Event<float> OnValueChanged;

    float Value() const { return _value; }
    /// Clamped to 0 to 1.
    void SetValue(float value);
    /// For the owner of what it shows, which follows that without hearing back from it.
    void SetValueWithoutNotify(float value);
    float Size() const { return _size; }
    /// Clamped to 0 to 1.
    void SetSize(float size);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);
    /// 0 for a horizontal bar, 1 for a vertical one.
    int Axis() const { return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1; }
    const Ref<RectTransform>& HandleRect() const { return _handleRect; }

    void OnPointerDown(const PointerPtr& pointer) override;
    void OnDrag(const PointerPtr& pointer) override;

private:
    void WhenEnabled() override { ShowValue(); }
    void WhenLoaded() override;
    void Activate() override {}
    bool IsReversed() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }
    /// Where the screen point lies along the track, as a share of it; none without a canvas.
    std::optional<float> ShareAlongTrack(Vector2 screen) const;
    /// Puts the handle's middle at that share of the track.
    void MoveHandleTo(float share);
    void ShowValue() const;

    Required<RectTransform> _handleRect;
    Direction _direction = Direction::LeftToRight;
    float _value = 0;
    float _size = 0.2f;
    /// From the handle's middle to where it was grabbed, as a share of the track.
    float _grabOffset = 0;

    BOOST_DESCRIBE_CLASS(Scrollbar, (Selectable), (), (), (_handleRect, _direction, _value, _size))
};

} // namespace engine
