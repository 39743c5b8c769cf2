// Starts tweens of what UI components show. Rectangles move with Tweens::AnchoredMove.
#pragma once

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace engine {

/// Each tween's target is the component that it is given.
class UiTweens {
public:
    static Tween SizeDelta(const Ref<RectTransform>& rect, Vector2 end, float duration);
    static Tween Fade(const Ref<CanvasGroup>& group, float alpha, float duration);
    /// Writes only the alpha.
    static Tween FadeGraphic(const Ref<Graphic>& graphic, float alpha, float duration);
    static Tween Tint(const Ref<Graphic>& graphic, Color end, float duration);
    static Tween FillAmount(const Ref<Image>& image, float end, float duration);
};

} // namespace engine
