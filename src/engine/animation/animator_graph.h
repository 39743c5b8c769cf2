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

class AnimatorGraph : public Asset {
public:
    const OrderedMap<std::string, AnimatorLayer>& Layers() const { return _layers; }
    /// The starting values that are not 0. Whatever a condition names is a parameter too.
    const OrderedMap<std::string, float>& Parameters() const { return _parameters; }
    /// How the animators that play it have bound its clips, kept for the copies of one template to share.
    PoseBindings& Bindings() const { return _bindings; }

private:
    OrderedMap<std::string, float> _parameters;
    OrderedMap<std::string, AnimatorLayer> _layers;
    mutable PoseBindings _bindings;

    BOOST_DESCRIBE_CLASS(AnimatorGraph, (Asset), (), (), (_parameters, _layers))
};

} // namespace engine
