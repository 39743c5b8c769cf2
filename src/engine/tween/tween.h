// Handles to running tweens and sequences; tweens.h makes them.
//
// A tween starts by itself at the next tween update, reads its start value once its delay is over, and ends at its
// ease's value at 1. It is killed when its target is destroyed or handed out anew by a pool, and when the target's
// scope closes; so a callback may capture the target without naming it as its owner.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "engine/core/curve.h"

namespace engine {

class TweenState;

/// Every call on an empty handle, or on one whose tween has ended, does nothing.
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenState>& state);

    /// The default is `OutQuad`. A sequence has no ease of its own.
    Tween SetEase(Ease ease) const;
    /// An empty curve counts as linear.
    Tween SetEase(Curve curve) const;
    /// The curve when `ease` is `Custom` or `Unset`, else the ease.
    Tween SetEase(Ease ease, const Curve& curve) const;
    /// A sequence's delay is a wait inside it, and so is repeated by its loops.
    Tween SetDelay(float seconds) const;
    Tween SetUnscaled(bool isUnscaled = true) const;
    /// How often it plays, each time from its start values.
    Tween SetLoops(int count) const;
    /// Gives it to another object for `Tweens::Kill`. It then ends with either object.
    Tween SetTarget(const Ref<const Object>& target) const;

    /// Callbacks add up, and run in the order given.
    Tween OnUpdate(Action callback) const;
    Tween OnComplete(Action callback) const;

    /// False from the moment it is killed or its completion callbacks begin.
    bool IsActive() const;

    /// Stops where it is, and runs no callback.
    void Kill() const;
    /// Sets the end values and runs the callbacks, inside the call.
    void Complete() const;

    /// Finishes when the tween has ended in any way: after a tween update, never inside Kill or Complete.
    Task ToTask() const;
    operator Task() const { return ToTask(); }

protected:
    /// Null unless it is active.
    std::shared_ptr<TweenState> Lock() const;

private:
    friend class Sequence;

    std::weak_ptr<TweenState> _state;
    /// States are used again once their tweens end, so a handle knows which of their uses it was given.
    std::uint32_t _generation = 0;
};

/// Plays tweens on one timeline. A tween is given its delay and loops before it is placed. From then on it runs on the
/// sequence's clock, and can only be killed or completed together with the sequence.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// Starts after everything placed so far.
    Sequence Append(const Tween& item) const;
    /// Starts with the item placed before it. When that is a single tween, this is after that tween's delay.
    Sequence Join(const Tween& item) const;
    Sequence AppendInterval(float seconds) const;

private:
    Sequence Place(const Tween& item, bool isJoined) const;
};

} // namespace engine
