#include "engine/animation/pose_mixer.h"

#include <cmath>

#include "engine/animation/skeleton.h"
#include "engine/core/context.h"

namespace engine {

using Mode = AnimatedProperty::Mode;

PoseMixer::BoundClip PoseMixer::Bind(const AnimationClip& clip, SceneObject& root) {
    BoundClip bound;
    bound.reserve(clip.Tracks().size());
    for (const AnimationTrack& track : clip.Tracks()) {
        SceneObject* object = FindTarget(root, track.target);
        const auto* property = object ? Service<AnimatedProperties>().Find(track.property, object) : nullptr;
        if (property)
            bound.push_back({&track, ChannelOf(*property, *property->find(*object))});
    }
    return bound;
}

SceneObject* PoseMixer::FindTarget(SceneObject& root, std::string_view name) {
    auto target = std::ranges::find(_targets, name, &std::pair<std::string_view, Ref<SceneObject>>::first);
    if (target == _targets.end())
        target = _targets.insert(target, {name, FindDescendant(root, name)});
    return target->second.Get();
}

size_t PoseMixer::ChannelOf(const AnimatedProperty& property, Object& holder) {
    // A holder that is gone may have left its address to this one.
    const auto isSame = [&](size_t channel) {
        return _channelKeys[channel] == std::pair<const AnimatedProperty*, const Object*>(&property, &holder) &&
               _holders[channel].object.Get() == &holder;
    };
    for (size_t channel = 0; channel < _channels.size(); ++channel)
        if (isSame(channel))
            return channel;
    const float setup = property.get ? property.get(holder) : 0;
    _channels.push_back({setup, setup, setup, property.mode, property.setName != nullptr});
    _holders.push_back({&holder, &property});
    _channelKeys.emplace_back(&property, &holder);
    return _channels.size() - 1;
}

void PoseMixer::SetLayerCount(size_t count) {
    _targets.clear();
    const std::vector<Sample> rest(_channels.size());
    _layers.assign(count, {rest, rest});
}

void PoseMixer::FreezeLayer(size_t layer) {
    LayerPose& pose = _layers[layer];
    if (!pose.isCurrentZero || !pose.isFrozenZero)
        pose.frozen = pose.current;
    pose.isFrozenZero = pose.isCurrentZero;
}

void PoseMixer::Mix(size_t layer, const BoundClip& clip, float time, float fade, float weight, bool inFull) {
    LayerPose& pose = _layers[layer];
    auto& [current, frozen, isCurrentZero, isFrozenZero] = pose;
    // Over a frozen pose of zeros, a fade between 0 and 1 leaves zeros.
    const bool fadesZeros = !inFull && isFrozenZero && fade >= 0 && fade <= 1;
    // A layer that keys nothing then adds a zero to each value, which changes only a negative zero, and multiplies by
    // one: the same sums, in short.
    if (fadesZeros && clip.empty() && weight >= 0 && !std::signbit(weight) && std::isfinite(weight)) {
        if (!std::exchange(isCurrentZero, true))
            std::ranges::fill(current, Sample{});
        for (Channel& channel : _channels)
            if (channel.mode != Mode::Multiply)
                channel.value += 0.0f;
        return;
    }

    if (fadesZeros)
        std::ranges::fill(current, Sample{});
    else
        for (size_t i = 0; i < current.size(); ++i)
            current[i] = {frozen[i].value * (1 - fade), frozen[i].share * (1 - fade)};
    isCurrentZero = false;

    for (const auto& [track, index] : clip) {
        const float value = track->curve.Evaluate(time);
        Channel& channel = _channels[index];
        if (channel.mode != Mode::Step) {
            current[index].value += value * fade;
            current[index].share += fade;
        } else if (weight >= 0.5f && channel.isNamed) {
            _holders[index].name = track->names[static_cast<size_t>(value)];
        } else if (weight >= 0.5f) {
            channel.value = value;
        }
    }

    for (size_t i = 0; i < current.size(); ++i) {
        const auto [value, share] = current[i];
        Channel& channel = _channels[i];
        if (channel.mode == Mode::Add)
            channel.value += weight * value;
        else if (channel.mode == Mode::Multiply)
            channel.value *= 1 + weight * (value - share);
        else
            channel.value = channel.value * (1 - weight * share) + weight * value;
    }
}

void PoseMixer::Write(bool writesAll) {
    // As a range, since nothing that a property's setter does adds a channel.
    Holder* holders = _holders.data();
    for (Channel& channel : _channels) {
        Holder& holder = *holders++;
        const float value = std::exchange(channel.value, channel.setup);
        if (!writesAll && value == channel.written && !channel.isNamed)
            continue;
        const std::string_view name = std::exchange(holder.name, {});
        if (!writesAll && value == channel.written && name == holder.writtenName)
            continue;
        channel.written = value;
        holder.writtenName = name;
        if (Object* object = holder.object.Get(); object && holder.property->setName)
            holder.property->setName(*object, name);
        else if (object)
            holder.property->set(*object, value);
    }
}

} // namespace engine
