/*
 * Turns a tree of groups into gains: a group's decibels become a factor, multiplied by those of
 * its parents. The decibels are the exposed value if one was set, else the blend, else the
 * authored volume. Blends are worked out when read, so nothing has to run each frame. WhenLoaded
 * links the parents before any Gain can count them.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/assets/node.h"
#include "engine/core/time.h"

namespace engine {

float AudioMixerGroup::Decibels() const {
    return _exposedValue.value_or(BlendedDecibels());
}

float AudioMixerGroup::Gain() const {
    const float decibels = Decibels();
    // -20 dB gives 0.1; at -80 the result is exactly 0, not 0.0001.
    const float gain = decibels <= Silence ? 0 : std::pow(10.0f, decibels / 20);
    return _parentGroup ? gain * _parentGroup->Gain() : gain;
}

float AudioMixerGroup::BlendedDecibels() const {
    if (!_blend)
        return _volume;
    const double elapsed = Time::UnscaledNow() - _blend->start;
    // Also catches a blend of 0 seconds before the division below.
    if (elapsed >= _blend->seconds)
        return _blend->to;
    return std::lerp(_blend->from, _blend->to, float(elapsed / _blend->seconds));
}

void AudioMixerGroup::BlendTo(float decibels, float seconds) {
    // Starts from the value of the moment, so an interrupted blend does not jump: halfway from 0
    // to -20 it starts at -10.
    _blend = Blend{BlendedDecibels(), decibels, Time::UnscaledNow(), seconds};
}

Ref<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) {
    const auto group = std::ranges::find(_groups, name, &AudioMixerGroup::_name);
    return group == _groups.end() ? nullptr : &*group;
}

void AudioMixer::SetExposedVolume(std::string_view parameter, float decibels) {
    GroupExposing(parameter)._exposedValue = decibels;
}

float AudioMixer::ExposedVolume(std::string_view parameter) {
    return GroupExposing(parameter).Decibels();
}

void AudioMixer::TransitionTo(const GroupVolumes& volumes, float seconds) {
    for (AudioMixerGroup& group : _groups)
        group.BlendTo(volumes.contains(group._name) ? volumes.at(group._name) : group._volume, seconds);
}

void AudioMixer::WhenLoaded() {
    for (AudioMixerGroup& group : _groups) {
        if (group._name.empty() || FindGroup(group._name) != &group)
            throw ContentError(fmt::format("the group name \"{}\" is empty or used twice", group._name));
        if (group._parent.empty())
            continue;
        group._parentGroup = FindGroup(group._parent);
        // The groups share one vector, so addresses follow list order; this also rules out cycles,
        // which would keep Gain recursing.
        if (!group._parentGroup || group._parentGroup.Get() >= &group)
            throw ContentError(fmt::format("no group \"{}\" is listed before \"{}\"", group._parent, group._name));
    }
}

AudioMixerGroup& AudioMixer::GroupExposing(std::string_view parameter) {
    const auto group = std::ranges::find(_groups, parameter, &AudioMixerGroup::_exposedAs);
    if (group == _groups.end())
        throw std::invalid_argument(fmt::format("{} exposes no parameter \"{}\"", DebugName(), parameter));
    return *group;
}

void AudioMixerSnapshot::WhenLoaded() {
    for (const auto& [name, volume] : _volumes)
        if (!_mixer->FindGroup(name))
            throw ContentError(fmt::format("the mixer has no group \"{}\"", name));
}

} // namespace engine
