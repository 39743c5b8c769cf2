/*
 * Checks a timeline's content on load and works out how long it lasts. The timeline asks its
 * tracks for their ends, and an audio track asks its cues. Sorting on load sets the order in which
 * a player walks the cues.
 */
#include "engine/timeline/timeline.h"

#include <cmath>

#include "engine/assets/node.h"

namespace engine {

void AudioCue::Validate() const {
    if (!std::isfinite(time) || time < 0)
        throw ContentError("a cue's time is a number of seconds from 0");
    // Put as a negated range so that NaN fails too.
    if (!(volume >= 0 && volume <= 1))
        throw ContentError("a cue's volume is from 0 to 1");
}

double AudioTrack::End() const {
    double end = 0;
    // Looks at every cue, since an early long clip can outlast a later one: 1 + 5 ends after 3 +
    // 1.
    for (const AudioCue& cue : _cues)
        end = std::max(end, cue.time + (cue.clip ? cue.clip->Length() : 0));
    return end;
}

void AudioTrack::WhenLoaded() {
    if (!(_volume >= 0 && _volume <= 1))
        throw ContentError("a track's volume is from 0 to 1");
    // Stable, so cues of equal time keep their authored order.
    std::ranges::stable_sort(_cues, {}, &AudioCue::time);
}

std::vector<Ref<TrackAsset>> TimelineAsset::GetOutputTracks() const {
    std::vector<Ref<TrackAsset>> tracks;
    for (const Owned<TrackAsset>& track : _tracks)
        if (track)
            tracks.emplace_back(track.Get());
    return tracks;
}

double TimelineAsset::Duration() const {
    if (_duration > 0)
        return _duration;
    double end = 0;
    for (const Owned<TrackAsset>& track : _tracks)
        if (track)
            end = std::max(end, track->End());
    return end;
}

void TimelineAsset::WhenLoaded() {
    if (!std::isfinite(_duration) || _duration < 0)
        throw ContentError("a timeline's duration is a number of seconds from 0");
}

} // namespace engine
