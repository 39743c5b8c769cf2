// The kinds of step that change how a UI component looks.
#pragma once

#include "engine/ui/ui_tweens.h"
#include "framework/ui/animation/ui_tween_settings.h"

namespace framework {

// Tints a Graphic on the target object. The inherited Validate throws at load when the target has
// none.
class ColorUiTweenSettings : public UiTweenKind<ColorUiTweenSettings, Graphic> {
public:
    Color StartColor, EndColor;

    Tween Build(const Ref<Graphic>& graphic, AnimationTargetValueType direction) override {
        return UiTweens::Tint(graphic, Pick(direction, StartColor, EndColor), GetDuration(direction));
    }
    // Picks the same colour as Build, but sets it at once, with no delay, duration or ease
    // involved.
    void Force(Graphic& graphic, AnimationTargetValueType direction) override {
        graphic.SetColor(Pick(direction, StartColor, EndColor));
    }

    BOOST_DESCRIBE_CLASS(ColorUiTweenSettings, (UiTweenSettings), (StartColor, EndColor), (), ())
};

/// The directions in which a group takes no touches.
enum class FadeUiTweenRaycastsType { None = 0, BlockShow = 1, BlockHide = 2 };
// The values are separate bits, so they can be combined: BlockShow with BlockHide is 3, which
// refuses touches in both directions.
BOOST_DESCRIBE_ENUM(FadeUiTweenRaycastsType, None, BlockShow, BlockHide)
void EnableFlags(FadeUiTweenRaycastsType);

class FadeUiTweenSettings : public UiTweenKind<FadeUiTweenSettings, CanvasGroup> {
public:
    // Hiding fades to StartValue and showing to EndValue. Build hands over only the alpha to
    // reach, not the one to leave from.
    float StartValue = 0, EndValue = 1;
    // Holds from the moment the tween is built. None lets the group take touches during both
    // fades.
    FadeUiTweenRaycastsType AnimatingBlockType = FadeUiTweenRaycastsType::None;
    // Holds after completion and after forcing. BlockHide leaves a hidden group deaf to touches
    // and a shown one open to them.
    FadeUiTweenRaycastsType FinishBlockType = FadeUiTweenRaycastsType::BlockHide;

    Tween Build(const Ref<CanvasGroup>& group, AnimationTargetValueType direction) override;
    void Force(CanvasGroup& group, AnimationTargetValueType direction) override;

private:
    static bool TakesTouches(FadeUiTweenRaycastsType blocks, AnimationTargetValueType direction);

    BOOST_DESCRIBE_CLASS(FadeUiTweenSettings, (UiTweenSettings),
                         (StartValue, EndValue, AnimatingBlockType, FinishBlockType), (), ())
};

// Tweens the fill amount of an Image on the target, with nothing added beyond the common timing.
class FillAmountUiTweenSettings : public UiTweenKind<FillAmountUiTweenSettings, Image> {
public:
    // Swapping the two makes an image that empties as it shows.
    float StartValue = 0, EndValue = 1;

    Tween Build(const Ref<Image>& image, AnimationTargetValueType direction) override {
        return UiTweens::FillAmount(image, Pick(direction, StartValue, EndValue), GetDuration(direction));
    }
    void Force(Image& image, AnimationTargetValueType direction) override {
        image.SetFillAmount(Pick(direction, StartValue, EndValue));
    }

    BOOST_DESCRIBE_CLASS(FillAmountUiTweenSettings, (UiTweenSettings), (StartValue, EndValue), (), ())
};

// The steps of the kinds.
using ColorUiAnimationTween = UiAnimationTween<ColorUiTweenSettings>;
using FadeUiAnimationTween = UiAnimationTween<FadeUiTweenSettings>;
using FillAmountUiAnimationTween = UiAnimationTween<FillAmountUiTweenSettings>;

} // namespace framework
