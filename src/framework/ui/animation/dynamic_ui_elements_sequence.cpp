/*
 * Plays several elements as one sequence, in order or together, towards the shown or the hidden
 * look. Play stops the current sequence, then either jumps to the final values or builds a new
 * sequence from each element's own run. The task forms start a run first and then wait on it. They
 * share a flag with StopAnimating, which tells an interrupted run from a finished one.
 */
#include "framework/ui/animation/dynamic_ui_elements_sequence.h"

#include "engine/assets/read.h"

namespace framework {

using enum AnimationTargetValueType;

void Read(const Node& node, DynamicUiElementInfo& info) {
    if (node.IsString())
        Read(node, info.AnimationTween);
    else
        ReadFields(node, info);
}

Sequence DynamicUiUtils::Animate(const Ref<const Object>& owner, const std::vector<DynamicUiElementInfo>& infos,
                                 AnimationTargetValueType target, bool isUnscaled, float commonDelay, Action callback) {
    const Sequence sequence = Tweens::NewSequence(owner);
    for (const DynamicUiElementInfo& info : infos) {
        // Skipped before StartAnimation, which would otherwise move the element and start a run
        // outside the sequence.
        if (info.SequenceType == TweenSequenceType::None)
            continue;
        // Each element first jumps to the opposite look, so a show starts from the hidden values
        // and a hide from the shown ones.
        const Tween run = info.AnimationTween->StartAnimation(target == Target ? Start : Target, target);
        // The common delay is added to every element, not once to the whole: with 0.1 and own
        // delays of 0 and 0.2, the elements wait 0.1 and 0.3.
        PlaceTween(sequence, run.SetDelay(info.Delay + commonDelay), info.SequenceType);
    }
    sequence.SetUnscaled(isUnscaled).OnComplete(std::move(callback));
    return sequence;
}

Sequence DynamicUiUtils::Animate(const Ref<const Object>& owner, const DynamicUiSequenceInfo& info,
                                 AnimationTargetValueType target, bool isUnscaled, Action callback) {
    return Animate(owner, info.ElementInfos, target, isUnscaled,
                   target == Target ? info.CommonDelay : info.CommonHideDelay, std::move(callback));
}

void DynamicUiElementsSequence::WhenLoaded() {
    // Without authored elements, an element on the same object becomes the whole sequence.
    if (auto own = GetComponent<DynamicUiElement>(); own && _sequenceInfo.ElementInfos.empty())
        _sequenceInfo.ElementInfos.push_back({own});
}

void DynamicUiElementsSequence::Create() {
    for (const DynamicUiElementInfo& info : _sequenceInfo.ElementInfos)
        info.AnimationTween->Setup();
}

void DynamicUiElementsSequence::AnimateShow(Action callback, bool isForce) {
    Play(Target, std::move(callback), isForce);
}

void DynamicUiElementsSequence::AnimateHide(Action callback, bool isForce) {
    Play(Start, std::move(callback), isForce);
}

Task DynamicUiElementsSequence::AnimateShowTask() {
    // Must come before AwaitCurrent, because starting a run takes away the flag of the previous
    // one.
    AnimateShow();
    return AwaitCurrent();
}

Task DynamicUiElementsSequence::AnimateHideTask() {
    AnimateHide();
    return AwaitCurrent();
}

void DynamicUiElementsSequence::ForceSetTargetValue(AnimationTargetValueType direction) {
    StopAnimating();
    for (const DynamicUiElementInfo& info : _sequenceInfo.ElementInfos)
        if (info.AnimationTween)
            info.AnimationTween->ForceSetTargetValue(direction);
}

void DynamicUiElementsSequence::StopAnimating() {
    // Whether the run was still active has to be read before Kill ends it. Taking the flag out of
    // the member ties it to this run, so later stops cannot mark it.
    if (auto isCancelled = std::exchange(_isCancelled, {}))
        *isCancelled = _currentSequence.IsActive();
    std::exchange(_currentSequence, {}).Kill();
}

void DynamicUiElementsSequence::Close() {
    // Killing the whole sequence first drops its callback. The elements are then completed on
    // their own, which brings their tweens to their end values.
    StopAnimating();
    for (const DynamicUiElementInfo& info : _sequenceInfo.ElementInfos)
        if (info.AnimationTween)
            info.AnimationTween->StopAnimating(true);
}

void DynamicUiElementsSequence::Play(AnimationTargetValueType direction, Action callback, bool isForce) {
    if (isForce) {
        // Also stops the current sequence, so none is left when the callback runs.
        ForceSetTargetValue(direction);
        callback();
        return;
    }
    StopAnimating();
    _currentSequence = DynamicUiUtils::Animate(this, _sequenceInfo, direction, _isUnscaled, std::move(callback));
    // Loops apply to showing; a hide plays once.
    if (direction == Target)
        _currentSequence.SetLoops(_showLoopsCount);
}

Task DynamicUiElementsSequence::AwaitCurrent() {
    // The local copy shares the flag with the member and outlives its reset. After the wait
    // nothing else of this object is read.
    const auto isCancelled = _isCancelled = std::make_shared<bool>(false);
    co_await _currentSequence.ToTask();
    if (*isCancelled)
        throw TaskCancelled();
}

} // namespace framework
