#include "engine/animation/pose_mixer.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "engine/animation/skeleton.h"
#include "engine/core/context.h"

namespace engine {

using Mode = AnimatedProperty::Mode;

namespace {

void CollectTree(SceneObject& object, std::vector<SceneObject*>& objects) {
    objects.push_back(&object);
    for (const auto& child : object.ChildList())
        CollectTree(*child, objects);
}

std::uint32_t IndexIn(const std::vector<SceneObject*>& objects, const SceneObject* object) {
    return static_cast<std::uint32_t>(std::ranges::find(objects, object) - objects.begin());
}

bool IsNegativeZero(float value) {
    return value == 0 && std::signbit(value);
}

} // namespace

PoseMixer::BoundClip PoseMixer::Bind(const AnimationClip& clip, SceneObject& root) {
    return BindClip(clip, root, nullptr);
}

PoseMixer::BoundClips PoseMixer::BindAll(std::span<const AnimationClip* const> clips, SceneObject& root,
                                         PoseBindings& shared) {
    std::vector<PoseBindings::Clip> keys;
    keys.reserve(clips.size());
    for (const AnimationClip* clip : clips)
        keys.push_back({const_cast<AnimationClip*>(clip), clip->Tracks().data(), clip->Tracks().size()});
    std::vector<SceneObject*> objects;
    CollectTree(root, objects);
    const auto isForClips = [&](const PoseBindings::Binding& binding) {
        return std::ranges::equal(binding.clips, keys, &PoseBindings::Clip::IsSame);
    };
    const bool isFresh = _channels.empty();
    if (isFresh) {
        for (const PoseBindings::Binding& binding : shared._bindings) {
            if (isForClips(binding) && Follow(binding, objects)) {
                ++shared._followed;
                return binding.bound;
            }
        }
    }

    Found found;
    auto made = std::make_shared<std::vector<BoundClip>>();
    made->reserve(clips.size());
    for (const AnimationClip* clip : clips)
        made->push_back(BindClip(*clip, root, &found));
    BoundClips bound = std::move(made);
    if (!isFresh)
        return bound;

    PoseBindings::Binding binding{.clips = std::move(keys), .bound = bound};
    binding.shape.reserve(objects.size());
    for (const SceneObject* object : objects)
        binding.shape.push_back({object == &root ? std::string() : object->Name(), object->ChildList().size()});
    binding.channels.reserve(_holders.size());
    for (size_t channel = 0; channel < _holders.size(); ++channel)
        binding.channels.push_back({IndexIn(objects, found.channelObjects[channel]), _holders[channel].property});
    for (const auto& [object, property] : found.unheld)
        binding.unheld.push_back({IndexIn(objects, object), property});
    // A binding of this shape whose properties no longer fit gives way to this one.
    std::erase_if(shared._bindings, [&](const PoseBindings::Binding& other) {
        return isForClips(other) && std::ranges::equal(other.shape, binding.shape, [](const auto& a, const auto& b) {
                   return a.childCount == b.childCount && a.name == b.name;
               });
    });
    if (shared._bindings.size() >= PoseBindings::MostShapes)
        shared._bindings.erase(shared._bindings.begin());
    shared._bindings.push_back(std::move(binding));
    return bound;
}

bool PoseMixer::Follow(const PoseBindings::Binding& binding, const std::vector<SceneObject*>& objects) {
    if (objects.size() != binding.shape.size())
        return false;
    // The root's own name is never looked for.
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i]->ChildList().size() != binding.shape[i].childCount ||
            (i > 0 && objects[i]->Name() != binding.shape[i].name))
            return false;
    const AnimatedProperties& properties = Service<AnimatedProperties>();
    for (const auto& [object, property] : binding.channels)
        if (properties.Find(property->name, objects[object]) != property)
            return false;
    for (const auto& [object, property] : binding.unheld)
        if (properties.Find(property, objects[object]))
            return false;
    _channels.reserve(binding.channels.size());
    _holders.reserve(binding.channels.size());
    _channelKeys.reserve(binding.channels.size());
    for (const auto& [object, property] : binding.channels)
        AddChannel(*property, *property->find(*objects[object]));
    return true;
}

