#include "engine/animation/pose_mixer.h"

#include <cmath>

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

} // namespace

PoseMixer::BoundClip PoseMixer::Bind(const AnimationClip& clip, SceneObject& root) {
    return BindClip(clip, root, nullptr);
}

std::vector<PoseMixer::BoundClip> PoseMixer::BindAll(std::span<const AnimationClip* const> clips, SceneObject& root,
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
    std::vector<BoundClip> bound;
    bound.reserve(clips.size());
    for (const AnimationClip* clip : clips)
        bound.push_back(BindClip(*clip, root, &found));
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
    _channels.push_back({setup, setup, setup, property.mode, property.setName != nullptr});
    _holders.push_back({&holder, &property});
    _channelKeys.emplace_back(&property, &holder);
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
