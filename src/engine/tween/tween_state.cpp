#include "engine/tween/tween_state.h"

#include <limits>

#include "engine/core/context.h"
#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"

namespace engine {

namespace {

constexpr double Forever = std::numeric_limits<double>::infinity();
/// Frame times that add up to a duration must not miss it by a rounding error.
constexpr double Tolerance = 1e-6;
constexpr std::size_t ReservedTweens = 256;
/// How many ended tweens are kept for reuse, and how many of the newest a start looks at.
constexpr std::size_t MostRetired = 256;
constexpr std::size_t LookedAtRetired = 8;

} // namespace

TweenState::TweenState(const Ref<const Object>& target, float duration, Tweens::Begin begin)
    : _begin(std::move(begin)), _duration(std::max(0.0f, duration)) {
    SetTarget(target);
    _subjectLife = _targetLife;
    _scope = target->GetScope();
}

void TweenState::Renew(const Ref<const Object>& target, float duration, Tweens::Begin begin) {
    const std::uint32_t generation = _generation;
    *this = TweenState(target, duration, std::move(begin));
    _generation = generation + 1;
}

void TweenState::Release() {
    _begin = nullptr;
    _motion = nullptr;
    updateCallbacks.clear();
    completeCallbacks.clear();
    _items.clear();
    ended.reset();
}

bool TweenState::IsActive() const {
    return !_isKilled && _subjectLife && _targetLife && !_scope.IsClosed();
}

void TweenState::SetTarget(const Ref<const Object>& target) {
    _targetLife = target->CurrentLife();
    _target = target;
}

void TweenState::Place(const std::shared_ptr<TweenState>& item, bool isJoined) {
    if (item->_isNested || item.get() == this || _isNested)
        throw std::logic_error("a sequence is filled before it is placed, and a tween is placed once");
    const double start = isJoined ? _joinTime : _duration;
    item->_isNested = true;
    _items.push_back({start, item});
    _joinTime = start + item->LeadingDelay();
    _duration = std::max(_duration, start + item->Length());
}

void TweenState::AppendInterval(float seconds) {
    _joinTime = _duration;
    _duration += std::max(0.0f, seconds);
}

void TweenState::Step() {
    _elapsed += isUnscaled ? Time::UnscaledDelta() : Time::Delta();
    PlayTo(_elapsed);
}

void TweenState::Kill() {
    _isKilled = true;
    for (const Item& item : _items)
        item.tween->Kill();
}

void TweenState::Complete() {
    // An update callback that completes its own tween is called again by the completion.
    if (!std::exchange(_isCompleting, true))
        PlayTo(Forever);
}

double TweenState::Length() const {
    return loops < 0 ? Forever : LeadingDelay() + LoopLength() * std::max(loops, 1);
}

void TweenState::PlayTo(double time) {
    if (!IsPlaying() || time + Tolerance < LeadingDelay())
        return;

    if (time + Tolerance >= Length()) {
        PlayLoopTo(Forever);
        if (!IsPlaying())
            return;
        _isFinished = true;
        if (!_isNested)
            Kill();
        for (const Action& callback : completeCallbacks)
            Guarded(_target, callback);
        return;
    }

    time = std::max(0.0, time - LeadingDelay());
    const double length = LoopLength();
    if (const double loop = length > 0 ? std::floor(time / length) : _loop; loop > _loop) {
        PlayLoopTo(Forever);
        if (!IsPlaying())
            return;
        Rewind();
        _loop = loop;
    }
    PlayLoopTo(_loop > 0 ? time - _loop * length : time);
}

void TweenState::PlayLoopTo(double time) {
    if (_begin) {
        const float t = time >= _duration ? 1 : static_cast<float>(time / _duration);
        Move(curve.IsEmpty() ? EvaluateEase(ease, t) : curve.Evaluate(t));
    }
    // By index: a callback may append to the sequence.
    for (size_t i = 0; i < _items.size() && IsPlaying(); ++i)
        _items[i].tween->PlayTo(time == Forever ? Forever : time - delay - _items[i].start);
    for (const Action& callback : updateCallbacks)
        if (IsPlaying())
            Guarded(_target, callback);
}

void TweenState::Move(float progress) {
    try {
        if (!_motion)
            _motion = _begin();
        _motion(progress);
    } catch (...) {
        Kill();
        LogCurrentException(_target.GetObject());
    }
}

void TweenState::Rewind() {
    if (!IsActive())
        return;
    _isFinished = false;
    _loop = 0;
    if (_motion)
        Move(0);
    // Backwards, so that of two tweens of one value the earlier has the last word.
    for (size_t i = _items.size(); i-- > 0;)
        _items[i].tween->Rewind();
}

TweenRunner::TweenRunner() {
    // Room for a busy screen from the start, so that a hint or a popup that adds to the most tweens ever running
    // does not grow the lists in the middle of play.
    _tweens.reserve(ReservedTweens);
    _ended.reserve(ReservedTweens);
    _retired.reserve(MostRetired);
    Service<FrameLoop>().On(Phase::Tweens).Add(this, &TweenRunner::Update);
}

std::shared_ptr<TweenState> TweenRunner::Start(const Ref<const Object>& target, float duration, Tweens::Begin begin) {
    // Only the runner holds a state that no sequence holds, whatever handles are left of its tween.
    for (std::size_t index = _retired.size(), looked = 0; index-- > 0 && looked < LookedAtRetired; ++looked)
        if (_retired[index].use_count() == 1) {
            std::shared_ptr<TweenState> state = std::move(_retired[index]);
            _retired[index] = std::move(_retired.back());
            _retired.pop_back();
            state->Renew(target, duration, std::move(begin));
            return _tweens.emplace_back(std::move(state));
        }
    return _tweens.emplace_back(
        std::allocate_shared<TweenState>(RecyclingAllocator<TweenState>(), target, duration, std::move(begin)));
}

std::vector<Tween> TweenRunner::Find(const Ref<const Object>& target) const {
    std::vector<Tween> found;
    for (const auto& tween : _tweens)
        if (!tween->IsNested() && tween->HasTarget(target))
            found.emplace_back(tween);
    return found;
}

void TweenRunner::Update() {
    // Tweens made by a callback wait for the next update.
    for (size_t i = 0, count = _tweens.size(); i < count; ++i)
        if (!_tweens[i]->IsNested())
            _tweens[i]->Step();

    for (const auto& tween : _tweens)
        if (!tween->IsActive())
            tween->Kill();
    // Taken for the call, so that an update inside a completion would begin with a list of its own.
    std::vector<std::shared_ptr<TweenState>> ended = std::move(_ended);
    ended.clear();
    std::erase_if(_tweens, [&](const auto& tween) {
        if (tween->IsActive())
            return false;
        ended.push_back(tween);
        return true;
    });
    for (const auto& tween : ended)
        if (auto& source = tween->ended)
            source->Complete();
    for (auto& tween : ended)
        if (_retired.size() < MostRetired) {
            tween->Release();
            _retired.push_back(std::move(tween));
        }
    ended.clear();
    _ended = std::move(ended);
}

} // namespace engine