PoseMixer::BoundClip PoseMixer::BindClip(const AnimationClip& clip, SceneObject& root, Found* found) {
    BoundClip bound;
    bound.reserve(clip.Tracks().size());
    for (const AnimationTrack& track : clip.Tracks()) {
        SceneObject* object = FindTarget(root, track.target);
        const auto* property = object ? Service<AnimatedProperties>().Find(track.property, object) : nullptr;
        if (property)
            bound.push_back({&track, ChannelOf(*property, *property->find(*object), found, *object)});
        else if (object && found)
            found->unheld.emplace_back(object, track.property);
    }
    return bound;
}

SceneObject* PoseMixer::FindTarget(SceneObject& root, std::string_view name) {
    auto target = std::ranges::find(_targets, name, &std::pair<std::string_view, Ref<SceneObject>>::first);
    if (target == _targets.end())
        target = _targets.insert(target, {name, FindDescendant(root, name)});
    return target->second.Get();
}

size_t PoseMixer::ChannelOf(const AnimatedProperty& property, Object& holder, Found* found, const SceneObject& object) {
    // A holder that is gone may have left its address to this one.
    const auto isSame = [&](size_t channel) {
        return _channelKeys[channel] == std::pair<const AnimatedProperty*, const Object*>(&property, &holder) &&
               _holders[channel].object.Get() == &holder;
    };
    for (size_t channel = 0; channel < _channels.size(); ++channel)
        if (isSame(channel))
            return channel;
    AddChannel(property, holder);
    if (found)
        found->channelObjects.push_back(&object);
    return _channels.size() - 1;
}

void PoseMixer::AddChannel(const AnimatedProperty& property, Object& holder) {
    const float setup = property.get ? property.get(holder) : 0;
    _channels.push_back({property.mode, property.setName != nullptr});
    _values.push_back(setup);
    _setups.push_back(setup);
    _written.push_back(setup);
    _isNamed.push_back(property.setName != nullptr ? 1 : 0);
    _holders.push_back({&holder, &property});
    _channelKeys.emplace_back(&property, &holder);
    if (property.mode != Mode::Multiply && IsNegativeZero(setup))
        ++_negativeZeroSetups;
    _toWrite.resize((_channels.size() + 63) / 64);
    _touchesAll = true;
    NoteRoundStart();
}

void PoseMixer::SetLayerCount(size_t count) {
    _targets.clear();
    // Each layer's lists are made at their size in place. A mix of only the keyed channels then never allocates.
    _layers.clear();
    _layers.resize(count);
    for (LayerPose& pose : _layers) {
        pose.current.resize(_channels.size());
        pose.frozen.resize(_channels.size());
        pose.keyedLast.reserve(_channels.size());
    }
}

void PoseMixer::FreezeLayer(size_t layer) {
    LayerPose& pose = _layers[layer];
    if (!pose.isCurrentZero || !pose.isFrozenZero) {
        pose.frozen = pose.current;
        pose.isFrozenFinite = std::ranges::all_of(pose.frozen, [](const Sample& sample) {
            return std::isfinite(sample.value) && std::isfinite(sample.share);
        });
    }
    pose.isFrozenZero = pose.isCurrentZero;
    pose.isRestKnown = false;
}

PoseMixer::Sample PoseMixer::Rest(const LayerPose& pose, size_t channel, float fade) {
    const Sample& frozen = pose.frozen[channel];
    return pose.isFrozenZero ? Sample{} : Sample{frozen.value * (1 - fade), frozen.share * (1 - fade)};
}

