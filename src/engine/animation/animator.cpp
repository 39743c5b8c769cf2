#include "engine/animation/animator.h"

#include <bit>
#include <span>

#include "engine/core/context.h"
#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"

namespace engine {

namespace {

/// How far into its latest play a clip is: the time's fraction, as `std::fmod(time, 1)` gives it. Above zero, taking
/// away the whole plays is exact, and costs less.
double PlayedShare(double time) {
    // Below 2^52 a double's whole part is what a cast to an integer keeps, and the cast costs less than a floor.
    if (time > 0 && time < 0x1p52)
        return time - static_cast<double>(static_cast<std::int64_t>(time));
    return time > 0 && std::isfinite(time) ? time - std::floor(time) : std::fmod(time, 1);
}

} // namespace

float Animator::GetFloat(AnimatorId id) {
    const Parameter* parameter = FindParameter(id);
    return parameter ? parameter->value : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    Bind();
    if (layer >= 0 && layer < std::ssize(_layers))
        _layers[layer].weight = Clamp01(weight);
}

float Animator::LayerWeight(int layer) {
    Bind();
    return layer >= 0 && layer < std::ssize(_layers) ? _layers[layer].weight : 0;
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    if (layer < 0 || layer >= std::ssize(_layers) || !_layers[layer].current)
        return {};
    const Playback& playback = _layers[layer];
    const Ref<AnimationClip>& clip = playback.current->settings->clip;
    return {*playback.current->name, layer, clip ? clip->Length() : 0, static_cast<float>(playback.time)};
}

void Animator::Rebind() {
    Restart();
    _isMixKnown = false;
    _mixer.Write(true);
}

void Animator::WhenLoaded() {
    for (const auto& [state, behaviours] : _behaviours) {
        const auto hasState = [&](const auto& layer) { return layer.second.states.contains(state); };
        if (!_graph || std::ranges::none_of(_graph->Layers(), hasState))
            throw ContentError("behaviours are given for \"" + state + "\", which is no state of the graph");
    }
}

void Animator::MakeAhead() const {
    // Its copies will bind as this tree binds, and read the graph's conditions as compiled now: the template's own
    // setup pose is only read.
    if (_graph) {
        PoseMixer mixer;
        mixer.BindAll(_graph->Compiled()->clips, const_cast<SceneObject&>(GetSceneObject()), _graph->Bindings());
    }
}

void Animator::WhenEnabled() {
    Bind();
    // A pooled object must not show the last pose of its earlier life.
    _isMixKnown = false;
    if (!_layers.empty() && !_layers[0].current)
        _mixer.Write(false);
    Service<FrameLoop>().On(Phase::Animation).Add(this, &Animator::Tick);
}

void Animator::WhenDisabled() {
    Service<FrameLoop>().On(Phase::Animation).Remove(this, &Animator::Tick);
    if (!GetSceneObject().IsActiveInHierarchy())
        Restart();
}

void Animator::Bind() {
    if (std::exchange(_isBound, true) || !_graph)
        return;
    _compiled = _graph->Compiled();
    const CompiledGraph& compiled = *_compiled;
    _tests = compiled.tests.data();
    _alternatives = compiled.alternatives.data();
    _exits = compiled.exits.data();
    _parameters.reserve(compiled.parameters.size());
    for (const CompiledGraph::Parameter& parameter : compiled.parameters)
        _parameters.push_back({parameter.id, parameter.initial, parameter.initial});
    // The copies of one template share how their clips bind.
    _bound = _mixer.BindAll(compiled.clips, GetSceneObject(), _graph->Bindings());
    auto nextBound = _bound->begin();
    _layers.reserve(compiled.layers.size());
    for (const CompiledGraph::Layer& layer : compiled.layers) {
        Playback& playback = _layers.emplace_back();
        playback.weight = layer.weight;
        playback.whenReadsTime = layer.whenReadsTime;
        playback.states.reserve(layer.states.size());
        for (const CompiledGraph::State& state : layer.states) {
            State& made = playback.states.emplace_back();
            made.name = state.name;
            made.settings = state.settings;
            if (state.settings->clip)
                made.clip = &*nextBound++;
            made.when = state.when;
            made.to = state.to;
            made.speedParameter = state.speedParameter;
            made.toReadsTime = state.toReadsTime;
        }
        for (size_t state = 0; state < playback.states.size(); ++state)
            if (const int next = layer.states[state].next; next >= 0)
                playback.states[state].next = &playback.states[next];
    }
    _mixer.SetLayerCount(_layers.size());
}

Animator::Parameter* Animator::FindParameter(AnimatorId id) {
    Bind();
    const auto found = std::ranges::find(_parameters, id, &Parameter::id);
    return found == _parameters.end() ? nullptr : &*found;
}

void Animator::Set(AnimatorId id, float value, bool isTrigger) {
    if (Parameter* parameter = FindParameter(id))
        Set(*parameter, value, isTrigger);
}

void Animator::Set(Parameter& parameter, float value, bool isTrigger) {
    if (std::bit_cast<std::uint32_t>(value) != std::bit_cast<std::uint32_t>(parameter.value) ||
        isTrigger != parameter.isTrigger)
        ++_parameterChanges;
    parameter.value = value;
    parameter.isTrigger = isTrigger;
}

void Animator::Restart() {
    for (Parameter& parameter : _parameters)
        Set(parameter, parameter.initial, false);
    for (Playback& playback : _layers)
        playback.current = nullptr;
}

void Animator::Tick() {
    if (IsActiveAndEnabled())
        Step(_isUnscaled ? Time::UnscaledDelta() : Time::Delta(), false);
}

// A behaviour or an event may restart the animator at any point, which leaves the layers with no current state.
void Animator::Step(float seconds, bool writesAll) {
    if (!_isBound)
        Bind();
    _looksAfresh = writesAll;
    for (int layer = 0; layer < std::ssize(_layers); ++layer) {
        // A layer whose looks at its conditions would find none met, as they did last, and whose state has no next
        // one due stays where it is, as following its transitions would find.
        const Playback& playback = _layers[layer];
        const State* current = playback.current;
        const bool stays = current && !_looksAfresh &&
                           (!current->settings->interruptible ||
                            (!playback.whenReadsTime && playback.lookedAtAny == Inputs(playback))) &&
                           !current->toReadsTime && playback.lookedAtExits == Inputs(playback) &&
                           !(current->next && playback.time >= 1);
        if (!stays)
            FollowTransitions(layer);
        if (_layers[layer].current)
            Play(_layers[layer], seconds);
        if (!_layers[layer].current)
            return;
    }
    // A pose at rest, such as a clip that has ended, is the one written last: mixing it again would write nothing.
    bool isAtRest = !writesAll && _isMixKnown && _lastMix.size() == _layers.size();
    _lastMix.resize(_layers.size());
    for (size_t layer = 0; layer < _layers.size(); ++layer) {
        const Playback& playback = _layers[layer];
        // The clip is read where it is kept, with no reference of its own to count.
        const AnimationClip* clip = playback.current ? playback.current->settings->clip.Get() : nullptr;
        const double time = clip && clip->IsLooping() ? PlayedShare(playback.time) : std::min(playback.time, 1.0);
        const Mixed mixed = {playback.current, playback.entries, static_cast<float>(time), playback.fade,
                             playback.weight};
        // Equal numbers may differ in sign, which the mix does read.
        isAtRest = isAtRest && mixed == _lastMix[layer];
        _lastMix[layer] = mixed;
    }
    if (isAtRest)
        return;
    _isMixKnown = true;
    for (size_t layer = 0; layer < _layers.size(); ++layer) {
        const Mixed& mixed = _lastMix[layer];
        if (mixed.state)
            _mixer.Mix(layer, *mixed.state->clip, mixed.time, mixed.fade, mixed.weight, writesAll);
    }
    _mixer.Write(writesAll);
}

void Animator::FollowTransitions(int layer) {
    Playback& playback = _layers[layer];
    const bool isFresh = !playback.current;
    if (isFresh)
        Enter(layer, playback.states.front());
    if (const State* state = playback.current ? ChooseFromAnyState(playback) : nullptr)
        Enter(layer, *state);

    // Several steps in one frame let one state be the hub of the others. The count ends a cycle.
    for (size_t steps = 0; playback.current && steps < playback.states.size(); ++steps) {
        const State* state = ChooseFromCurrent(playback);
        if (!state)
            break;
        Enter(layer, *state);
    }
    if (isFresh)
        playback.fade = 1;
}

// A look that finds no condition met changes nothing, so while the parameters, the state and (for conditions that
// read it) the time stay as they were, looking again would find the same.
const Animator::State* Animator::ChooseFromAnyState(Playback& playback) {
    if (!playback.current->settings->interruptible)
        return nullptr;
    const Looked inputs = Inputs(playback);
    if (!_looksAfresh && !playback.whenReadsTime && playback.lookedAtAny == inputs)
        return nullptr;
    for (const State& state : playback.states) {
        if (const auto [isMet, usedTrigger] = Consume(state.when, playback.time); isMet) {
            if (usedTrigger || &state != playback.current)
                return &state;
            break;
        }
    }
    playback.lookedAtAny = inputs;
    return nullptr;
}

inline const Animator::State* Animator::ChooseFromCurrent(Playback& playback) {
    const State& current = *playback.current;
    const Looked inputs = Inputs(playback);
    if (_looksAfresh || current.toReadsTime || playback.lookedAtExits != inputs) {
        for (std::uint32_t i = current.to.first; i < current.to.first + current.to.count; ++i)
            if (Consume(_exits[i].condition, playback.time).first)
                return playback.states.data() + _exits[i].destination;
        playback.lookedAtExits = inputs;
    }
    return current.next && playback.time >= 1 ? current.next : nullptr;
}

std::pair<bool, bool> Animator::Consume(const Condition& condition, double time) {
    const auto passes = [&](const Test& test) {
        const double value = test.parameter == TimeParameter ? time
                             : test.parameter == NoParameter ? 0
                                                             : _parameters[test.parameter].value;
        return value < test.number ? test.acceptsLess : value > test.number ? test.acceptsGreater : test.acceptsEqual;
    };
    const Range& alternatives = condition.alternatives;
    for (std::uint32_t i = alternatives.first; i < alternatives.first + alternatives.count; ++i) {
        const std::span<const Test> tests(_tests + _alternatives[i].first, _alternatives[i].count);
        if (!std::ranges::all_of(tests, passes))
            continue;
        bool usedTrigger = false;
        for (const Test& test : tests) {
            if (test.parameter >= 0 && _parameters[test.parameter].isTrigger) {
                Set(_parameters[test.parameter], 0, false);
                usedTrigger = true;
            }
        }
        return {true, usedTrigger};
    }
    return {false, false};
}

void Animator::Enter(int layer, const State& state) {
    Playback& playback = _layers[layer];
    if (playback.current) {
        Notify(layer, &StateMachineBehaviour::WhenStateExited);
        if (!playback.current)
            return;
    }
    _mixer.FreezeLayer(layer);
    ++playback.entries;
    playback.current = &state;
    playback.time = state.settings->clip ? 0 : 1;
    playback.fade = 0;
    playback.isAtStart = true;
    Notify(layer, &StateMachineBehaviour::WhenStateEntered);
}

void Animator::Notify(int layer, Hook hook) {
    const auto* behaviours = _behaviours.Find(*_layers[layer].current->name);
    if (!behaviours)
        return;
    const AnimatorStateInfo state = CurrentState(layer);
    for (const auto& behaviour : *behaviours)
        Guarded(this, [&] { (*behaviour.*hook)(*this, state); });
}

void Animator::Play(Playback& playback, float seconds) {
    const AnimatorState& settings = *playback.current->settings;
    playback.fade = settings.fade > 0 ? Clamp01(playback.fade + seconds / settings.fade) : 1;
    if (!settings.clip)
        return;

    const AnimationClip& clip = *settings.clip;
    const int speedParameter = playback.current->speedParameter;
    const float speed = settings.speed * (settings.speedParameter.empty() ? 1
                                          : speedParameter == NoParameter ? 0
                                                                          : _parameters[speedParameter].value);
    const double from = playback.time;
    const double to = playback.time += std::max(0.0f, seconds * speed / clip.Length());
    const bool includesStart = std::exchange(playback.isAtStart, false);
    if (clip.Events().empty())
        return;

    // A long frame raises the events of no more than one skipped loop.
    const double lastLoop = clip.IsLooping() ? std::floor(to) : 0;
    const double firstLoop = clip.IsLooping() ? std::max(std::floor(from), lastLoop - 2) : 0;
    for (int loop = 0; loop <= lastLoop - firstLoop; ++loop) {
        for (const AnimationEvent& event : clip.Events()) {
            const double time = firstLoop + loop + event.time;
            if (playback.current && (time > from || includesStart) && time <= to)
                for (const auto& receiver : GetSceneObject().GetComponents<IAnimationEventReceiver>())
                    Guarded(this, [&] { receiver->OnEvent(event.key); });
        }
    }
}

} // namespace engine
