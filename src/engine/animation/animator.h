// Plays an AnimatorGraph on the objects below it. Deactivating its object puts it back to its first states and
// starting parameters; disabling the component only pauses it.
#pragma once

#include "engine/animation/animator_graph.h"
#include "engine/animation/pose_mixer.h"

namespace engine {

class Animator;

struct AnimatorStateInfo {
    std::string name;
    int layer = 0;
    /// Seconds.
    float length = 0;
    /// How often the clip has played.
    float normalizedTime = 0;
};

/// Told when one animator enters and leaves a state.
class StateMachineBehaviour : public Object {
public:
    virtual void WhenStateEntered(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void WhenStateExited(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}

    BOOST_DESCRIBE_CLASS(StateMachineBehaviour, (), (), (), ())
};

/// A component that hears the events of the clips that the animator on its object plays.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnEvent(const std::string& key) = 0;
};

class Animator : public Component {
public:
    static constexpr int StringToHash(std::string_view name) { return AnimatorId(name).hash; }

    // Any parameter can be set in any way. Names that the graph does not use are ignored, and read as 0.
    /// True until a transition uses it.
    void SetTrigger(AnimatorId id) { Set(id, 1, true); }
    void ResetTrigger(AnimatorId id) { Set(id, 0, false); }
    void SetBool(AnimatorId id, bool value) { Set(id, value ? 1 : 0, false); }
    void SetInteger(AnimatorId id, int value) { Set(id, static_cast<float>(value), false); }
    void SetFloat(AnimatorId id, float value) { Set(id, value, false); }
    bool GetBool(AnimatorId id) { return GetFloat(id) != 0; }
    int GetInteger(AnimatorId id) { return RoundToInt(GetFloat(id)); }
    float GetFloat(AnimatorId id);
    bool HasParameter(AnimatorId id) { return FindParameter(id) != nullptr; }

    /// Ignored for a layer that does not exist.
    void SetLayerWeight(int layer, float weight);
    float LayerWeight(int layer);
    /// Nameless before the first update.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    void SetUnscaled(bool isUnscaled) { _isUnscaled = isUnscaled; }
    const Ref<AnimatorGraph>& Graph() const { return _graph; }

    /// Back to the setup pose, the first states and the starting parameters.
    void Rebind();
    /// Steps it now, and writes the whole pose, looking at every condition and mixing every layer in full. With 0 it
    /// shows what the parameters ask for.
    void Advance(float seconds) { Step(seconds, true); }

    template <class T>
    std::vector<Ref<T>> GetBehaviours() const {
        std::vector<Ref<T>> found;
        for (const auto& [state, behaviours] : _behaviours)
            for (const auto& behaviour : behaviours)
                if (Ref<T> match = behaviour.template As<T>())
                    found.push_back(match);
        return found;
    }

    void WhenLoaded() override;
    /// Binds the graph's clips to the template's tree, for its copies to bind alike.
    void MakeAhead() const override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    struct Parameter {
        AnimatorId id;
        float initial = 0, value = 0;
        bool isTrigger = false;
    };
    using Test = CompiledGraph::Test;
    using Range = CompiledGraph::Range;
    using Condition = CompiledGraph::Condition;
    /// One of the graph's states as this animator plays it: what a step reads of the compiled state is kept beside
    /// it.
    struct State {
        const std::string* name;
        const AnimatorState* settings;
        /// Into `_bound`; none for a state with no clip.
        const PoseMixer::BoundClip* clip = &NoTracks;
        Condition when;
        /// Some of the exits.
        Range to;
        const State* next = nullptr;
        /// Into the parameters, or `NoParameter`.
        int speedParameter = NoParameter;
        bool toReadsTime = false;
    };
    /// The inputs of a look at conditions that led nowhere: while they stay the same, so does the answer.
    struct Looked {
        std::uint64_t parameters = 0;
        const State* state = nullptr;
        std::uint32_t entries = 0;

        bool operator==(const Looked&) const = default;
    };
    struct Playback {
        std::vector<State> states;
        float weight = 1;
        const State* current = nullptr;
        /// In plays of the clip.
        double time = 0;
        float fade = 1;
        bool isAtStart = true;
        /// How many times a state was entered, which tells a state entered again from one that stayed.
        std::uint32_t entries = 0;
        /// Whether a condition of any state reads the clip's time.
        bool whenReadsTime = false;
        /// The last look at the states' entry conditions, and at the current one's exits, that found none met.
        Looked lookedAtAny, lookedAtExits;
    };
    /// What a layer's part of a pose is made of. While every layer's stays the same, so does the pose.
    struct Mixed {
        const State* state = nullptr;
        std::uint32_t entries = 0;
        float time = 0, fade = 0, weight = 0;

        bool operator==(const Mixed&) const = default;
    };
    using Hook = void (StateMachineBehaviour::*)(Animator&, const AnimatorStateInfo&);

    void Bind();
    Parameter* FindParameter(AnimatorId id);
    void Set(AnimatorId id, float value, bool isTrigger);
    void Set(Parameter& parameter, float value, bool isTrigger);
    Looked Inputs(const Playback& playback) const { return {_parameterChanges, playback.current, playback.entries}; }
    void Restart();

    void Tick();
    void Step(float seconds, bool writesAll);
    void FollowTransitions(int layer);
    const State* ChooseFromAnyState(Playback& playback);
    const State* ChooseFromCurrent(Playback& playback);
    /// Whether the condition is met, and whether that used up a trigger.
    std::pair<bool, bool> Consume(const Condition& condition, double time);
    void Enter(int layer, const State& state);
    void Notify(int layer, Hook hook);
    void Play(Playback& playback, float seconds);

    Ref<AnimatorGraph> _graph;
    bool _isUnscaled = false;
    /// By the name of their state.
    OrderedMap<std::string, std::vector<Owned<StateMachineBehaviour>>> _behaviours;

    static constexpr int TimeParameter = CompiledGraph::TimeParameter, NoParameter = CompiledGraph::NoParameter;
    static inline const PoseMixer::BoundClip NoTracks;

    std::vector<Parameter> _parameters;
    /// The graph's conditions, which every animator of the graph shares, and its lists.
    std::shared_ptr<const CompiledGraph> _compiled;
    const Test* _tests = nullptr;
    const Range* _alternatives = nullptr;
    const CompiledGraph::Exit* _exits = nullptr;
    /// How the clips of the states bind to this tree, which the copies of one template share.
    PoseMixer::BoundClips _bound;
    /// Counts the changes of the parameters, which conditions read.
    std::uint64_t _parameterChanges = 0;
    std::vector<Playback> _layers;
    PoseMixer _mixer;
    /// What the pose last written was made of, while it is known.
    std::vector<Mixed> _lastMix;
    bool _isMixKnown = false;
    bool _isBound = false;
    /// While a step looks at every condition, as one that writes the whole pose does.
    bool _looksAfresh = false;

    BOOST_DESCRIBE_CLASS(Animator, (Component), (), (), (_graph, _isUnscaled, _behaviours))
};

} // namespace engine
