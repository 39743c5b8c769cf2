/*
 * Turns the value and size into anchors of the handle, and pointer positions back into a value. A
 * press or drag goes through ShareAlongTrack and MoveHandleTo to SetValue, which shows the new
 * value and then raises the event.
 */
#include "engine/ui/scrollbar.h"

#include "engine/assets/node.h"
#include "engine/ui/canvas.h"

namespace engine {

void Scrollbar::WhenLoaded() {
    Selectable::WhenLoaded();
    if (!_handleRect->ParentRect())
        throw ContentError("the handle needs a track above it");
    // Loaded fields have not passed through the clamping setters, and the handle's arithmetic
    // counts on 0 to 1.
    _value = Clamp01(_value);
    _size = Clamp01(_size);
}

void Scrollbar::SetValue(float value) {
    value = Clamp01(value);
    // Compared after clamping, so pushing past an end raises nothing.
    if (std::exchange(_value, value) == value)
        return;
    ShowValue();
    OnValueChanged.Raise(value);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    _value = Clamp01(value);
    ShowValue();
}

void Scrollbar::SetSize(float size) {
    _size = Clamp01(size);
    ShowValue();
}

void Scrollbar::SetDirection(Direction direction) {
    _direction = direction;
    ShowValue();
}

void Scrollbar::OnPointerDown(const PointerPtr& pointer) {
    const std::optional<float> share = ShareAlongTrack(pointer->position);
    if (!share || !IsInteractable())
        return;
    // The canvas exists here, since ShareAlongTrack gives no share without one.
    const Vector2 local =
        GetComponentInParent<Canvas>()->ScreenToLocal(pointer->position, _handleRect->GetSceneObject());
    const float start = (1 - _size) * (IsReversed() ? 1 - _value : _value);
    // Keeps a grabbed handle from jumping: with size 0.2 and value 0.5 its middle is at 0.5, so a
    // press at 0.55 stores 0.05 and the value stays.
    _grabOffset = _handleRect->GetRect().Contains(local) ? *share - (start + _size / 2) : 0;
    MoveHandleTo(*share - _grabOffset);
}

void Scrollbar::OnDrag(const PointerPtr& pointer) {
    if (const std::optional<float> share = ShareAlongTrack(pointer->position); share && IsInteractable())
        MoveHandleTo(*share - _grabOffset);
}

std::optional<float> Scrollbar::ShareAlongTrack(Vector2 screen) const {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    const RectTransform* track = _handleRect->ParentRect();
    if (!canvas || !track || track->Size()[Axis()] <= 0)
        return std::nullopt;
    const Vector2 local = canvas->ScreenToLocal(screen, track->GetSceneObject());
    const Rect rect = track->GetRect();
    return (local[Axis()] - rect.Min()[Axis()]) / rect.Size()[Axis()];
}

void Scrollbar::MoveHandleTo(float share) {
    // A handle that fills the track has no way to go, and the division below would be by zero.
    if (_size >= 1)
        return;
    // The inverse of ShowValue: size 0.2 and share 0.7 give 0.6 / 0.8 = 0.75, or 0.25 when
    // reversed.
    const float start = (share - _size / 2) / (1 - _size);
    SetValue(IsReversed() ? 1 - start : start);
}

void Scrollbar::ShowValue() const {
    if (!_handleRect)
        return;
    const float start = (1 - _size) * (IsReversed() ? 1 - _value : _value);
    Vector2 min(0), max(1);
    min[Axis()] = start;
    max[Axis()] = start + _size;
    _handleRect->SetAnchors(min, max);
}

} // namespace engine
