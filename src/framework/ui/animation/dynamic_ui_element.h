#pragma once

#include "framework/ui/animation/ui_tween_settings.h"

namespace framework {

class DynamicUiElement;

/// Changes an element's steps before each of its runs.
class DynamicUiElementExt : public Object {
public:
    virtual void Apply(DynamicUiElement& uiElement) = 0;
};

/// Plays a list of steps as one sequence, towards the shown or the hidden look.
class DynamicUiElement : public Component, public IUiAnimationTween {
public:
    /// Every start and stop clears it, so subscribe after starting.
    Event<Ref<DynamicUiElement>> OnSequenceCompleteEvent;

    const std::vector<Owned<UiTweenSettings>>& AnimationsSettings() const { return _animationsSettings; }
    const std::vector<std::unique_ptr<IUiAnimationTween>>& AnimationTweens() const { return _animationTweens; }
    /// The sum of all steps' delays and durations, even of parallel ones.
    float ShowDuration() const { return _showDuration; }
    bool IsRunning() const { return _tweensSequence.IsActive(); }
    Ref<SceneObject> TargetObject() const { return &GetSceneObject(); }

    /// Makes the steps, once.
    void Setup();
    /// Plays from the present values.
    Tween Animate(AnimationTargetValueType direction, Action callback = {}) override;
    /// Jumps to the values of `start`, and plays to those of `target`.
    Tween StartAnimation(AnimationTargetValueType start, AnimationTargetValueType target, Action callback = {});
    void ForceSetTargetValue(AnimationTargetValueType direction) override;
    /// Ends every tween of this object, but not a run that is part of a larger sequence.
    void StopAnimating(bool isComplete = false);

    /// Calls `callback(T& step, int index)` for each step of that class.
    template <class T, class Function>
    void GetAllTweens(Function callback) const {
        for (size_t i = 0; i < _animationTweens.size(); ++i)
            if (auto* step = dynamic_cast<T*>(_animationTweens[i].get()))
                callback(*step, static_cast<int>(i));
    }
    /// The first step of that class, or null.
    template <class T>
    T* TryGetTween() const {
        for (const auto& tween : _animationTweens)
            if (auto* step = dynamic_cast<T*>(tween.get()))
                return step;
        return nullptr;
    }

    TweenSequenceType SequenceType() const override { return TweenSequenceType::None; }
    UiTweenSettings* Settings() const override { return nullptr; }
    void SetTarget(const Ref<SceneObject>&) override {}

    void WhenLoaded() override;

private:
    Ref<SceneObject> TargetOf(const UiTweenSettings& settings) const;

    std::vector<Owned<UiTweenSettings>> _animationsSettings;
    std::vector<Owned<DynamicUiElementExt>> _exts;

    std::vector<std::unique_ptr<IUiAnimationTween>> _animationTweens;
    Tween _tweensSequence;
    /// Tells the latest run from an older one that a larger sequence still plays.
    unsigned _runNumber = 0;
    float _showDuration = 0;

    BOOST_DESCRIBE_CLASS(DynamicUiElement, (Component), (), (), (_animationsSettings, _exts))
};

/// Appends or joins `item`, as `type` says.
void PlaceTween(const Sequence& sequence, const Tween& item, TweenSequenceType type);

} // namespace framework
