#pragma once

#include "engine/ui/ui_tweens.h"
#include "framework/ui/animation/ui_tween_settings.h"
#include "framework/ui/widgets/custom_layout.h"

namespace framework {

/// The animation step that resizes a rectangle. Either of its ends can be measured when the step is made.
class SizeDeltaUiTweenSettings : public UiTweenKind<SizeDeltaUiTweenSettings, RectTransform> {
public:
    Vector2 StartValue, EndValue;
    bool IsStartFromRect = false;
    /// The end that takes the size of the target's content. The target's fitter is then switched off.
    AnimationTargetValueType ContentSizeFitterSizeType = AnimationTargetValueType::None;

    static Ref<RectTransform> FindSubject(SceneObject& target) { return &RectTransform::Require(target); }

    void Bind(RectTransform& rect) override {
        const auto fitter = rect.GetComponent<CustomContentSizeFitter>();
        if (fitter && ContentSizeFitterSizeType != AnimationTargetValueType::None) {
            fitter->SetDirty(true);
            fitter->Refresh();
            fitter->SetEnabled(false);
            (ContentSizeFitterSizeType == AnimationTargetValueType::Start ? StartValue : EndValue) = rect.SizeDelta();
        }
        if (IsStartFromRect)
            StartValue = rect.SizeDelta();
    }
    Tween Build(const Ref<RectTransform>& rect, AnimationTargetValueType direction) override {
        return UiTweens::SizeDelta(rect, Pick(direction, StartValue, EndValue), GetDuration(direction));
    }
    void Force(RectTransform& rect, AnimationTargetValueType direction) override {
        rect.SetSizeDelta(Pick(direction, StartValue, EndValue));
    }

    BOOST_DESCRIBE_CLASS(SizeDeltaUiTweenSettings, (UiTweenSettings),
                         (StartValue, IsStartFromRect, EndValue, ContentSizeFitterSizeType), (), ())
};

using SizeDeltaUiAnimationTween = UiAnimationTween<SizeDeltaUiTweenSettings>;

} // namespace framework
