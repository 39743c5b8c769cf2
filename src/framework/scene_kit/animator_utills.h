// Animator states as events, and parameter values as objects.
#pragma once

#include "engine/animation/animator.h"
#include "framework/runtime/events_manager.h"

namespace framework {

// Turns the two virtual callbacks into events, so that code outside the animator can follow a
// state without a behaviour class of its own. A subscriber to the exit event is not told which
// state was left, whereas the enter event passes the state along.
class StateMachineCustomBehaviour : public StateMachineBehaviour {
public:
    Event<AnimatorStateInfo> OnStateEnterEvent;
    Event<> OnStateExitEvent;

    void WhenStateEntered(Animator&, const AnimatorStateInfo& state) override { OnStateEnterEvent.Raise(state); }
    void WhenStateExited(Animator&, const AnimatorStateInfo&) override { OnStateExitEvent.Raise(); }

    BOOST_DESCRIBE_CLASS(StateMachineCustomBehaviour, (StateMachineBehaviour), (), (), ())
};

/// Sends a key of the event bus when its state is left.
class StateAnimatorListener : public StateMachineBehaviour {
    // The key is sent at every exit from the state, whatever state comes next.
    void WhenStateExited(Animator&, const AnimatorStateInfo&) override { EventsManager::Instance()->Send(_exitKey); }

    std::string _exitKey;

    BOOST_DESCRIBE_CLASS(StateAnimatorListener, (StateMachineBehaviour), (), (), (_exitKey))
};

namespace AnimatorUtills {

namespace AnimatorConstants {
inline constexpr const char* SHOW_KEY = "Show";
inline constexpr const char* HIDE_KEY = "Hide";
} // namespace AnimatorConstants

// A parameter's name together with the way to set it. The virtual push lets AnimatorsSet apply a
// bool, a number or a trigger without knowing which it has.
class AnimatorParameter {
public:
    std::string Name;

    explicit AnimatorParameter(std::string name) : Name(std::move(name)) {}
    virtual ~AnimatorParameter() = default;
    virtual void PushToAnimator(Animator& animator) const = 0;
};

// The setter is a template argument, so each alias below is a type bound to one Animator method:
// Float("Speed", 0.5f) ends up calling SetFloat with that name and 0.5. The name is turned into an
// AnimatorId at each push, so changing Name or Value affects the next push.
template <class T, void (Animator::*Set)(AnimatorId, T)>
class ValueParameter : public AnimatorParameter {
public:
    T Value;

    ValueParameter(std::string name, T value) : AnimatorParameter(std::move(name)), Value(value) {}
    void PushToAnimator(Animator& animator) const override { (animator.*Set)(Name, Value); }
};

using Bool = ValueParameter<bool, &Animator::SetBool>;
using Float = ValueParameter<float, &Animator::SetFloat>;
using Int = ValueParameter<int, &Animator::SetInteger>;

// Carries no value, because a trigger is only fired; it inherits the constructor that takes the
// name.
class Trigger : public AnimatorParameter {
public:
    using AnimatorParameter::AnimatorParameter;
    void PushToAnimator(Animator& animator) const override { animator.SetTrigger(Name); }
};

} // namespace AnimatorUtills

namespace AnimatorHelper {

inline void AnimatorsSet(const std::vector<Ref<Animator>>& animators,
                         const AnimatorUtills::AnimatorParameter& parameter) {
    // Every reference in the list must be set, since each one is dereferenced as it stands.
    for (const Ref<Animator>& animator : animators)
        parameter.PushToAnimator(*animator);
}

inline bool HasParameter(Animator& animator, AnimatorId parameter) {
    return animator.HasParameter(parameter);
}

} // namespace AnimatorHelper

} // namespace framework
