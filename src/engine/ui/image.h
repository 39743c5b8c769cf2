#pragma once

#include "engine/render/sprite.h"
#include "engine/render/sprite_drawing.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {

/// A sprite over its rectangle, nine-sliced if it has borders; with no sprite, a flat colour.
class Image : public Graphic, public ILayoutElement {
public:
    const Ref<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite);
    /// The share that is drawn, clamped to 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) {
        if (Rewrite(_fillAmount, Clamp01(amount)))
            NoteDrawnChange();
    }
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    void Draw(DrawList& list, const Paint& paint) override;
    LayoutSizes Measure(int axis) const override;
    /// An image that states no rectangle takes its sprite's size and pivot, unless it is nine-sliced.
    void WhenLoaded() override;
    /// A large picture over a rectangle of its own size, as a backdrop or a panel is, shows at the design size's scale
    /// on a canvas of that size: its raster is started on the pool, and the frame that first shows it takes it.
    void MakeAhead() const override;

private:
    bool IsSliced() const;

    Ref<Sprite> _sprite;
    /// The raster that served it last, which mostly serves the next frame too.
    RasterChoice _raster;
    bool _preserveAspect = false;
    /// Scales the borders of a nine-sliced sprite.
    float _borderScale = 1;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
    bool _isFillReversed = false;

    BOOST_DESCRIBE_CLASS(Image, (Graphic), (), (),
                         (_sprite, _preserveAspect, _borderScale, _fillMethod, _fillAmount, _isFillReversed))
};

} // namespace engine
