// Several animated elements on one timeline.
#pragma once

#include "framework/ui/animation/dynamic_ui_element.h"

namespace framework {

/// Authored as an object, or as just the element's path.
struct DynamicUiElementInfo {
    Required<DynamicUiElement> AnimationTween;
    float Delay = 0;
    TweenSequenceType SequenceType = TweenSequenceType::Parallel;

    BOOST_DESCRIBE_CLASS(DynamicUiElementInfo, (), (AnimationTween, Delay, SequenceType), (), ())
};

void Read(const Node& node, DynamicUiElementInfo& info);

struct DynamicUiSequenceInfo {
    /// Added to each element's delay.
    float CommonDelay = 0, CommonHideDelay = 0;
    std::vector<DynamicUiElementInfo> ElementInfos;

    BOOST_DESCRIBE_CLASS(DynamicUiSequenceInfo, (), (CommonDelay, CommonHideDelay, ElementInfos), (), ())
};

namespace DynamicUiUtils {

/// Every element jumps to its opposite look at once. The sequence ends with `owner`.
Sequence Animate(const Ref<const Object>& owner, const std::vector<DynamicUiElementInfo>& infos,
                 AnimationTargetValueType target, bool isUnscaled, float commonDelay, Action callback = {});
Sequence Animate(const Ref<const Object>& owner, const DynamicUiSequenceInfo& info, AnimationTargetValueType target,
                 bool isUnscaled, Action callback = {});

} // namespace DynamicUiUtils

/// Shows and hides its elements; by default the one on its own object. Whatever is asked of it first drops the running
/// animation, together with its callback.
class DynamicUiElementsSequence : public Component {
public:
    /// For its owner to raise; the sequence itself does not.
    Event<> OnComplete;

    DynamicUiSequenceInfo& SequenceInfo() { return _sequenceInfo; }

    void Create();
    /// Forced, it jumps to the end and calls back inside the call.
    void AnimateShow(Action callback = {}, bool isForce = false);
    void AnimateHide(Action callback = {}, bool isForce = false);
    /// Both end as cancelled when they are interrupted.
    Task AnimateShowTask();
    Task AnimateHideTask();
    void ForceSetTargetValue(AnimationTargetValueType direction);
    void StopAnimating();
    /// Also completes elements that were started on their own.
    void Close();

    void WhenLoaded() override;

private:
    void Play(AnimationTargetValueType direction, Action callback, bool isForce);
    Task AwaitCurrent();

    bool _isUnscaled = true;
    DynamicUiSequenceInfo _sequenceInfo;
    /// -1 repeats until stopped.
    int _showLoopsCount = 1;

    Tween _currentSequence;
    /// Shared with the task that awaits the current sequence.
    std::shared_ptr<bool> _isCancelled;

    BOOST_DESCRIBE_CLASS(DynamicUiElementsSequence, (Component), (), (), (_isUnscaled, _sequenceInfo, _showLoopsCount))
};

} // namespace framework
