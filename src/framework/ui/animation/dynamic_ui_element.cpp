/*
 * Builds an element's steps once and plays them as one sequence towards either look. Each run
 * stops the last, lets the extensions alter the steps, then places the tweens of those that may
 * play in that direction. Runs are numbered, since an older one can live on inside a larger
 * sequence and end after a newer one has begun. The number keeps such a late end from touching the
 * state of the newer run.
 */
#include "framework/ui/animation/dynamic_ui_element.h"

namespace framework {

void DynamicUiElement::WhenLoaded() {
    for (const auto& settings : _animationsSettings) {
        // Checked at load, because the later loops dereference each step without a test.
        if (!settings)
            throw ContentError("a step of the animation is null");
        settings->Validate(*TargetOf(*settings));
    }
}

void DynamicUiElement::Setup() {
    // Without this, a second call would add the steps again and double the duration.
    if (!_animationTweens.empty())
        return;
    for (const auto& settings : _animationsSettings) {
        _animationTweens.push_back(settings->TweenImplementation(TargetOf(*settings)));
        _showDuration += settings->Delay + settings->Duration;
    }
}

Tween DynamicUiElement::Animate(AnimationTargetValueType direction, Action callback) {
    Setup();
    StopAnimating();
    // Extensions look for steps made by Setup and must change them before the tweens are created
    // below.
    for (const auto& ext : _exts)
        ext->Apply(*this);

    const Sequence sequence = Tweens::NewSequence(TargetObject());
    // The first step's clock decides for the whole sequence.
    if (!_animationsSettings.empty())
        sequence.SetUnscaled(_animationsSettings.front()->IsUnscaled);
    for (const auto& step : _animationTweens)
        if (step->SequenceType() != TweenSequenceType::None && step->Settings()->CanPlay(direction))
            PlaceTween(sequence, step->Animate(direction).SetTarget(TargetObject()), step->SequenceType());

    // The run is forgotten first, because whoever hears of its end may start the next one.
    sequence.OnComplete({this, [this, run = ++_runNumber] {
                             // If run 4 still plays in a larger sequence when run 5 starts, its
                             // end finds 5 here and leaves the newer run alone.
                             if (run != _runNumber)
                                 return;
                             _tweensSequence = {};
                             OnSequenceCompleteEvent.RaiseOnce(this);
                         }});
    return _tweensSequence = sequence.OnComplete(std::move(callback));
}

Tween DynamicUiElement::StartAnimation(AnimationTargetValueType start, AnimationTargetValueType target,
                                       Action callback) {
    ForceSetTargetValue(start);
    return Animate(target, std::move(callback));
}

void DynamicUiElement::ForceSetTargetValue(AnimationTargetValueType direction) {
    Setup();
    StopAnimating();
    // Steps without the reset flag keep their present values, so StartAnimation plays them from
    // wherever they are.
    for (const auto& step : _animationTweens)
        if (step->Settings()->IsResetOnStart)
            step->ForceSetTargetValue(direction);
}

void DynamicUiElement::StopAnimating(bool isComplete) {
    const unsigned run = _runNumber;
    if (isComplete)
        Tweens::Complete(TargetObject());
    else
        Tweens::Kill(TargetObject());
    // Ending the tweens can run callbacks that start a new run. The number has then changed, and
    // clearing would wipe the new run's state and subscribers.
    if (run != _runNumber)
        return;
    _tweensSequence = {};
    OnSequenceCompleteEvent.Clear();
}

Ref<SceneObject> DynamicUiElement::TargetOf(const UiTweenSettings& settings) const {
    return settings.Target ? settings.Target : TargetObject();
}

// With None the item joins no sequence, so both callers skip such steps before creating a tween.
void PlaceTween(const Sequence& sequence, const Tween& item, TweenSequenceType type) {
    if (type == TweenSequenceType::Successively)
        sequence.Append(item);
    else if (type == TweenSequenceType::Parallel)
        sequence.Join(item);
}

} // namespace framework
