/*
 * Forwards the calls on a handle to the TweenState behind it. Each call first goes through Lock,
 * which gives the state only while it is still this handle's tween and active, so late calls fall
 * through. Setters return a copy of the handle for chaining; all copies act on the same state.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_state.h"

namespace engine {

Tween::Tween(const std::shared_ptr<TweenState>& state) : _state(state), _generation(state ? state->Generation() : 0) {}

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = Lock()) {
        state->ease = ease;
        // A curve that is not empty wins over the ease, so an old one has to go.
        state->curve = {};
    }
    return *this;
}

Tween Tween::SetEase(Curve curve) const {
    if (const auto state = Lock()) {
        state->ease = Ease::Linear;
        state->curve = std::move(curve);
    }
    return *this;
}

Tween Tween::SetEase(Ease ease, const Curve& curve) const {
    return ease == Ease::Custom || ease == Ease::Unset ? SetEase(curve) : SetEase(ease);
}

Tween Tween::SetDelay(float seconds) const {
    // In this order of arguments, NaN becomes 0 as negative values do.
    if (const auto state = Lock())
        state->delay = std::max(0.0f, seconds);
    return *this;
}

Tween Tween::SetUnscaled(bool isUnscaled) const {
    if (const auto state = Lock())
        state->isUnscaled = isUnscaled;
    return *this;
}

Tween Tween::SetLoops(int count) const {
    // A count below 0 never ends, and 0 plays once, as 1 does.
    if (const auto state = Lock())
        state->loops = count;
    return *this;
}

Tween Tween::SetTarget(const Ref<const Object>& target) const {
    if (const auto state = Lock())
        state->SetTarget(target);
    return *this;
}

Tween Tween::OnUpdate(Action callback) const {
    if (const auto state = Lock())
        state->updateCallbacks.push_back(std::move(callback));
    return *this;
}

Tween Tween::OnComplete(Action callback) const {
    if (const auto state = Lock())
        state->completeCallbacks.push_back(std::move(callback));
    return *this;
}

bool Tween::IsActive() const {
    return Lock() != nullptr;
}

void Tween::Kill() const {
    // A nested tween is left alone here; its sequence kills it through the state.
    if (const auto state = Lock(); state && !state->IsNested())
        state->Kill();
}

void Tween::Complete() const {
    if (const auto state = Lock(); state && !state->IsNested())
        state->Complete();
}

Task Tween::ToTask() const {
    const auto state = Lock();
    if (!state)
        return {};
    auto& ended = state->ended;
    // Made at the first request and shared by later ones; the runner completes it after an update.
    if (!ended)
        ended.emplace();
    return ended->GetTask();
}

std::shared_ptr<TweenState> Tween::Lock() const {
    auto state = _state.lock();
    // A state renewed from generation 3 to 4 is active again, but for another tween, so a handle
    // of generation 3 must not reach it.
    return state && state->Generation() == _generation && state->IsActive() ? state : nullptr;
}

Sequence Sequence::Append(const Tween& item) const {
    return Place(item, false);
}

Sequence Sequence::Join(const Tween& item) const {
    return Place(item, true);
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto state = Lock())
        state->AppendInterval(seconds);
    return *this;
}

Sequence Sequence::Place(const Tween& item, bool isJoined) const {
    // An ended item is skipped. The state throws if the item is already nested or is this
    // sequence, or if this sequence is itself nested. After appending 1 second with a delay of
    // 0.5, a joined item starts at 0.5 and an appended one at 1.5.
    if (const auto state = Lock(), itemState = item.Lock(); state && itemState)
        state->Place(itemState, isJoined);
    return *this;
}

} // namespace engine
