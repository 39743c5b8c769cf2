// Keyed motion of named objects. Its values are measured from the setup pose, so rigs of different proportions share
// a clip. The times of keys and events are shares of the length, from 0 to 1.
#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/node.h"
#include "engine/core/curve.h"

namespace engine {

struct AnimationTrack {
    /// A descendant's name or path, or "." for the animator's own object.
    std::string target;
    std::string property;
    Curve curve;
    /// For a property keyed with names; the curve then gives indices into this.
    std::vector<std::string> names;
};

struct AnimationEvent {
    float time = 0;
    std::string key;
};

/// Authored as `{target: {property: keys}}`.
struct AnimationTracks : std::vector<AnimationTrack> {};

void Read(const Node& node, AnimationTracks& tracks);
/// [time, key]
void Read(const Node& node, AnimationEvent& event);

class AnimationClip : public Asset {
public:
    /// In seconds; more than 0.
    float Length() const { return _length; }
    bool IsLooping() const { return _loop; }
    const std::vector<AnimationTrack>& Tracks() const { return _tracks; }
    /// In order of time.
    const std::vector<AnimationEvent>& Events() const { return _events; }

    void WhenLoaded() override;

private:
    float _length = 1;
    bool _loop = false;
    AnimationTracks _tracks;
    std::vector<AnimationEvent> _events;

    BOOST_DESCRIBE_CLASS(AnimationClip, (Asset), (), (), (_length, _loop, _tracks, _events))
};

} // namespace engine
