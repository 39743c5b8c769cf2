/*
 * Each tween here pairs a component's getter with its setter and hands both to Tweens::To through
 * TweenProperty, with the component as the target.
 */
#include "engine/ui/ui_tweens.h"

namespace engine {

namespace {

// `Holder` and `T` are each deduced twice, so the setter must be declared in the very class that
// the Ref names and take its value by value, in the type of `end`. The getter may be a member
// function or a lambda, as std::invoke calls both.
template <class Holder, class Getter, class T>
Tween TweenProperty(const Ref<Holder>& holder, Getter get, void (Holder::*set)(T), T end, float duration) {
    return Tweens::To(
        holder, [=] { return std::invoke(get, *holder); }, [=](T value) { (*holder.*set)(value); }, end, duration);
}

} // namespace

Tween UiTweens::SizeDelta(const Ref<RectTransform>& rect, Vector2 end, float duration) {
    return TweenProperty(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, end, duration);
}

Tween UiTweens::Fade(const Ref<CanvasGroup>& group, float alpha, float duration) {
    return TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween UiTweens::FadeGraphic(const Ref<Graphic>& graphic, float alpha, float duration) {
    const auto getAlpha = [](const Graphic& own) { return own.GetColor().a; };
    return TweenProperty(graphic, getAlpha, &Graphic::SetAlpha, alpha, duration);
}

// Writes the whole colour, alpha included, so a FadeGraphic running on the same graphic competes
// with it.
Tween UiTweens::Tint(const Ref<Graphic>& graphic, Color end, float duration) {
    return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, end, duration);
}

Tween UiTweens::FillAmount(const Ref<Image>& image, float end, float duration) {
    return TweenProperty(image, &Image::FillAmount, &Image::SetFillAmount, end, duration);
}

} // namespace engine
