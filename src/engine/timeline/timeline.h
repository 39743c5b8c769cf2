// A timeline: tracks that do things at set times, each of which can be muted. Audio tracks play a sound at each of
// their cues. What plays it is a TimelinePlayer.
#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace engine {

/// A track that does nothing by itself: the base of the others, and a place for a name among them.
class TrackAsset : public Object {
public:
    const std::string& Name() const { return _name; }
    /// A muted track is left out when a player builds its graph; a change shows once the graph is rebuilt.
    bool IsMuted() const { return _muted; }
    void SetMuted(bool isMuted) { _muted = isMuted; }

    /// The latest time at which the track still does something.
    virtual double End() const { return 0; }

private:
    std::string _name;
    bool _muted = false;

    BOOST_DESCRIBE_CLASS(TrackAsset, (), (), (), (_name, _muted))
};

struct AudioCue {
    /// In seconds from the timeline's start.
    double time = 0;
    Required<AudioClip> clip;
    /// 0 to 1, times the track's.
    float volume = 1;

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(AudioCue, (), (time, clip, volume))

class AudioTrack : public TrackAsset {
public:
    /// In order of time.
    const std::vector<AudioCue>& Cues() const { return _cues; }
    float Volume() const { return _volume; }
    Ref<AudioMixerGroup> Output() const { return _output; }

    double End() const override;
    void WhenLoaded() override;

private:
    std::vector<AudioCue> _cues;
    float _volume = 1;
    Ref<AudioMixerGroup> _output;

    BOOST_DESCRIBE_CLASS(AudioTrack, (TrackAsset), (), (), (_cues, _volume, _output))
};

class TimelineAsset : public Asset {
public:
    /// The tracks in their authored order.
    std::vector<Ref<TrackAsset>> GetOutputTracks() const;
    /// The authored length; without one, up to the end of the last track's last sound.
    double Duration() const;

    void WhenLoaded() override;

private:
    std::vector<Owned<TrackAsset>> _tracks;
    double _duration = 0;

    BOOST_DESCRIBE_CLASS(TimelineAsset, (Asset), (), (), (_tracks, _duration))
};

} // namespace engine
