// One authored step of a UI animation, and the object that plays it on a target.
#pragma once

#include "engine/tween/tweens.h"
#include "framework/framework.h"

namespace framework {

/// A direction: `Target` shows, towards the end values; `Start` hides, towards the start values.
enum class AnimationTargetValueType { None, Target, Start };
BOOST_DESCRIBE_ENUM(AnimationTargetValueType, None, Target, Start)

/// `Parallel` starts with the item before, `Successively` after all items before, and `None` is left out.
enum class TweenSequenceType { None, Parallel, Successively };
BOOST_DESCRIBE_ENUM(TweenSequenceType, None, Parallel, Successively)

class UiTweenSettings;

class IUiAnimationTween {
public:
    virtual ~IUiAnimationTween() = default;
    /// Empty when there is nothing to play.
    virtual Tween Animate(AnimationTargetValueType direction, Action callback = {}) = 0;
    virtual void ForceSetTargetValue(AnimationTargetValueType direction) = 0;
    virtual TweenSequenceType SequenceType() const = 0;
    virtual UiTweenSettings* Settings() const = 0;
    virtual void SetTarget(const Ref<SceneObject>& target) = 0;
};

/// A step's timing in both directions. What is written here holds from the next run on.
class UiTweenSettings : public Object {
public:
    float Duration = 0, Delay = 0;
    /// `Unset` switches the direction off.
    engine::Ease Ease = engine::Ease::Custom, HideEase = engine::Ease::Custom;
    /// Empty is a straight line.
    engine::Curve Curve, HideCurve;
    /// Negative for the same as when showing.
    float HideDuration = -1, HideDelay = -1;
    TweenSequenceType SequenceType = TweenSequenceType::Parallel;
    bool IsUnscaled = true;
    /// False to start from wherever the target is, and never to jump.
    bool IsResetOnStart = true;
    /// By default, the element's own object.
    Ref<SceneObject> Target;

    float GetDuration(AnimationTargetValueType direction) const;
    float GetDelay(AnimationTargetValueType direction) const;
    bool CanPlay(AnimationTargetValueType direction) const;

    virtual std::unique_ptr<IUiAnimationTween> TweenImplementation(const Ref<SceneObject>& target) = 0;
    virtual void SetTweenParams(const Tween& tween, AnimationTargetValueType direction) const;
    /// At load. Throws ContentError when the step cannot play on `target`.
    virtual void Validate(SceneObject& /*target*/) {}

    static void SetEase(const Tween& tween, engine::Ease ease, const engine::Curve& curve) {
        tween.SetEase(ease, curve);
    }

    BOOST_DESCRIBE_CLASS(UiTweenSettings, (),
                         (Duration, Delay, Ease, Curve, HideDuration, HideDelay, HideEase, HideCurve, SequenceType,
                          IsUnscaled, IsResetOnStart, Target),
                         (), ())
};

/// The step of every kind: it binds what the kind animates, and adds the timing to the tween that the kind builds.
template <class Kind>
class UiAnimationTween final : public IUiAnimationTween {
public:
    UiAnimationTween(Kind& settings, const Ref<SceneObject>& target) : _settings(settings) { SetTarget(target); }

    Kind& KindSettings() const { return _settings; }

    Tween Animate(AnimationTargetValueType direction, Action callback = {}) override {
        const Tween tween = _settings.Build(_subject, direction).OnComplete(std::move(callback));
        _settings.AfterCallback(_subject, tween);
        _settings.SetTweenParams(tween, direction);
        return tween;
    }
    void ForceSetTargetValue(AnimationTargetValueType direction) override {
        if (_subject && direction != AnimationTargetValueType::None)
            _settings.Force(*_subject, direction);
    }
    TweenSequenceType SequenceType() const override { return _settings.SequenceType; }
    UiTweenSettings* Settings() const override { return &_settings; }
    void SetTarget(const Ref<SceneObject>& target) override {
        _subject = Kind::FindSubject(*target);
        _settings.Bind(*_subject);
    }

private:
    Kind& _settings;
    Ref<typename Kind::Subject> _subject;
};

/// The base of a kind of step that animates a `SubjectType`: the target object, or a component on it.
template <class Kind, class SubjectType = SceneObject>
class UiTweenKind : public UiTweenSettings {
public:
    using Subject = SubjectType;

    static Ref<Subject> FindSubject(SceneObject& target) {
        if constexpr (std::same_as<Subject, SceneObject>)
            return &target;
        else
            return target.GetComponent<Subject>();
    }

    std::unique_ptr<IUiAnimationTween> TweenImplementation(const Ref<SceneObject>& target) override {
        return std::make_unique<UiAnimationTween<Kind>>(static_cast<Kind&>(*this), target);
    }
    void Validate(SceneObject& target) override {
        if (!Kind::FindSubject(target))
            throw ContentError("a " + TypeName<Kind>() + " needs a " + TypeName<Subject>() + " on " + target.Name());
    }

    /// The bare tween: only its values and its duration.
    virtual Tween Build(const Ref<Subject>& subject, AnimationTargetValueType direction) = 0;
    /// Jumps to a direction's values, if the kind has fixed ones.
    virtual void Force(Subject& /*subject*/, AnimationTargetValueType /*direction*/) {}
    /// When a step gets its target.
    virtual void Bind(Subject& /*subject*/) {}
    /// Adds what must follow the caller's completion callback.
    virtual void AfterCallback(const Ref<Subject>& /*subject*/, const Tween& /*tween*/) {}

protected:
    template <class T>
    static const T& Pick(AnimationTargetValueType direction, const T& start, const T& end) {
        return direction == AnimationTargetValueType::Start ? start : end;
    }
};

} // namespace framework
