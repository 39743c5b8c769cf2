// Plays a timeline on the frame loop, on scaled or unscaled time. It builds a graph of the tracks that are not muted,
// and each of its audio tracks plays on a source of its own, on a child object.
#pragma once

#include <boost/describe.hpp>

#include "engine/audio/audio_source.h"
#include "engine/timeline/timeline.h"

namespace engine {

enum class TimelineUpdateMode { GameTime, UnscaledGameTime };
BOOST_DESCRIBE_ENUM(TimelineUpdateMode, GameTime, UnscaledGameTime)

/// What happens at the end: stop and go back to the start, stay at the end, or start again.
enum class TimelineWrapMode { None, Hold, Loop };
BOOST_DESCRIBE_ENUM(TimelineWrapMode, None, Hold, Loop)

class TimelinePlayer : public Component {
public:
    /// Any asset; one that is not a timeline plays nothing.
    const Ref<Asset>& PlayableAsset() const { return _playableAsset; }
    void SetPlayableAsset(Ref<Asset> asset);
    Ref<TimelineAsset> Timeline() const { return _playableAsset.As<TimelineAsset>(); }

    /// Goes on from the current time, building the graph first if there is none.
    void Play();
    /// Keeps the time.
    void Pause();
    /// Silences the tracks and goes back to the start.
    void Stop();
    bool IsPlaying() const { return _isPlaying; }

    /// In seconds from the start.
    double GetTime() const { return _time; }
    /// Jumps there; what the tracks would have done on the way is not done.
    void SetTime(double seconds);
    double Duration() const;
    TimelineUpdateMode UpdateMode() const { return _timeUpdateMode; }
    void SetUpdateMode(TimelineUpdateMode mode) { _timeUpdateMode = mode; }

    /// Builds the graph anew from the tracks as they are now, muted flags included. It silences what played and goes
    /// back to the start; a player that was playing plays on.
    void RebuildGraph();
    /// The source of an audio track in the graph; empty for a track that the graph left out.
    Ref<AudioSource> SourceFor(const TrackAsset& track) const;

protected:
    void WhenCreated() override;
    void WhenDisabled() override;

private:
    struct Output {
        Ref<AudioTrack> track;
        Ref<AudioSource> source;
    };

    void Update() override;
    void Evaluate(double from, double to);
    void Silence();

    Ref<Asset> _playableAsset;
    bool _playOnAwake = true;
    TimelineUpdateMode _timeUpdateMode = TimelineUpdateMode::GameTime;
    TimelineWrapMode _wrapMode = TimelineWrapMode::None;

    double _time = 0;
    bool _isPlaying = false;
    bool _hasGraph = false;
    std::vector<Output> _graph;
    /// One for each audio track that has ever been in the graph, in the order of the tracks.
    std::vector<Ref<AudioSource>> _sources;

    BOOST_DESCRIBE_CLASS(TimelinePlayer, (Component), (), (),
                         (_playableAsset, _playOnAwake, _timeUpdateMode, _wrapMode))
};

} // namespace engine
