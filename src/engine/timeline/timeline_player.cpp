/*
 * Turns the passing of frame time into sounds. RebuildGraph pairs the unmuted audio tracks with
 * sources, Update moves the time on, and Evaluate starts the cues that lie in the span just
 * passed. The graph is a snapshot: Play builds it only when there is none, and SetPlayableAsset
 * drops it.
 */
#include "engine/timeline/timeline_player.h"

#include "engine/core/time.h"

namespace engine {

void TimelinePlayer::SetPlayableAsset(Ref<Asset> asset) {
    Silence();
    _playableAsset = std::move(asset);
    // The next Play builds the new asset's graph.
    _hasGraph = false;
    _graph.clear();
    _time = 0;
}

void TimelinePlayer::Play() {
    if (!_hasGraph)
        RebuildGraph();
    _isPlaying = true;
    for (const Output& output : _graph)
        if (output.source)
            output.source->Resume();
}

void TimelinePlayer::Pause() {
    _isPlaying = false;
    for (const Output& output : _graph)
        if (output.source)
            output.source->Pause();
}

void TimelinePlayer::Stop() {
    _isPlaying = false;
    // The graph stays, so the next Play starts from 0 without a rebuild.
    Silence();
    _time = 0;
}

void TimelinePlayer::SetTime(double seconds) {
    // A time that is not finite counts as 0.
    _time = std::clamp(std::isfinite(seconds) ? seconds : 0, 0.0, std::max(Duration(), 0.0));
}

double TimelinePlayer::Duration() const {
    const Ref<TimelineAsset> timeline = Timeline();
    return timeline ? timeline->Duration() : 0;
}

void TimelinePlayer::RebuildGraph() {
    Silence();
    _graph.clear();
    // Set even when there is no timeline, so that Play does not try again each time.
    _hasGraph = true;
    _time = 0;
    const Ref<TimelineAsset> timeline = Timeline();
    if (!timeline)
        return;

    std::size_t audioTracks = 0;
    for (const Ref<TrackAsset>& track : timeline->GetOutputTracks()) {
        const Ref<AudioTrack> audio = track.As<AudioTrack>();
        if (!audio)
            continue;
        // Sources are made on demand and kept through rebuilds, so a second build with as many
        // tracks adds no child objects.
        if (audioTracks == _sources.size()) {
            const Ref<SceneObject> holder = SceneObject::Create(audio->Name() + " Audio", &GetSceneObject());
            _sources.push_back(holder->AddComponent<AudioSource>());
        }
        // Muted tracks use up an index too. The third audio track thus keeps the third source,
        // whether or not the second is muted.
        const Ref<AudioSource>& source = _sources[audioTracks++];
        if (!audio->IsMuted())
            _graph.push_back({audio, source});
    }
}

Ref<AudioSource> TimelinePlayer::SourceFor(const TrackAsset& track) const {
    for (const Output& output : _graph)
        if (output.track.GetObject() == &track)
            return output.source;
    return {};
}

void TimelinePlayer::WhenCreated() {
    if (_playOnAwake)
        Play();
}

void TimelinePlayer::WhenDisabled() {
    Pause();
}

void TimelinePlayer::Update() {
    if (!_isPlaying)
        return;
    const float delta =
        _timeUpdateMode == TimelineUpdateMode::UnscaledGameTime ? engine::Time::UnscaledDelta() : engine::Time::Delta();
    const double duration = Duration();
    double next = _time + delta;
    // The span leaves out its end, so a cue exactly at `next` waits for the next frame and is not
    // played twice.
    if (next < duration) {
        Evaluate(_time, next);
        _time = next;
        return;
    }

    Evaluate(_time, duration + 1e-9);
    switch (_wrapMode) {
    case TimelineWrapMode::None:
        Stop();
        break;
    case TimelineWrapMode::Hold:
        _time = duration;
        break;
    case TimelineWrapMode::Loop:
        // With no length to wrap around, fmod would give NaN.
        if (duration <= 0) {
            _time = 0;
            break;
        }
        // At 9.9 of 10 seconds, a step of 0.3 leaves 0.2, and the cues from 0 to 0.2 play in the
        // same frame. Whole rounds within one long frame are dropped: 5 in a loop of 2 goes to 1.
        next = std::fmod(next - duration, duration);
        Evaluate(0, next);
        _time = next;
        break;
    }
}

void TimelinePlayer::Evaluate(double from, double to) {
    for (const Output& output : _graph) {
        if (!output.track || !output.source)
            continue;
        for (const AudioCue& cue : output.track->Cues()) {
            if (cue.time < from || cue.time >= to || !cue.clip)
                continue;
            // The cues of a track share one source, so each sets it up anew before it plays.
            output.source->SetClip(cue.clip);
            output.source->SetVolume(cue.volume * output.track->Volume());
            output.source->SetOutput(output.track->Output());
            output.source->Play();
        }
    }
}

void TimelinePlayer::Silence() {
    // Goes through the sources and not the graph, to reach also those whose track is no longer in
    // it.
    for (const Ref<AudioSource>& source : _sources)
        if (source)
            source->Stop();
}

} // namespace engine