void PoseMixer::Mix(size_t layer, const BoundClip& clip, float time, float fade, float weight, bool inFull) {
    LayerPose& pose = _layers[layer];
    // Over a frozen pose of zeros, a fade between 0 and 1 leaves zeros, and so does a whole fade over a frozen pose
    // that is finite (of either sign).
    const bool fadesZeros = !inFull && pose.isFrozenZero && fade >= 0 && fade <= 1;
    const bool leavesZeros = fadesZeros || (!inFull && fade == 1 && pose.isFrozenFinite);
    // A weight that is finite and not negative times a zero is a zero of the same sign. Adding it to a value changes
    // only a negative zero, and multiplying by one plus it changes nothing: the same sums, in short.
    const bool addsZeros = weight >= 0 && !std::signbit(weight) && std::isfinite(weight);
    if (fadesZeros && clip.empty() && addsZeros) {
        if (!std::exchange(pose.isCurrentZero, true))
            std::ranges::fill(pose.current, Sample{});
        pose.isRestKnown = false;
        if (std::exchange(_mayHoldNegativeZero, false)) {
            for (size_t i = 0; i < _channels.size(); ++i)
                if (_channels[i].mode != Mode::Multiply)
                    _values[i] += 0.0f;
            _touchesAll = true;
        }
        return;
    }
    if (leavesZeros && addsZeros && !_mayHoldNegativeZero) {
        // Mostly the clip that the layer's last mix keyed, with no channel keyed twice: one pass over its channels.
        if (pose.isRestKnown && pose.keyedTracks == clip.data() && pose.keyedTrackCount == clip.size() &&
            pose.keyedLast.size() == clip.size())
            MixEachOnce(pose, clip, time, fade, weight);
        else
            MixKeyed(pose, clip, time, fade, weight);
        return;
    }

    auto& [current, frozen, isCurrentZero, isFrozenZero, isFrozenFinite, isRestKnown, keyedLast, keyedTracks,
           keyedTrackCount] = pose;
    if (fadesZeros)
        std::ranges::fill(current, Sample{});
    else
        for (size_t i = 0; i < current.size(); ++i)
            current[i] = {frozen[i].value * (1 - fade), frozen[i].share * (1 - fade)};
    isCurrentZero = false;
    isRestKnown = false;
    AddKeys(current, clip, time, fade, weight);
    for (size_t i = 0; i < current.size(); ++i)
        Blend(_values[i], _channels[i].mode, current[i], weight);
    _mayHoldNegativeZero = true;
    _touchesAll = true;
}

void PoseMixer::MixKeyed(LayerPose& pose, const BoundClip& clip, float time, float fade, float weight) {
    std::vector<Sample>& current = pose.current;
    // The channels that are not keyed hold what is left of the frozen pose, which is the same in every mix until
    // the layer is frozen again: only those that the last mix keyed are set back. When it was this clip, they are
    // the ones that it keys now, in the same order; Mix takes a clip that keys none twice to MixEachOnce.
    if (pose.isRestKnown && pose.keyedTracks == clip.data() && pose.keyedTrackCount == clip.size()) {
        for (const std::uint32_t index : pose.keyedLast)
            current[index] = Rest(pose, index, fade);
    } else {
        if (!pose.isRestKnown) {
            for (size_t i = 0; i < current.size(); ++i)
                current[i] = Rest(pose, i, fade);
        } else {
            for (const std::uint32_t index : pose.keyedLast)
                current[index] = Rest(pose, index, fade);
        }
        pose.isRestKnown = true;
        pose.keyedLast.clear();
        for (const auto& [track, index] : clip) {
            if (!std::exchange(_channels[index].isKeyed, true)) {
                current[index] = Rest(pose, index, fade);
                pose.keyedLast.push_back(static_cast<std::uint32_t>(index));
            }
        }
        for (const std::uint32_t index : pose.keyedLast)
            _channels[index].isKeyed = false;
        pose.keyedTracks = clip.data();
        pose.keyedTrackCount = clip.size();
    }
    pose.isCurrentZero = false;
    AddKeys(current, clip, time, fade, weight);
    for (const std::uint32_t index : pose.keyedLast) {
        const Mode mode = _channels[index].mode;
        Blend(_values[index], mode, current[index], weight);
        if (mode != Mode::Multiply && IsNegativeZero(_values[index]))
            _mayHoldNegativeZero = true;
        NoteTouched(index);
    }
}

void PoseMixer::MixEachOnce(LayerPose& pose, const BoundClip& clip, float time, float fade, float weight) {
    // Each channel goes from what is left of the frozen pose through its key to the blend, as the separate passes
    // take it; no other channel comes between, since none is keyed twice.
    pose.isCurrentZero = false;
    std::vector<Sample>& current = pose.current;
    for (const auto& [track, index] : clip) {
        Sample& sample = current[index] = Rest(pose, index, fade);
        const float value = track->curve.Evaluate(time);
        const Channel& channel = _channels[index];
        if (channel.mode != Mode::Step) {
            sample.value += value * fade;
            sample.share += fade;
        } else if (weight >= 0.5f && channel.isNamed) {
            _holders[index].name = track->names[static_cast<size_t>(value)];
        } else if (weight >= 0.5f) {
            _values[index] = value;
        }
        Blend(_values[index], channel.mode, sample, weight);
        if (channel.mode != Mode::Multiply && IsNegativeZero(_values[index]))
            _mayHoldNegativeZero = true;
        NoteTouched(index);
    }
}

