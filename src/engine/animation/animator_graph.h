// The shared description of what an Animator plays: layers of states, and the conditions that lead between them.
#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/animation/pose_mixer.h"
#include "engine/core/ordered_map.h"

namespace engine {

/// A parameter's name, or the hash of one.
struct AnimatorId {
    constexpr AnimatorId(int nameHash = 0) : hash(nameHash) {}
    constexpr AnimatorId(std::string_view name) {
        uint32_t bits = 2166136261;
        for (char letter : name)
            bits = (bits ^ static_cast<uint8_t>(letter)) * 16777619;
        hash = static_cast<int>(bits);
    }
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}

    bool operator==(const AnimatorId&) const = default;

    int hash = 0;
};

/// Authored as text, such as "Hit & !isAngry | Health < 2 & time > 0.5"; `&` binds tighter than `|`.
struct AnimatorCondition {
    /// Stands for how often the current state's clip has played.
    static constexpr AnimatorId Time = "time";

    struct Test {
        AnimatorId parameter;
        float number = 0;
        bool acceptsLess = false, acceptsEqual = false, acceptsGreater = false;
    };

    /// Met when all the tests of one of these pass.
    std::vector<std::vector<Test>> alternatives;
};

void Read(const Node& node, AnimatorCondition& condition);

struct AnimatorState {
    /// Without one, the state shows the setup pose and is over at once.
    Ref<AnimationClip> clip;
    float speed = 1;
    /// Multiplies the speed; it is 1 until it is set.
    std::string speedParameter;
    /// The seconds over which this state is blended in.
    float fade = 0.08f;
    /// Enters this state from any that is interruptible.
    AnimatorCondition when;
    bool interruptible = true;
    /// The states that this one leads to, tried in order.
    OrderedMap<std::string, AnimatorCondition> to;
    /// Follows when the clip has played once.
    std::string next;
};
BOOST_DESCRIBE_STRUCT(AnimatorState, (), (clip, speed, speedParameter, fade, when, interruptible, to, next))

struct AnimatorLayer {
    void Validate() const;

    float weight = 1;
    /// It starts in the first.
    OrderedMap<std::string, AnimatorState> states;
};
BOOST_DESCRIBE_STRUCT(AnimatorLayer, (), (weight, states))

/// A graph as its animators play it: every parameter that it names has a number, in the order in which they are
/// first named, and each condition is a run of tests on those numbers. It is the same for every animator of the graph.
struct CompiledGraph {
    /// What a test reads in place of a parameter: the clip's time, or nothing (which reads as 0).
    static constexpr int TimeParameter = -1, NoParameter = -2;

    struct Parameter {
        AnimatorId id;
        float initial = 0;
    };
    struct Test {
        /// Into the parameters, or `TimeParameter`.
        int parameter;
        float number;
        bool acceptsLess, acceptsEqual, acceptsGreater;
    };
    /// Some of a list, from `first`.
    struct Range {
        std::uint32_t first = 0, count = 0;
    };
    /// Alternatives, each some of the tests.
    struct Condition {
        Range alternatives;
        bool readsTime = false;
    };
    struct Exit {
        /// Into its layer's states.
        std::uint32_t destination;
        Condition condition;
    };
    struct State {
        const std::string* name;
        const AnimatorState* settings;
        Condition when;
        /// Some of the exits.
        Range to;
        /// Into its layer's states, or -1.
        int next = -1;
        /// Into the parameters, or `NoParameter`.
        int speedParameter = NoParameter;
        bool toReadsTime = false;
    };
    struct Layer {
        float weight = 1;
        std::vector<State> states;
        /// Whether a condition of any state reads the clip's time.
        bool whenReadsTime = false;
    };

    std::vector<Parameter> parameters;
    /// What the states' conditions are made of, in one list each for all of them.
    std::vector<Test> tests;
    std::vector<Range> alternatives;
    std::vector<Exit> exits;
    std::vector<Layer> layers;
    /// Those of the states, in order.
    std::vector<const AnimationClip*> clips;
};

class AnimatorGraph : public Asset {
public:
    const OrderedMap<std::string, AnimatorLayer>& Layers() const { return _layers; }
    /// The starting values that are not 0. Whatever a condition names is a parameter too.
    const OrderedMap<std::string, float>& Parameters() const { return _parameters; }
    /// How the animators that play it have bound its clips, kept for the copies of one template to share.
    PoseBindings& Bindings() const { return _bindings; }
    /// Made the first time that it is asked for, and shared by every animator that plays the graph since.
    std::shared_ptr<const CompiledGraph> Compiled() const;

private:
    OrderedMap<std::string, float> _parameters;
    OrderedMap<std::string, AnimatorLayer> _layers;
    mutable PoseBindings _bindings;
    mutable std::shared_ptr<const CompiledGraph> _compiled;

    BOOST_DESCRIBE_CLASS(AnimatorGraph, (Asset), (), (), (_parameters, _layers))
};

} // namespace engine
