/*
 * Chooses how a sprite in the world is drawn, from the material's arc, the lightmap and the set
 * size, over a local rectangle whose origin is the pivot.
 */
#include "engine/render/sprite_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/lightmaps.h"
#include "engine/render/sprite_drawing.h"

namespace engine {

Bounds SpriteRenderer::WorldBounds() const {
    const Rect rect = LocalRect();
    return BoundsOf(Rect::FromCorners(rect.Min() * Flip(), rect.Max() * Flip()));
}

void SpriteRenderer::Draw(DrawList& list, const Material& material) {
    // A Ref asks after its target's life each time that it is read.
    const Sprite* sprite = _sprite.Get();
    // Past this check, a missing size implies a sprite, which the last branch relies on when it
    // dereferences the pointer.
    if (!sprite && !_size)
        return;
    if (_flipX || _flipY)
        list.SetTransform(glm::scale(GetSceneObject().LocalToWorld(), Vector3(Flip(), 1)));

    const Paint paint = material.ToPaint(_color);
    // The arc takes precedence over lightmap and size. An arc of 90 fills 0.75 anticlockwise from
    // the top, leaving the first 90 degrees clockwise bare.
    if (material.arc > 0)
        DrawFilledSprite(list, sprite, LocalRect(), paint,
                         {.method = FillMethod::Radial, .amount = 1 - material.arc / 360, .isReversed = true});
    else if (LightmapIndex() >= 0 && !_size)
        DrawLitSprite(list, sprite, LocalRect(), paint, LightmapIndex(), LightmapScaleOffset());
    else if (_size)
        DrawSlicedSprite(list, sprite, LocalRect(), paint, 1 / Sprite::PixelsPerUnit);
    else
        DrawSprite(list, *sprite, sprite->WorldRect(), paint, _raster);
}

Rect SpriteRenderer::LocalRect() const {
    if (!_size)
        return _sprite ? _sprite->WorldRect() : Rect{};
    const Vector2 pivot = _sprite ? _sprite->Pivot() : Vector2(0.5f);
    // A size of (2, 1) with pivot (0.5, 0) spans (-1, 0) to (1, 1).
    return Rect::FromCorners(-pivot * *_size, (1.0f - pivot) * *_size);
}

} // namespace engine
