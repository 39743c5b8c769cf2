// The kinds of step that animate nothing: a wait, and those that act once when their delay and duration have passed.
#pragma once

#include "framework/scene_kit/feedback/effects.h"
#include "framework/scene_kit/feedback/game_impact_info.h"
#include "framework/ui/animation/ui_tween_settings.h"

namespace framework {

// Takes up time and changes nothing. Force is the empty one of the base, so a forced run has no
// wait.
class DelayUiTweenSettings : public UiTweenKind<DelayUiTweenSettings> {
public:
    Tween Build(const Ref<SceneObject>& object, AnimationTargetValueType direction) override {
        // The interval covers the duration only; SetTweenParams adds the delay. A Delay of 0.5 and
        // a Duration of 1 complete after 1.5 seconds.
        return Tweens::NewSequence(object).AppendInterval(GetDuration(direction));
    }

    BOOST_DESCRIBE_CLASS(DelayUiTweenSettings, (UiTweenSettings), (), (), ())
};

/// Plays only when showing, and never when forced.
class OneTimePlayUiAnimationTweenSettings : public UiTweenKind<OneTimePlayUiAnimationTweenSettings> {
public:
    // Overwrites the authored value, and CanPlay then refuses Start. A subclass with its own
    // Validate must call this one, or hiding could set off its action as well.
    void Validate(SceneObject&) override { HideEase = engine::Ease::Unset; }
    Tween Build(const Ref<SceneObject>& object, AnimationTargetValueType direction) override {
        return Tweens::NewSequence(object).AppendInterval(GetDuration(direction));
    }
    // Animate calls this after adding the caller's callback, so FinishPlay is registered behind
    // it; registering it in Build would put it in front.
    void AfterCallback(const Ref<SceneObject>& object, const Tween& tween) override {
        tween.OnComplete({this, [this, object] { FinishPlay(*object); }});
    }

private:
    // The single action of the step, run on completion with the object the step was built for.
    virtual void FinishPlay(SceneObject& target) const = 0;

    BOOST_DESCRIBE_CLASS(OneTimePlayUiAnimationTweenSettings, (UiTweenSettings), (), (), ())
};

class EffectUiTweenSettings : public OneTimePlayUiAnimationTweenSettings {
    void Validate(SceneObject& target) override {
        // Keeps hiding switched off. The check after it makes a missing spawner fail at load, so
        // that FinishPlay can count on finding one.
        OneTimePlayUiAnimationTweenSettings::Validate(target);
        if (!target.GetComponent<EffectSpawner>())
            throw ContentError("an EffectUiTweenSettings needs an EffectSpawner on " + target.Name());
    }
    void FinishPlay(SceneObject& target) const override { target.GetComponent<EffectSpawner>()->Spawn(); }

    BOOST_DESCRIBE_CLASS(EffectUiTweenSettings, (OneTimePlayUiAnimationTweenSettings), (), (), ())
};

class ImpactUiTweenSettings : public OneTimePlayUiAnimationTweenSettings {
public:
    GameImpactInfo Impact;

private:
    // The target plays no part here; what happens depends on Impact alone.
    void FinishPlay(SceneObject&) const override { Impact.Impact(); }

    BOOST_DESCRIBE_CLASS(ImpactUiTweenSettings, (OneTimePlayUiAnimationTweenSettings), (Impact), (), ())
};

class SwitchActivityUiTweenSettings : public OneTimePlayUiAnimationTweenSettings {
public:
    bool IsActive() const { return _isActive; }

private:
    // Deactivates the target by default. As it is registered behind the caller's callback, that
    // callback is not meant to see the change yet.
    void FinishPlay(SceneObject& target) const override { target.SetActive(_isActive); }

    bool _isActive = false;

    BOOST_DESCRIBE_CLASS(SwitchActivityUiTweenSettings, (OneTimePlayUiAnimationTweenSettings), (), (), (_isActive))
};

// The steps of the kinds; the one-time kinds share the one-time step.
using OneTimePlayUiAnimationTween = UiAnimationTween<OneTimePlayUiAnimationTweenSettings>;
using EffectUiAnimationTween = OneTimePlayUiAnimationTween;
using ImpactUiAnimationTween = OneTimePlayUiAnimationTween;
using SwitchActivityUiAnimationTween = OneTimePlayUiAnimationTween;
using DelayUiAnimationTween = UiAnimationTween<DelayUiTweenSettings>;

} // namespace framework
