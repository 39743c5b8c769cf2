// Draws a sprite in the world, with its pivot on the object.
#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Drawable {
public:
    const Ref<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) {
        if (sprite.Get() != _sprite.Get())
            NoteDrawnChange();
        _sprite = std::move(sprite);
    }
    Color GetColor() const { return _color; }
    void SetColor(Color color) {
        if (Rewrite(_color, color))
            NoteDrawnChange();
    }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool isFlipped) {
        if (Rewrite(_flipX, isFlipped))
            NoteDrawnChange();
    }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool isFlipped) {
        if (Rewrite(_flipY, isFlipped))
            NoteDrawnChange();
    }

    /// In local units: the size that was set, else the sprite's own.
    Vector2 Size() const { return LocalRect().Size(); }
    /// A sprite with borders is nine-sliced to the size and any other stretched; no sprite gives a flat colour.
    void SetSize(std::optional<Vector2> size) {
        _size = size;
        NoteDrawnChange();
    }

    Bounds WorldBounds() const override;
    /// A lit sprite reads the scene's lightmaps.
    bool KeepsRecord() const override { return LightmapIndex() < 0; }
    void Draw(DrawList& list, const Material& material) override;

private:
    Rect LocalRect() const;
    Vector2 Flip() const { return {_flipX ? -1 : 1, _flipY ? -1 : 1}; }

    Ref<Sprite> _sprite;
    /// The raster that served it last, which mostly serves the next frame's pose too.
    RasterChoice _raster;
    Color _color = Color::White();
    bool _flipX = false, _flipY = false;
    std::optional<Vector2> _size;

    BOOST_DESCRIBE_CLASS(SpriteRenderer, (Drawable), (), (), (_sprite, _color, _flipX, _flipY, _size))
};

} // namespace engine
