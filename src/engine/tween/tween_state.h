// What stands behind the handles: each tween's timeline, and the list that advances them all.
#pragma once

#include <list>
#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/recycled.h"
#include "engine/tween/tweens.h"

namespace engine {

/// A single tween, or a sequence when it has no `begin`.
class TweenState {
public:
    TweenState(const Ref<const Object>& target, float duration, Tweens::Begin begin);

    /// Begins anew for another tween, which its earlier handles then do not reach.
    void Renew(const Ref<const Object>& target, float duration, Tweens::Begin begin);
    std::uint32_t Generation() const { return _generation; }
    /// Lets go of the functions, callbacks and nested tweens of an ended tween, while its state waits to be renewed.
    void Release();

    bool IsActive() const;
    bool IsNested() const { return _isNested; }
    bool HasTarget(const Ref<const Object>& target) const { return _target == target; }
    void SetTarget(const Ref<const Object>& target);

    void Place(const std::shared_ptr<TweenState>& item, bool isJoined);
    void AppendInterval(float seconds);

    /// Advances by this frame's time.
    void Step();
    void Kill();
    void Complete();

    Ease ease = Ease::OutQuad;
    /// Used in place of `ease` unless it is empty.
    Curve curve;
    float delay = 0;
    int loops = 1;
    bool isUnscaled = false;
    /// Lists, because a running callback may add another.
    std::list<Action, RecyclingAllocator<Action>> updateCallbacks;
    std::list<Action, RecyclingAllocator<Action>> completeCallbacks;
    std::optional<CompletionSource> ended;

private:
    struct Item {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    double LeadingDelay() const { return _begin ? delay : 0; }
    double LoopLength() const { return _begin ? _duration : delay + _duration; }
    double Length() const;
    bool IsPlaying() const { return !_isFinished && IsActive(); }

    void PlayTo(double time);
    void PlayLoopTo(double time);
    void Move(float progress);
    void Rewind();

    Ref<const Object> _target;
    Life _targetLife;
    Life _subjectLife;
    Scope _scope;
    Tweens::Begin _begin;
    Tweens::Motion _motion;
    std::vector<Item, RecyclingAllocator<Item>> _items;
    double _duration = 0;
    double _joinTime = 0;
    double _elapsed = 0;
    double _loop = 0;
    bool _isNested = false;
    /// A nested tween that is finished can still be rewound by a loop.
    bool _isFinished = false;
    bool _isCompleting = false;
    bool _isKilled = false;
    std::uint32_t _generation = 0;
};

/// Advances the application's tweens once a frame, in the order in which they were made.
class TweenRunner : public Object {
public:
    TweenRunner();

    std::shared_ptr<TweenState> Start(const Ref<const Object>& target, float duration, Tweens::Begin begin);
    /// The tweens of `target` that are not inside a sequence.
    std::vector<Tween> Find(const Ref<const Object>& target) const;
    RandomStream& ShakeRandom() { return _shakeRandom; }

private:
    void Update();

    std::vector<std::shared_ptr<TweenState>> _tweens;
    /// Kept between updates, so that ending tweens needs no new list.
    std::vector<std::shared_ptr<TweenState>> _ended;
    /// The states of ended tweens, for new ones. Those that a sequence still holds wait until it lets go.
    std::vector<std::shared_ptr<TweenState>> _retired;
    RandomStream _shakeRandom;
};

} // namespace engine
