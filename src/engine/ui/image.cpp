/*
 * Draws a sprite in one of three ways, chosen anew at each draw: nine-sliced, partly filled or
 * whole. The borders of the sprite decide first, and they also take away its preferred size, its
 * native size on loading and its early raster.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace engine {

void Image::SetSprite(Ref<Sprite> sprite) {
    _sprite = std::move(sprite);
    NoteDrawnChange();
    MarkLayoutDirty(GetRectTransform());
}

void Image::SetNativeSize() {
    if (_sprite)
        for (int axis : {0, 1})
            GetRectTransform().SetSizeOnAxis(axis, _sprite->Size()[axis]);
}

void Image::Draw(DrawList& list, const Paint& paint) {
    Rect rect = GetRectTransform().GetRect();
    if (_sprite && _preserveAspect) {
        const Vector2 scales = rect.Size() / _sprite->Size();
        // The smaller scale fits both sides: a 200 by 100 sprite in a 100 by 100 rectangle gets
        // 0.5 and is drawn 100 by 50, centred.
        const Vector2 half = _sprite->Size() * std::min(scales.x, scales.y) / 2.0f;
        rect = Rect::FromCorners(rect.Center() - half, rect.Center() + half);
    }
    if (IsSliced()) {
        // A nine-sliced bar fills by growing, and so keeps its round end.
        const int axis = _fillMethod == FillMethod::Vertical ? 1 : 0;
        // At a fill of 0.25, a bar 200 wide loses 150 from its right end, or from its left when
        // reversed.
        Vector2 min = rect.Min(), max = rect.Max();
        (_isFillReversed ? min : max)[axis] += (_isFillReversed ? 1 : -1) * (1 - _fillAmount) * rect.Size()[axis];
        if (_fillAmount > 0)
            DrawSlicedSprite(list, _sprite.Get(), Rect::FromCorners(min, max), paint, _borderScale);
    } else if (_fillAmount < 1) {
        DrawFilledSprite(list, _sprite.Get(), rect, paint, {_fillMethod, _fillAmount, _isFillReversed});
    } else if (const Sprite* sprite = _sprite.Get()) {
        DrawSprite(list, *sprite, rect, paint, _raster);
    } else {
        DrawSprite(list, nullptr, rect, paint);
    }
}

LayoutSizes Image::Measure(int axis) const {
    return {.preferred = _sprite && !IsSliced() ? _sprite->Size()[axis] : 0};
}

void Image::WhenLoaded() {
    // Asked before anything below can touch the rectangle, so that it tells what the object was
    // loaded with.
    const bool statesRect = static_cast<bool>(GetComponent<RectTransform>());
    Graphic::WhenLoaded();
    if (statesRect || !_sprite || IsSliced())
        return;
    GetRectTransform().SetAnchors(Vector2(0.5f), Vector2(0.5f));
    GetRectTransform().SetPivot(_sprite->Pivot());
    SetNativeSize();
}

void Image::MakeAhead() const {
    // Below this, in the design's pixels, a picture is made quickly enough in the frame that shows it, beside the rest.
    constexpr float LargePicture = 256 * 1024;
    // A picture of 512 by 512 is exactly at the limit and is still started.
    if (!_sprite || IsSliced() || _fillAmount < 1 || _sprite->Size().x * _sprite->Size().y < LargePicture)
        return;
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    // Differing anchors would stretch the rectangle with its parent, and SizeDelta would not be
    // its size.
    if (!rect || rect->AnchorMin() != rect->AnchorMax() || rect->SizeDelta() != _sprite->Size())
        return;
    StartRasterAhead(*_sprite);
}

bool Image::IsSliced() const {
    if (!_sprite)
        return false;
    const Border& border = _sprite->GetBorder();
    return border.left + border.top + border.right + border.bottom > 0;
}

} // namespace engine
