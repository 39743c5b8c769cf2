// Mixers set the volume of whole groups of sources. Volumes here are in decibels: 0 is unchanged, -80 is silence.
#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "engine/assets/asset.h"

namespace engine {

/// Where sources send their sound; it goes on through the parent groups.
class AudioMixerGroup : public Object {
public:
    static constexpr float Silence = -80;

    const std::string& Name() const { return _name; }
    /// This group's own volume at the moment.
    float Decibels() const;
    /// The factor by which this group and those above it scale a source's samples.
    float Gain() const;

private:
    friend class AudioMixer;

    float BlendedDecibels() const;
    void BlendTo(float decibels, float seconds);

    struct Blend {
        float from, to;
        double start, seconds;
    };

    std::string _name;
    std::string _parent;
    float _volume = 0;
    /// The parameter name by which code sets this group's volume.
    std::string _exposedAs;

    Ref<AudioMixerGroup> _parentGroup;
    std::optional<Blend> _blend;
    std::optional<float> _exposedValue;

    BOOST_DESCRIBE_CLASS(AudioMixerGroup, (), (), (), (_name, _parent, _volume, _exposedAs))
};

using GroupVolumes = std::map<std::string, float>;

/// A tree of groups, each listed after its parent.
class AudioMixer : public Asset {
public:
    /// Empty when there is no group of that name.
    Ref<AudioMixerGroup> FindGroup(std::string_view name);

    /// From now on snapshots leave that volume alone. Throws when no group exposes `parameter`.
    void SetExposedVolume(std::string_view parameter, float decibels);
    float ExposedVolume(std::string_view parameter);

    /// Blends, on unscaled time, the named groups to these volumes and the others back to their authored ones.
    void TransitionTo(const GroupVolumes& volumes, float seconds);

    void WhenLoaded() override;

private:
    AudioMixerGroup& GroupExposing(std::string_view parameter);

    std::vector<AudioMixerGroup> _groups;

    BOOST_DESCRIBE_CLASS(AudioMixer, (Asset), (), (), (_groups))
};

/// A setting of a mixer's volumes, by group name.
class AudioMixerSnapshot : public Asset {
public:
    void TransitionTo(float seconds) const { _mixer->TransitionTo(_volumes, seconds); }

    void WhenLoaded() override;

private:
    Required<AudioMixer> _mixer;
    GroupVolumes _volumes;

    BOOST_DESCRIBE_CLASS(AudioMixerSnapshot, (Asset), (), (), (_mixer, _volumes))
};

} // namespace engine