void PoseMixer::Blend(float& mixed, Mode mode, Sample sample, float weight) {
    const auto [value, share] = sample;
    if (mode == Mode::Add)
        mixed += weight * value;
    else if (mode == Mode::Multiply)
        mixed *= 1 + weight * (value - share);
    else
        mixed = mixed * (1 - weight * share) + weight * value;
}

void PoseMixer::AddKeys(std::vector<Sample>& current, const BoundClip& clip, float time, float fade, float weight) {
    for (const auto& [track, index] : clip) {
        const float value = track->curve.Evaluate(time);
        Channel& channel = _channels[index];
        if (channel.mode != Mode::Step) {
            current[index].value += value * fade;
            current[index].share += fade;
        } else if (weight >= 0.5f && channel.isNamed) {
            _holders[index].name = track->names[static_cast<size_t>(value)];
        } else if (weight >= 0.5f) {
            _values[index] = value;
        }
    }
}

void PoseMixer::Write(bool writesAll) {
    if (writesAll || _touchesAll) {
        WriteEvery(writesAll);
        return;
    }
    // Only the channels that a mix touched, or that were left away from their setup values, can be written: the
    // others would find their setup values as they were written last. They are still taken in order.
    float* const values = _values.data();
    const float* const setups = _setups.data();
    float* const written = _written.data();
    const std::uint8_t* const isNamed = _isNamed.data();
    for (size_t word = 0; word < _toWrite.size(); ++word) {
        std::uint64_t away = 0;
        for (std::uint64_t bits = std::exchange(_toWrite[word], 0); bits != 0; bits &= bits - 1) {
            const size_t channel = word * 64 + static_cast<size_t>(std::countr_zero(bits));
            const float value = std::exchange(values[channel], setups[channel]);
            if (isNamed[channel]) {
                WriteChannel(channel, value, false);
                if (IsAway(channel))
                    away |= std::uint64_t(1) << (channel % 64);
                continue;
            }
            // A channel that is not named is never given a name to write, and keeps the empty one.
            if (value != written[channel]) {
                written[channel] = value;
                if (Object* object = _holders[channel].object.Get())
                    _holders[channel].property->set(*object, value);
            }
            if (!(written[channel] == setups[channel]))
                away |= std::uint64_t(1) << (channel % 64);
        }
        _toWrite[word] |= away;
    }
    NoteRoundStart();
}

void PoseMixer::WriteEvery(bool writesAll) {
    // Nothing that a property's setter does adds a channel. Most channels keep the value written last: four at a
    // time are found so with a few comparisons, and each is set back to its setup value for the next mix.
    const size_t count = _channels.size();
    float* const values = _values.data();
    const float* const setups = _setups.data();
    const float* const written = _written.data();
    const std::uint8_t* const isNamed = _isNamed.data();
    size_t channel = 0;
    if (!writesAll) {
        for (; channel + 4 <= count; channel += 4) {
            const float* value = values + channel;
            const float* last = written + channel;
            std::uint32_t named = 0;
            std::memcpy(&named, isNamed + channel, sizeof(named));
            if ((value[0] == last[0]) & (value[1] == last[1]) & (value[2] == last[2]) & (value[3] == last[3]) &
                (named == 0)) {
                std::memcpy(values + channel, setups + channel, 4 * sizeof(float));
                continue;
            }
            for (size_t i = channel; i < channel + 4; ++i)
                if (const float value = std::exchange(values[i], setups[i]); value != written[i] || isNamed[i])
                    WriteChannel(i, value, false);
        }
    }
    for (; channel < count; ++channel)
        if (const float value = std::exchange(values[channel], setups[channel]);
            writesAll || value != written[channel] || isNamed[channel])
            WriteChannel(channel, value, writesAll);
    std::ranges::fill(_toWrite, 0);
    for (channel = 0; channel < count; ++channel)
        if (IsAway(channel))
            NoteTouched(channel);
    _touchesAll = false;
    NoteRoundStart();
}

void PoseMixer::WriteChannel(size_t channel, float value, bool writesAll) {
    Holder& holder = _holders[channel];
    const std::string_view name = std::exchange(holder.name, {});
    if (!writesAll && value == _written[channel] && name == holder.writtenName)
        return;
    _written[channel] = value;
    holder.writtenName = name;
    if (Object* object = holder.object.Get(); object && holder.property->setName)
        holder.property->setName(*object, name);
    else if (object)
        holder.property->set(*object, value);
}

} // namespace engine
