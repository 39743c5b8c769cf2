// Blends layers of clips over the setup pose of the objects below a root. Only binding allocates.
#pragma once

#include "engine/animation/animated_property.h"
#include "engine/animation/animation_clip.h"

namespace engine {

class PoseMixer {
public:
    /// A track, and the channel that it drives.
    struct BoundTrack {
        const AnimationTrack* track;
        size_t channel;
    };
    using BoundClip = std::vector<BoundTrack>;

    /// Takes the present values as the setup pose. Tracks whose object or property is missing are left out. Each
    /// target is looked for once, so the objects below the root stay as they are until SetLayerCount.
    BoundClip Bind(const AnimationClip& clip, SceneObject& root);
    /// After the last Bind.
    void SetLayerCount(size_t count);

    /// Keeps the layer's last pose for Mix to fade from, so a fade that is cut short does not jump.
    void FreezeLayer(size_t layer);
    /// Puts the next layer over those mixed since the last Write. `fade` goes from the frozen pose (0) to the clip (1).
    /// A layer that keys nothing over a pose of zeros takes a shorter way to the same values, unless it is mixed
    /// `inFull`.
    void Mix(size_t layer, const BoundClip& clip, float time, float fade, float weight, bool inFull = false);
    /// Writes the values that changed, which leaves the properties that are at rest to other code; or all.
    void Write(bool writesAll);

private:
    /// One property of one object: what every mix reads, kept small and together.
    struct Channel {
        float setup, value, written;
        /// The property's.
        AnimatedProperty::Mode mode;
        bool isNamed;
    };
    /// The rest of a channel, which only a write reads.
    struct Holder {
        Ref<Object> object;
        const AnimatedProperty* property;
        std::string_view name, writtenName;
    };
    /// A keyed value, already multiplied by its share.
    struct Sample {
        float value = 0, share = 0;
    };
    struct LayerPose {
        std::vector<Sample> current, frozen;
        /// Known to hold nothing but zeros, as a layer that keys nothing does.
        bool isCurrentZero = true, isFrozenZero = true;
    };

    SceneObject* FindTarget(SceneObject& root, std::string_view name);
    size_t ChannelOf(const AnimatedProperty& property, Object& holder);

    std::vector<Channel> _channels;
    /// Beside each channel.
    std::vector<Holder> _holders;
    std::vector<LayerPose> _layers;
    /// While binding, what the tracks' targets name.
    std::vector<std::pair<std::string_view, Ref<SceneObject>>> _targets;
    /// Beside each channel, what it drives, for finding it quickly.
    std::vector<std::pair<const AnimatedProperty*, const Object*>> _channelKeys;
};

} // namespace engine
