// Blends layers of clips over the setup pose of the objects below a root. Only binding allocates.
#pragma once

#include <span>

#include "engine/animation/animated_property.h"
#include "engine/animation/animation_clip.h"

namespace engine {

/// What binding some clips to trees of a few shapes found, so that a tree of a shape seen before is bound without
/// looking anything up: the copies of one template, which are alike as they are made, share it. A tree is known by
/// the names (but the root's, which is never looked for) and numbers of children of its objects, in order, and a
/// binding is followed only where each property that it drives is still the one that its object offers first under that
/// name; clips that are not the ones it was made with, or that gained or lost tracks since, are bound afresh.
class PoseBindings {
public:
    int Count() const { return static_cast<int>(_bindings.size()); }
    /// How many trees were bound by following a binding seen before.
    int Followed() const { return _followed; }
    void Clear() { _bindings.clear(); }

private:
    friend class PoseMixer;

    /// A few templates share one graph; beyond these, the oldest binding is forgotten.
    static constexpr size_t MostShapes = 8;

    /// A track, and the channel that it drives.
    struct BoundTrack {
        const AnimationTrack* track;
        size_t channel;
    };
    struct Clip {
        Ref<AnimationClip> clip;
        const AnimationTrack* tracks;
        size_t trackCount;

        bool IsSame(const Clip& other) const {
            return clip.Get() && clip.Get() == other.clip.Get() && tracks == other.tracks &&
                   trackCount == other.trackCount;
        }
    };
    struct Node {
        std::string name;
        size_t childCount;
    };
    /// Into the tree's objects, in order.
    struct Channel {
        std::uint32_t object;
        const AnimatedProperty* property;
    };
    /// A track whose object offered no such property, which it must still not offer.
    struct Unheld {
        std::uint32_t object;
        std::string_view property;
    };
    struct Binding {
        std::vector<Clip> clips;
        std::vector<Node> shape;
        std::vector<Channel> channels;
        std::vector<Unheld> unheld;
        /// Shared with the mixers that bound so, which keep it when the binding is forgotten.
        std::shared_ptr<const std::vector<std::vector<BoundTrack>>> bound;
    };

    std::vector<Binding> _bindings;
    int _followed = 0;
};

class PoseMixer {
public:
    using BoundTrack = PoseBindings::BoundTrack;
    using BoundClip = std::vector<BoundTrack>;
    /// Beside each of the clips bound together; the mixers of a tree's copies share it.
    using BoundClips = std::shared_ptr<const std::vector<BoundClip>>;

    /// Takes the present values as the setup pose. Tracks whose object or property is missing are left out. Each
    /// target is looked for once, so the objects below the root stay as they are until SetLayerCount.
    BoundClip Bind(const AnimationClip& clip, SceneObject& root);
    /// Binds each of the clips in turn, as Bind does, on a mixer that has bound nothing yet. A tree of the same shape
    /// as one that `shared` has seen bound to the same clips (the same names in the same places, and the same
    /// properties on the objects that they key) is bound as that one was, without looking for its targets; any
    /// other is bound afresh and shown to `shared`. Either way, the channels and their setup values are the same.
    BoundClips BindAll(std::span<const AnimationClip* const> clips, SceneObject& root, PoseBindings& shared);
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
    /// One property of one object: what every mix reads, kept small and together. Its numbers are in lists of their
    /// own beside it, which a write compares several at a time.
    struct Channel {
        /// The property's.
        AnimatedProperty::Mode mode;
        bool isNamed;
        /// While a mix of only the keyed channels goes over them, so that a channel keyed twice is blended once.
        bool isKeyed = false;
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
        /// Whether every number of the frozen pose is finite, which a faded out pose then leaves as zeros.
        bool isFrozenFinite = true;
        /// Whether `current` holds what is left of the frozen pose in every channel but `keyedLast`, those that the
        /// last mix of only the keyed channels keyed.
        bool isRestKnown = false;
        std::vector<std::uint32_t> keyedLast;
        /// The tracks of the clip whose channels `keyedLast` lists, in the order in which it keys them first.
        const BoundTrack* keyedTracks = nullptr;
        size_t keyedTrackCount = 0;
    };

