#include "engine/animation/animator.h"

#include "engine/core/context.h"
#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"

namespace engine {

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
    for (const auto& [name, initial] : _graph->Parameters())
        Declare(name, initial);
    for (const auto& [layerName, layer] : _graph->Layers()) {
        Playback& playback = _layers.emplace_back();
        playback.weight = layer.weight;
        playback.states.reserve(layer.states.size());
        for (const auto& [name, state] : layer.states) {
            playback.states.push_back({&name, &state});
            if (state.clip)
                playback.states.back().clip = _mixer.Bind(*state.clip, GetSceneObject());
            if (!state.speedParameter.empty())
                Declare(state.speedParameter, 1);
            Declare(state.when);
            for (const auto& [destination, condition] : state.to)
                Declare(condition);
        }
    }
    _mixer.SetLayerCount(_layers.size());
}

void Animator::Declare(AnimatorId id, float initial) {
    if (id != AnimatorCondition::Time && !FindParameter(id))
        _parameters.push_back({id, initial, initial});
}

void Animator::Declare(const AnimatorCondition& condition) {
    for (const auto& tests : condition.alternatives)
        for (const AnimatorCondition::Test& test : tests)
            Declare(test.parameter, 0);
}

Animator::Parameter* Animator::FindParameter(AnimatorId id) {
    Bind();
    const auto found = std::ranges::find(_parameters, id, &Parameter::id);
    return found == _parameters.end() ? nullptr : &*found;
}

void Animator::Set(AnimatorId id, float value, bool isTrigger) {
    if (Parameter* parameter = FindParameter(id))
        *parameter = {id, parameter->initial, value, isTrigger};
}

void Animator::Restart() {
    for (Parameter& parameter : _parameters)
        Set(parameter.id, parameter.initial, false);
    for (Playback& playback : _layers)
        playback.current = nullptr;
}

void Animator::Tick() {
    if (IsActiveAndEnabled())
        Step(_isUnscaled ? Time::UnscaledDelta() : Time::Delta(), false);
}

// A behaviour or an event may restart the animator at any point, which leaves the layers with no current state.
void Animator::Step(float seconds, bool writesAll) {
    Bind();
    for (int layer = 0; layer < std::ssize(_layers); ++layer) {
        FollowTransitions(layer);
        if (_layers[layer].current)
            Play(_layers[layer], seconds);
        if (!_layers[layer].current)
            return;
    }
    // A pose at rest, such as a clip that has ended, is the one written last: mixing it again would write nothing.
    _nextMix.clear();
    for (const Playback& playback : _layers) {
        const Ref<AnimationClip>& clip = playback.current ? playback.current->settings->clip : nullptr;
        const double time = clip && clip->IsLooping() ? std::fmod(playback.time, 1) : std::min(playback.time, 1.0);
        _nextMix.push_back(
            {playback.current, playback.entries, static_cast<float>(time), playback.fade, playback.weight});
    }
    if (!writesAll && _isMixKnown && _nextMix == _lastMix)
        return;
    std::swap(_lastMix, _nextMix);
    _isMixKnown = true;
    for (size_t layer = 0; layer < _layers.size(); ++layer) {
        const Mixed& mixed = _lastMix[layer];
        if (mixed.state)
            _mixer.Mix(layer, mixed.state->clip, mixed.time, mixed.fade, mixed.weight);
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

const Animator::State* Animator::ChooseFromAnyState(const Playback& playback) {
    if (!playback.current->settings->interruptible)
        return nullptr;
    for (const State& state : playback.states)
        if (const auto [isMet, usedTrigger] = Consume(state.settings->when, playback.time); isMet)
            return usedTrigger || &state != playback.current ? &state : nullptr;
    return nullptr;
}

const Animator::State* Animator::ChooseFromCurrent(const Playback& playback) {
    const auto named = [&](const std::string& name) {
        return &*std::ranges::find_if(playback.states, [&](const State& state) { return *state.name == name; });
    };
    const AnimatorState& settings = *playback.current->settings;
    for (const auto& [destination, condition] : settings.to)
        if (Consume(condition, playback.time).first)
            return named(destination);
    return !settings.next.empty() && playback.time >= 1 ? named(settings.next) : nullptr;
}

std::pair<bool, bool> Animator::Consume(const AnimatorCondition& condition, double time) {
    const auto passes = [&](const AnimatorCondition::Test& test) {
        const double value = test.parameter == AnimatorCondition::Time ? time : GetFloat(test.parameter);
        return value < test.number ? test.acceptsLess : value > test.number ? test.acceptsGreater : test.acceptsEqual;
    };
    for (const auto& tests : condition.alternatives) {
        if (!std::ranges::all_of(tests, passes))
            continue;
        bool usedTrigger = false;
        for (const AnimatorCondition::Test& test : tests) {
            if (const Parameter* parameter = FindParameter(test.parameter); parameter && parameter->isTrigger) {
                ResetTrigger(test.parameter);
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
    const float speed = settings.speed * (settings.speedParameter.empty() ? 1 : GetFloat(settings.speedParameter));
    const double from = playback.time;
    const double to = playback.time += std::max(0.0f, seconds * speed / clip.Length());
    const bool includesStart = std::exchange(playback.isAtStart, false);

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