    /// What a binding found, for PoseBindings to keep.
    struct Found {
        /// Beside each channel.
        std::vector<const SceneObject*> channelObjects;
        /// The objects of tracks whose property they do not offer, and the property.
        std::vector<std::pair<const SceneObject*, std::string_view>> unheld;
    };

    /// What a layer holds in a channel before its clip's keys are added: what is left of the frozen pose.
    static Sample Rest(const LayerPose& pose, size_t channel, float fade);
    /// Puts a layer's part of one channel over the layers below it.
    static void Blend(float& value, AnimatedProperty::Mode mode, Sample sample, float weight);
    /// Writes one channel's value, or its name, unless both are the ones written last. A channel that is not named
    /// and keeps its value is passed over before this is called.
    void WriteChannel(size_t channel, float value, bool writesAll);
    /// Adds the clip's keys at that time to the layer's pose; a `Step` channel takes its key at once.
    void AddKeys(std::vector<Sample>& current, const BoundClip& clip, float time, float fade, float weight);
    /// Mixes only the channels that the clip keys, where each of the others would only add a zero to a value that
    /// is no negative zero, or multiply it by one: the same sums as a whole mix.
    void MixKeyed(LayerPose& pose, const BoundClip& clip, float time, float fade, float weight);
    /// The same, for the clip that the layer's last mix keyed, where no channel is keyed twice: one pass over them.
    void MixEachOnce(LayerPose& pose, const BoundClip& clip, float time, float fade, float weight);
    /// Whether a value that is not multiplied may be a negative zero, which adding a positive zero would change.
    void NoteRoundStart() { _mayHoldNegativeZero = _negativeZeroSetups > 0; }
    /// Tells the next write to look at the channel.
    void NoteTouched(size_t channel) { _toWrite[channel / 64] |= std::uint64_t(1) << (channel % 64); }
    /// Whether what was written last in the channel is not its setup value, which a write with no mix must put back.
    bool IsAway(size_t channel) const {
        return !(_written[channel] == _setups[channel]) || !_holders[channel].writtenName.empty();
    }
    /// Writes the channels that need it, looking at each.
    void WriteEvery(bool writesAll);

    BoundClip BindClip(const AnimationClip& clip, SceneObject& root, Found* found);
    /// Binds as `binding` tells, if the tree's `objects`, in order, fit it.
    bool Follow(const PoseBindings::Binding& binding, const std::vector<SceneObject*>& objects);
    SceneObject* FindTarget(SceneObject& root, std::string_view name);
    size_t ChannelOf(const AnimatedProperty& property, Object& holder, Found* found, const SceneObject& object);
    void AddChannel(const AnimatedProperty& property, Object& holder);

    std::vector<Channel> _channels;
    /// Beside each channel: the value being mixed, the setup value that a mix starts from, the value written last,
    /// and whether it is named (1) or not (0).
    std::vector<float> _values, _setups, _written;
    std::vector<std::uint8_t> _isNamed;
    /// Beside each channel.
    std::vector<Holder> _holders;
    std::vector<LayerPose> _layers;
    /// A bit for each channel that a mix since the last write touched, or whose written value or name is not its
    /// setup's: the others hold their setup values, which are the ones written, so a write passes over them.
    std::vector<std::uint64_t> _toWrite;
    /// Whether a mix since the last write touched every channel, or channels were added.
    bool _touchesAll = true;
    /// Channels that are not multiplied and start from a negative zero.
    size_t _negativeZeroSetups = 0;
    /// Whether a channel that is not multiplied may hold a negative zero in the mix under way.
    bool _mayHoldNegativeZero = false;
    /// While binding, what the tracks' targets name.
    std::vector<std::pair<std::string_view, Ref<SceneObject>>> _targets;
    /// Beside each channel, what it drives, for finding it quickly.
    std::vector<std::pair<const AnimatedProperty*, const Object*>> _channelKeys;
};

} // namespace engine
